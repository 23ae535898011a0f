/*
 * Checks the built-in language list and the operations on one language record. The list is first
 * compared row by row with a tab-separated fixture, and the later tests then use it as their
 * reference through fixed row numbers. The order of the rows is therefore part of what is tested:
 * a row inserted in the middle shifts the numbers used by the lookup, copy and locale tests below.
 * Lookups and copies must hand out separate records, so marks set on them may not show up in the
 * shared list.
 */
#include "languages/DilData.h"

#include "foundation/util/SayiExtension.h"

#include "support/TestOrtam.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QStringList>

namespace {

// The fixture writes "-" for a missing script or country. An empty column would arrive as an empty
// string, which does not compare equal to an absent optional.
std::optional<QString> secimli(const QString& alan)
{
    if (alan == u"-")
        return std::nullopt;
    return alan;
}

} // namespace

// Every row of the list against a table written out independently of the code.
TEST(DilDataListe, MatchesTheSeventyThreeLanguages)
{
    QFile dosya(TestOrtam::fixture(QStringLiteral("languages/diller.tsv")));
    // Text mode turns CRLF line ends into LF, so the last column never carries a stray carriage
    // return into the comparison.
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly | QIODevice::Text));
    // A final line break would otherwise add an empty last piece and make the count 74.
    const QStringList satirlar = QString::fromUtf8(dosya.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(satirlar.size(), 73);

    const QList<DilData>& liste = dilDataListe();
    // Both sizes are asserted before the loop because at(i) on either list needs i to be in range.
    ASSERT_EQ(liste.size(), 73);
    for (int i = 0; i < 73; ++i) {
        const QStringList alan = satirlar.at(i).split(u'\t');
        ASSERT_EQ(alan.size(), 5) << i;
        const DilData& dil = liste.at(i);
        SCOPED_TRACE(satirlar.at(i).toStdString());
        EXPECT_EQ(dil.languageCode, alan.at(0));
        EXPECT_EQ(dil.scriptCode, secimli(alan.at(1)));
        EXPECT_EQ(dil.countryCode, secimli(alan.at(2)));
        EXPECT_EQ(dil.yerelAd, alan.at(3));
        // The expected name is wrapped in an optional, so a row without an English name fails here
        // instead of being read unchecked.
        EXPECT_EQ(dil.ingilizceAd, std::optional<QString>(alan.at(4)));
        // Rows of the list leave these two flags unset, which is a different state from false. The
        // selection mark is a plain bool and starts as false.
        EXPECT_FALSE(dil.isSistem.has_value());
        EXPECT_FALSE(dil.isDuzenlenmis.has_value());
        EXPECT_FALSE(dil.isSecildi);
    }
    // The list is made once and kept.
    EXPECT_EQ(&dilDataListe(), &liste);
}

TEST(DilDataListe, DirectionAndNumeralsOfEveryLanguage)
{
    // Hebrew stands here under both its older code iw and its current code he, since the list has
    // a row for each (22 and 23).
    const QSet<QString> sagdanSola{"ar", "fa", "iw", "he", "ps", "ur"};
    int sagdanSolaSayisi = 0;
    for (const DilData& dil : dilDataListe()) {
        SCOPED_TRACE(dil.languageCode.toStdString());
        EXPECT_EQ(dil.isSagdanSola(), sagdanSola.contains(dil.languageCode));
        sagdanSolaSayisi += dil.isSagdanSola() ? 1 : 0;
        // Latin digits are the default, also for right-to-left languages: Urdu is expected to give
        // true for direction and still latin for numerals. Direction and numeral system must not
        // be derived from each other.
        SayiSistemi beklenen = SayiSistemi::latin;
        if (dil.languageCode == u"ar")
            beklenen = SayiSistemi::doguArap;
        else if (dil.languageCode == u"fa")
            beklenen = SayiSistemi::farsca;
        else if (dil.languageCode == u"ta")
            beklenen = SayiSistemi::tamilce;
        EXPECT_EQ(dil.sayiSistemi(), beklenen);
    }
    // The loop only judges rows that exist. If the Urdu row were dropped, every comparison above
    // would still pass and the count would be 5.
    EXPECT_EQ(sagdanSolaSayisi, 6);
}

// A count written for Arabic comes out in Eastern Arabic digits, for Turkish
// in Latin digits.
TEST(DilDataListe, NumbersFollowTheLanguage)
{
    const std::optional<DilData> arapca = getDilData(QStringLiteral("ar"), std::nullopt, std::nullopt, std::nullopt);
    const std::optional<DilData> turkce = getDilData(QStringLiteral("tr"), std::nullopt, std::nullopt, std::nullopt);
    ASSERT_TRUE(arapca && turkce);
    EXPECT_TRUE(arapca->isSagdanSola());
    EXPECT_FALSE(turkce->isSagdanSola());

    const QString arapcaYazi = SayiExtension::toStringDil(2026, arapca->sayiSistemi());
    // The digits are written as code points, so the order 2, 0, 2, 6 stays readable whatever way
    // an editor lays out Arabic text.
    EXPECT_EQ(arapcaYazi, QString::fromUtf16(u"\u0662\u0660\u0662\u0666"));
    for (const QChar c : arapcaYazi)
        EXPECT_EQ(c.script(), QChar::Script_Arabic);
    EXPECT_EQ(SayiExtension::toStringDil(2026, turkce->sayiSistemi()), QStringLiteral("2026"));
}

// One lookup and the list row it should find. The result is compared with the row itself, so no
// names are repeated here.
struct DilAramaDurumu
{
    const char* dil;
    std::optional<QString> yazi;
    std::optional<QString> ulke;
    int beklenenSira; // from 0; -1 for none
};

class GetDilDataTest : public ::testing::TestWithParam<DilAramaDurumu>
{
};

TEST_P(GetDilDataTest, FindsTheNarrowestMatchingRow)
{
    const DilAramaDurumu& d = GetParam();
    // The last argument is the edited flag. It is left unset because these cases only concern
    // which row is chosen.
    const std::optional<DilData> sonuc = getDilData(QString::fromLatin1(d.dil), d.yazi, d.ulke, std::nullopt);
    if (d.beklenenSira < 0) {
        EXPECT_FALSE(sonuc.has_value());
        return;
    }
    ASSERT_TRUE(sonuc.has_value());
    const DilData& satir = dilDataListe().at(d.beklenenSira);
    // The lookup returns a record by value, so its fields are compared and not its address.
    EXPECT_EQ(sonuc->languageCode, satir.languageCode);
    EXPECT_EQ(sonuc->scriptCode, satir.scriptCode);
    EXPECT_EQ(sonuc->countryCode, satir.countryCode);
    EXPECT_EQ(sonuc->yerelAd, satir.yerelAd);
}

// A country with its own row gets that row, and one without falls back to the general row: fr with
// CA gives 20, fr with BE gives 19. A country does not stand in for a script: zh with TW alone
// gives 71, and only Hant together with TW gives 72. An unknown code gives no record rather than
// some default.
INSTANTIATE_TEST_SUITE_P(Rows, GetDilDataTest, ::testing::Values(
    DilAramaDurumu{"pt", std::nullopt, std::nullopt, 51},
    DilAramaDurumu{"pt", std::nullopt, QStringLiteral("PT"), 52},
    DilAramaDurumu{"pt", std::nullopt, QStringLiteral("BR"), 51},
    DilAramaDurumu{"pt", QStringLiteral(""), std::nullopt, 51},
    DilAramaDurumu{"sr", std::nullopt, std::nullopt, 58},
    DilAramaDurumu{"sr", QStringLiteral("Latn"), std::nullopt, 59},
    DilAramaDurumu{"zh", std::nullopt, QStringLiteral("TW"), 71},
    DilAramaDurumu{"zh", QStringLiteral("Hant"), QStringLiteral("TW"), 72},
    DilAramaDurumu{"fr", std::nullopt, QStringLiteral("BE"), 19},
    DilAramaDurumu{"fr", std::nullopt, QStringLiteral("CA"), 20},
    DilAramaDurumu{"iw", std::nullopt, std::nullopt, 22},
    DilAramaDurumu{"he", std::nullopt, std::nullopt, 23},
    DilAramaDurumu{"tr", std::nullopt, QStringLiteral("TR"), 66},
    DilAramaDurumu{"xx", std::nullopt, std::nullopt, -1}));

TEST(GetDilData, CarriesTheEditedFlagOnANewCopy)
{
    // The flag passed in must end up on the returned record alone. The list row is checked
    // straight after, and a second lookup without the flag shows that nothing was remembered from
    // the first.
    const std::optional<DilData> birinci = getDilData(QStringLiteral("de"), std::nullopt, std::nullopt, true);
    ASSERT_TRUE(birinci.has_value());
    EXPECT_EQ(birinci->isDuzenlenmis, std::optional<bool>(true));
    EXPECT_FALSE(dilDataListe().at(11).isDuzenlenmis.has_value());

    const std::optional<DilData> ikinci = getDilData(QStringLiteral("de"), std::nullopt, std::nullopt, std::nullopt);
    ASSERT_TRUE(ikinci.has_value());
    EXPECT_FALSE(ikinci->isDuzenlenmis.has_value());
}

TEST(DilData, IsEsitIsOneSided)
{
    // The general French row accepts the Canadian one but not the other way round, so swapping
    // receiver and argument at a call changes the answer.
    const DilData& fr = dilDataListe().at(19);
    const DilData& frCa = dilDataListe().at(20);
    EXPECT_TRUE(fr.isEsit(frCa));
    EXPECT_FALSE(frCa.isEsit(fr));
    EXPECT_TRUE(frCa.isEsit(frCa));
    EXPECT_FALSE(fr.isEsit(dilDataListe().at(13)));
}

TEST(DilData, CopiesKeepOrDropTheSelectionMark)
{
    // This is a plain copy of the row, so the marks set below do not touch the list.
    DilData secili = dilDataListe().at(66);
    secili.isSecildi = true;
    secili.isDuzenlenmis = true;
    // getKopya clears the selection mark but carries the edited flag over.
    const DilData kopya = secili.getKopya();
    EXPECT_FALSE(kopya.isSecildi);
    EXPECT_EQ(kopya.languageCode, QStringLiteral("tr"));
    EXPECT_EQ(kopya.isDuzenlenmis, std::optional<bool>(true));

    DilData hedef = dilDataListe().at(0);
    hedef.isSecildi = true;
    // setKopya works in the other direction: the target takes over the language fields of row 72
    // and keeps its own selection mark, although the source is not selected.
    hedef.setKopya(dilDataListe().at(72));
    EXPECT_TRUE(hedef.isSecildi);
    EXPECT_EQ(hedef.languageCode, QStringLiteral("zh"));
    EXPECT_EQ(hedef.scriptCode, std::optional<QString>(QStringLiteral("Hant")));
    EXPECT_EQ(hedef.yerelAd, dilDataListe().at(72).yerelAd);
}

TEST(DilData, LocaleTextUsesCurrentSubtags)
{
    // Row 22 is stored as iw, yet its locale text is he. Code that builds names from the locale
    // text therefore never sees the older code.
    EXPECT_EQ(dilDataListe().at(22).getLocaleMetni(), std::optional<QString>(QStringLiteral("he")));
    EXPECT_EQ(dilDataListe().at(52).getLocaleMetni(), std::optional<QString>(QStringLiteral("pt_PT")));
    // The same row gives two spellings: the locale text joins its parts with an underscore, the
    // language tag with a hyphen.
    EXPECT_EQ(dilDataListe().at(52).getDilEtiketi(), std::optional<QString>(QStringLiteral("pt-PT")));
    EXPECT_EQ(dilDataListe().at(59).getLocaleMetni(), std::optional<QString>(QStringLiteral("sr_Latn")));
    EXPECT_EQ(dilDataListe().at(18).getLocaleMetni(), std::optional<QString>(QStringLiteral("fil")));

    DilData bosUlke = dilDataListe().at(20);
    // A country that is present but empty counts as no country. The result is "fr", without a
    // trailing separator.
    bosUlke.countryCode = QString();
    EXPECT_EQ(bosUlke.getLocaleMetni(), std::optional<QString>(QStringLiteral("fr")));

    DilData sistem = dilDataListe().at(66).getKopya();
    // A record marked as the system language has no locale text of its own, even though its
    // language code is still tr.
    sistem.isSistem = true;
    EXPECT_FALSE(sistem.getLocaleMetni().has_value());
}
