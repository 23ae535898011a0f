/*
 * Checks how a table picks its JSON file, what it falls back to and how an edited copy is merged
 * with the delivered one. The fixture gives each test a temporary data folder with the English
 * files, points VIRELSA_DATA_DIR at it and clears the edited copies in the documents folder. A
 * test then writes files whose texts carry a tag, loads a language and reads a text back; the tag
 * shows which file was used. The tables keep their texts between tests, so a load has to come
 * before the texts are read. The tests without the fixture look at the choice of the language code
 * and of the candidate file names alone.
 */
#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/util/ZamanHelper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include <functional>

namespace {

// Every key of a table with the text "<tag>:<key>".
template <typename Tablo>
DilHaritasi etiketliHarita(const QString& etiket)
{
    // With the tag "fr" the key tamam reads "fr:tamam", so one text names both the file and the
    // key it came from.
    DilHaritasi harita;
    for (const DilAnahtarBilgi& b : Tablo::anahtarBilgileri())
        harita.ekle(QString::fromLatin1(b.ad), etiket + u':' + QString::fromLatin1(b.ad));
    return harita;
}

// Creates missing folders and replaces an existing file. The assertion leaves this function alone
// when it fails: the calling test is marked as failed but goes on.
void dosyaYaz(const QString& yol, const QByteArray& icerik)
{
    QDir().mkpath(QFileInfo(yol).path());
    QFile dosya(yol);
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate)) << yol.toStdString();
    dosya.write(icerik);
}

// A data folder of its own for each test, so that files can be added and
// removed; it starts with the delivered English files.
class DilYukleme : public ::testing::Test
{
protected:
    // The English files are copied while the variable still has its old value, since the temporary
    // folder is empty until then. The edited copies lie in the documents folder, which the tests
    // share, so they are removed before and after each test.
    void SetUp() override
    {
        _eskiVeri = qEnvironmentVariable("VIRELSA_DATA_DIR");
        for (DilType tur : {DilType::genel, DilType::uygulama}) {
            const QString goreli = DilBase::varlikKlasoru(tur) + QStringLiteral("en.json");
            QFile kaynak(Yapilandirma::varlik(goreli));
            ASSERT_TRUE(kaynak.open(QIODevice::ReadOnly));
            dosyaYaz(QDir(_veri.path()).filePath(goreli), kaynak.readAll());
        }
        qputenv("VIRELSA_DATA_DIR", _veri.path().toUtf8());
        QDir(belge("ozel_dil")).removeRecursively();
    }

    // The temporary folder goes away with the fixture object, after this method, so the variable
    // must stop naming it here.
    void TearDown() override
    {
        qputenv("VIRELSA_DATA_DIR", _eskiVeri.toUtf8());
        QDir(belge("ozel_dil")).removeRecursively();
    }

    // Edited copies live below this folder: ozel_dil/genel/<name>.json for the shared table and
    // ozel_dil/<name>.json for the app table.
    static QString belge(const QString& ad)
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(ad);
    }

    void varlikYaz(DilType tur, const QString& ad, const QByteArray& icerik)
    {
        dosyaYaz(QDir(_veri.path()).filePath(DilBase::varlikKlasoru(tur) + ad + QStringLiteral(".json")), icerik);
    }
    void varlikSil(DilType tur, const QString& ad)
    {
        QFile::remove(QDir(_veri.path()).filePath(DilBase::varlikKlasoru(tur) + ad + QStringLiteral(".json")));
    }
    // Both delivered tables of a language, every text tagged with `etiket`.
    void dilYaz(const QString& ad, const QString& etiket)
    {
        varlikYaz(DilType::genel, ad, etiketliHarita<DilGenel>(etiket).toJson());
        varlikYaz(DilType::uygulama, ad, etiketliHarita<Dil>(etiket).toJson());
    }

    // Both results are stored before they are joined. Joining the calls directly with && would
    // skip the app table whenever the shared one fails.
    static bool yukle(const DilAyar& ayar)
    {
        const bool genel = DilGenel::inst().diliYukle(ayar);
        const bool uygulama = Dil::inst().diliYukle(ayar);
        return genel && uygulama;
    }

    QTemporaryDir _veri;
    QString _eskiVeri;
};

} // namespace

struct DilKoduDurumu
{
    DilAyar ayar;
    const char* beklenen;
};

class DilKoduSecimi : public ::testing::TestWithParam<DilKoduDurumu>
{
};

TEST_P(DilKoduSecimi, UsesTheLanguageTagOfTheSetting)
{
    EXPECT_EQ(DilBase::dilKoduSec(GetParam().ayar), QString::fromLatin1(GetParam().beklenen));
}

// An empty script or country counts as absent, so "sr" with "Latn" and "" gives "sr-Latn" without
// a trailing hyphen. An empty language gives "en", and the edited flag of the last row does not
// change the code.
INSTANTIATE_TEST_SUITE_P(Settings, DilKoduSecimi, ::testing::Values(
    DilKoduDurumu{DilAyar("fr", std::nullopt, QStringLiteral("CA")), "fr-CA"},
    DilKoduDurumu{DilAyar("zh", QStringLiteral("Hans")), "zh-Hans"},
    DilKoduDurumu{DilAyar("sr", QStringLiteral("Latn"), QStringLiteral("")), "sr-Latn"},
    DilKoduDurumu{DilAyar("iw"), "he"},
    DilKoduDurumu{DilAyar(""), "en"},
    DilKoduDurumu{DilAyar("tr", QStringLiteral(""), std::nullopt, true), "tr"}));

// The names run from the most to the least specific, and both "-" and "_" separate parts. The
// first name keeps the letter case it was given; with three parts the shorter names are put into
// the usual case, so "ZH_hANS_cn" is followed by "zh_Hans" and "zh". Four parts give the full name
// alone.
TEST(DilDosyaAdaylari, FollowTheNumberOfParts)
{
    EXPECT_EQ(DilBase::dosyaAdaylari("tr"), QStringList({"tr"}));
    EXPECT_EQ(DilBase::dosyaAdaylari("pt-PT"), QStringList({"pt_PT", "pt"}));
    EXPECT_EQ(DilBase::dosyaAdaylari("de_DE"), QStringList({"de_DE", "de"}));
    EXPECT_EQ(DilBase::dosyaAdaylari("ZH_hANS_cn"), QStringList({"ZH_hANS_cn", "zh_Hans", "zh"}));
    EXPECT_EQ(DilBase::dosyaAdaylari("a-b-c-d"), QStringList({"a_b_c_d"}));
}

TEST_F(DilYukleme, RegionFallsBackToTheLanguageFile)
{
    dilYaz("fr", "fr");
    ASSERT_TRUE(yukle(DilAyar("fr", std::nullopt, QStringLiteral("CA"))));
    EXPECT_EQ(DilGenel::inst().tamam(), QStringLiteral("fr:tamam"));
    EXPECT_EQ(Dil::inst().salon(), QStringLiteral("fr:salon"));

    // A candidate whose top level is not an object is passed over.
    varlikYaz(DilType::genel, "fr_CA", "[\"x\"]");
    // The shared table now finds fr_CA.json first, but it holds an array, so the search goes on to
    // fr.json and the load still succeeds.
    ASSERT_TRUE(yukle(DilAyar("fr", std::nullopt, QStringLiteral("CA"))));
    EXPECT_EQ(DilGenel::inst().tamam(), QStringLiteral("fr:tamam"));
}

// A table read ahead serves the next load of its language once: the file
// changed after the read is seen by the load after that, and a read ahead of
// a language without files leaves the load to fall back to English.
TEST_F(DilYukleme, ReadAheadServesOneLoad)
{
    dilYaz("fr", "fr");
    const DilAyar fransizca("fr", std::nullopt, std::nullopt);
    Dil::inst().diliOnceOku(fransizca);
    // The read runs in the thread pool. Without this wait it could happen after the files are
    // rewritten and pick up the "yeni" texts.
    QThreadPool::globalInstance()->waitForDone();
    dilYaz("fr", "yeni");
    ASSERT_TRUE(Dil::inst().diliYukle(fransizca));
    EXPECT_EQ(Dil::inst().salon(), QStringLiteral("fr:salon")) << "the load took the table read ahead";
    ASSERT_TRUE(Dil::inst().diliYukle(fransizca));
    EXPECT_EQ(Dil::inst().salon(), QStringLiteral("yeni:salon")) << "taken once: the next load reads the file";

    const DilAyar almanca("de", std::nullopt, std::nullopt);
    Dil::inst().diliOnceOku(almanca);
    ASSERT_TRUE(Dil::inst().diliYukle(almanca));
    EXPECT_EQ(Dil::inst().salon(), QStringLiteral("Hall"));
}

TEST_F(DilYukleme, ScriptFileIsPreferredToTheLanguageFile)
{
    dilYaz("zh_Hans", "hans");
    dilYaz("zh", "zh");
    ASSERT_TRUE(yukle(DilAyar("zh", QStringLiteral("Hans"))));
    EXPECT_EQ(DilGenel::inst().iptal(), QStringLiteral("hans:iptal"));
    // The tables look for their files separately: with only the shared script file gone, the
    // shared table drops to "zh" while the app table still reads "zh_Hans".
    varlikSil(DilType::genel, "zh_Hans");
    ASSERT_TRUE(yukle(DilAyar("zh", QStringLiteral("Hans"))));
    EXPECT_EQ(DilGenel::inst().iptal(), QStringLiteral("zh:iptal"));
    EXPECT_EQ(Dil::inst().ders(), QStringLiteral("hans:ders"));
}

TEST_F(DilYukleme, OldHebrewSubtagReadsTheHeFiles)
{
    dilYaz("he", "he");
    ASSERT_TRUE(yukle(DilAyar("iw")));
    EXPECT_EQ(DilGenel::inst().evet(), QStringLiteral("he:evet"));
}

TEST_F(DilYukleme, LanguageWithoutFilesReadsEnglish)
{
    dilYaz("de", "de");
    // German is loaded first so that a load of "xx" that changed nothing would show up as
    // "de:tamam".
    ASSERT_TRUE(yukle(DilAyar("de")));
    ASSERT_TRUE(yukle(DilAyar("xx")));
    EXPECT_EQ(DilGenel::inst().tamam(), QStringLiteral("OK"));
    EXPECT_EQ(Dil::inst().salonlar(), QStringLiteral("Halls"));
}

TEST_F(DilYukleme, MissingKeyReadsUndefined)
{
    DilHaritasi uygulama = etiketliHarita<Dil>("it");
    // A copy of the tagged map without one key. The load does not fall back because of it: the
    // other keys keep their "it" texts.
    DilHaritasi eksik;
    for (const QString& anahtar : uygulama.anahtarlar()) {
        if (anahtar != u"yazdirCiftYon")
            eksik.ekle(anahtar, uygulama.value(anahtar));
    }
    varlikYaz(DilType::uygulama, "it", eksik.toJson());
    ASSERT_TRUE(Dil::inst().diliYukle(DilAyar("it")));
    EXPECT_EQ(Dil::inst().yazdirCiftYon(), QStringLiteral("UNDEFINED"));
    EXPECT_EQ(Dil::inst().yazdirTekYon(), QStringLiteral("it:yazdirTekYon"));
}

TEST_F(DilYukleme, TextThatIsNotATextLoadsEnglishForThatTableOnly)
{
    dilYaz("nl", "nl");
    DilHaritasi uygulama = etiketliHarita<Dil>("nl");
    // The number makes the copy of this table fail, and the whole table is then read from English.
    // That is why ders reads "Course" and not "nl:ders".
    uygulama.ekle("salon", 7);
    varlikYaz(DilType::uygulama, "nl", uygulama.toJson());
    ASSERT_TRUE(yukle(DilAyar("nl")));
    EXPECT_EQ(DilGenel::inst().tamam(), QStringLiteral("nl:tamam"));
    EXPECT_EQ(Dil::inst().salon(), QStringLiteral("Hall"));
    EXPECT_EQ(Dil::inst().ders(), QStringLiteral("Course"));
}

TEST_F(DilYukleme, FailedEnglishRetryKeepsTheTable)
{
    dilYaz("sv", "sv");
    ASSERT_TRUE(yukle(DilAyar("sv")));
    // "xx" has no files and its fallback is now gone too, so the load answers false and the
    // Swedish texts stay in place.
    varlikSil(DilType::genel, "en");
    EXPECT_FALSE(DilGenel::inst().diliYukle(DilAyar("xx")));
    EXPECT_EQ(DilGenel::inst().tamam(), QStringLiteral("sv:tamam"));
}

TEST_F(DilYukleme, EditedCopyWinsAndGetsTheMissingDeliveredKeys)
{
    dilYaz("de", "de");
    // The edited file has two keys. They win over the delivered German texts, and every other key,
    // such as ekle, is filled from the delivered file.
    dosyaYaz(belge("ozel_dil/genel/de.json"), R"({"tamam":"Jawohl","iptal":"Abbrechen!"})");
    dosyaYaz(belge("ozel_dil/de.json"), R"({"salon":"Saal"})");
    ASSERT_TRUE(yukle(DilAyar("de", std::nullopt, std::nullopt, true)));
    EXPECT_EQ(DilGenel::inst().tamam(), QStringLiteral("Jawohl"));
    EXPECT_EQ(DilGenel::inst().iptal(), QStringLiteral("Abbrechen!"));
    EXPECT_EQ(DilGenel::inst().ekle(), QStringLiteral("de:ekle"));
    EXPECT_EQ(Dil::inst().salon(), QStringLiteral("Saal"));
    EXPECT_EQ(Dil::inst().ders(), QStringLiteral("de:ders"));
}

TEST_F(DilYukleme, EditedCopyOfEqualSizeGetsNothingAdded)
{
    dilYaz("de", "de");
    DilHaritasi kopya = etiketliHarita<Dil>("ozel");
    // Renaming salon to salonX keeps the number of keys equal to that of the delivered table.
    // Nothing is filled in then, so salon reads UNDEFINED although the delivered file has a text
    // for it.
    DilHaritasi degismis;
    for (const QString& anahtar : kopya.anahtarlar())
        degismis.ekle(anahtar == u"salon" ? QStringLiteral("salonX") : anahtar, kopya.value(anahtar));
    dosyaYaz(belge("ozel_dil/de.json"), degismis.toJson());
    ASSERT_TRUE(Dil::inst().diliYukle(DilAyar("de", std::nullopt, std::nullopt, true)));
    EXPECT_EQ(Dil::inst().salon(), QStringLiteral("UNDEFINED"));
    EXPECT_EQ(Dil::inst().ders(), QStringLiteral("ozel:ders"));
}

TEST_F(DilYukleme, EditedLanguageWithoutItsCopyReadsEnglish)
{
    dilYaz("de", "de");
    // The edited flag is set but no edited file exists. The load goes to English, not to the
    // delivered German files.
    ASSERT_TRUE(yukle(DilAyar("de", std::nullopt, std::nullopt, true)));
    EXPECT_EQ(DilGenel::inst().tamam(), QStringLiteral("OK"));
    EXPECT_EQ(Dil::inst().salon(), QStringLiteral("Hall"));
}

// The settings object loads the shared table, which registered itself.
TEST_F(DilYukleme, SettingsObjectLoadsTheSharedTable)
{
    dilYaz("tr", "tr");
    // The table registers itself when it is first asked for, so this call makes sure that the
    // settings object has a table to load.
    DilGenel::inst();
    GenelAyar::inst().dilCevirileriniYukle(DilAyar("tr"), false);
    EXPECT_EQ(DilGenel::inst().tamam(), QStringLiteral("tr:tamam"));
}

// A table of a test's own in the shared one's place lasts for that test only:
// the shared table registers itself once, and the next test finds it again.
namespace {
class KendiTablosu : public DilTablosu
{
public:
    bool diliYukle(const std::optional<DilAyar>&) override { return true; }
};
} // namespace

TEST_F(DilYukleme, ATestMayPutATableOfItsOwnInTheSharedOnesPlace)
{
    DilGenel::inst();
    KendiTablosu kendi;
    GenelAyar::inst().setGenelDilTablosu(&kendi);
    EXPECT_EQ(GenelAyar::inst().genelDilTablosu(), &kendi);
}

// This says something about the test above only when both run in one program in this order; alone
// it checks the plain registration.
TEST_F(DilYukleme, TheNextTestFindsTheSharedTableAgain)
{
    EXPECT_EQ(GenelAyar::inst().genelDilTablosu(), &DilGenel::inst());
}

// Without a saved choice only the language of the locale in use counts.
TEST_F(DilYukleme, WithoutSettingTheLanguageInUseIsLoaded)
{
    dilYaz("pt", "pt");
    // Written as a decoy: the locale in use is pt-BR, yet its country is left out of the choice
    // and pt.json is read.
    dilYaz("pt_BR", "ptbr");
    GenelAyar::inst().setSistemLocale(Locale("pt", QStringLiteral("BR")));
    ASSERT_TRUE(DilGenel::inst().diliYukle(std::nullopt));
    EXPECT_EQ(DilGenel::inst().tamam(), QStringLiteral("pt:tamam"));
}

TEST_F(DilYukleme, DayNamesComeFromTheSharedTable)
{
    // Day numbers run from 1 for Monday to 7 for Sunday; a number outside that range gives
    // "Undefined".
    ASSERT_TRUE(DilGenel::inst().diliYukle(DilAyar("en")));
    EXPECT_EQ(ZamanHelper::getGunAd(1), QStringLiteral("Monday"));
    EXPECT_EQ(ZamanHelper::getGunAd(7), QStringLiteral("Sunday"));
    EXPECT_EQ(ZamanHelper::getGunAd(8), QStringLiteral("Undefined"));
}
