/*
 * Checks what the settings singleton answers for text direction, digits, locale, theme and message
 * display once a language and stored values are in place. The singleton and the static state of
 * DilBicimi outlive a single row, so the loops over direction and digit cases call sifirla and
 * init before each one. A row then sets the system locale, stores its values through the service,
 * and applies them where the applied state is what gets read. SahteTablo stands in for the string
 * tables and records each load, which shows when tables are read and when a repeated apply skips
 * them.
 */
#include "support/AyarTestOrtam.h"

#include "foundation/store/Mesaj.h"
#include "foundation/util/DilBicimi.h"

#include <QDateTime>
#include <QLocale>

namespace {

class GenelAyarTest : public AyarTestOrtam
{
protected:
    GenelAyar& ga() { return GenelAyar::inst(); }
    // Only the first system locale after a reset counts, so a second call in the same state
    // changes nothing. A test that tries several languages has to call sifirla and init before
    // each one.
    void dil(const QString& kod) { ga().setSistemLocale(Locale(kod)); }
    // Carries the stored language settings over to toStringDil and DilBicimi. Until it runs, a
    // stored numerals value has no effect on the digits that toStringDil returns.
    void uygula() { ga().dilAyarlariniUygula(); }
};

// A string table that records what it was asked to load.
class SahteTablo : public DilTablosu
{
public:
    // Notes the language code of each request, or "-" when no choice was passed, and reports
    // success. Country and edited flag are not noted, so a reload caused by one of those shows up
    // as the same code repeated.
    bool diliYukle(const std::optional<DilAyar>& dilAyar) override
    {
        istekler.append(dilAyar ? dilAyar->languageCode : QStringLiteral("-"));
        return true;
    }
    QStringList istekler;
};

} // namespace

TEST_F(GenelAyarTest, IdentityAfterInit)
{
    EXPECT_EQ(ga().uygulamaId(), 6);
    EXPECT_EQ(ga().uygulamaAdi(), QStringLiteral("Virelsa"));
    EXPECT_FALSE(ga().getMagazaUrl().has_value());
}

TEST_F(GenelAyarTest, TextDirection)
{
    struct Durum {
        const char* dil;
        int ayar;
        Qt::LayoutDirection yon;
    };
    // Setting 0 follows the language, 1 forces left to right and 2 forces right to left. Both
    // Hebrew codes, "iw" and "he", have to give the same direction.
    const Durum durumlar[] = {
        {"ur", 0, Qt::RightToLeft}, {"ur", 1, Qt::LeftToRight}, {"tr", 2, Qt::RightToLeft},
        {"iw", 0, Qt::RightToLeft}, {"he", 0, Qt::RightToLeft}, {"tr", 0, Qt::LeftToRight},
    };
    for (const auto& d : durumlar) {
        // Without this reset the locale of the first row, "ur", would stay in use for all the
        // later rows.
        GenelAyar::inst().sifirla();
        GenelAyar::inst().init(nullptr, {}, {});
        dil(QString::fromLatin1(d.dil));
        servis().setMetinYonu(d.ayar);
        EXPECT_EQ(ga().textDirection(), d.yon) << d.dil << " " << d.ayar;
    }
    // The last row stored direction 0, so with no locale set after this reset the answer has
    // nothing to follow and falls back to left to right.
    GenelAyar::inst().sifirla();
    GenelAyar::inst().init(nullptr, {}, {});
    EXPECT_EQ(ga().textDirection(), Qt::LeftToRight); // no locale at all
}

TEST_F(GenelAyarTest, Numerals)
{
    const QString arap = QString::fromUtf16(u"\u0662\u0660\u0662\u0664");
    struct Durum {
        const char* dil;
        int ayar;
        const char* metin;
        QString beklenen;
    };
    // Setting 0 takes the digits from the language, while 1, 3 and 4 choose Latin, Persian and
    // Tamil digits whatever the language is. Characters other than digits pass through: "3.5" in
    // Arabic keeps its point, and empty text stays empty.
    const Durum durumlar[] = {
        {"ar", 0, "2024", arap},
        {"ar", 0, "3.5", QString::fromUtf16(u"\u0663.\u0665")},
        {"fa", 1, "2024", QStringLiteral("2024")},
        {"tr", 3, "19", QString::fromUtf16(u"\u06F1\u06F9")},
        {"tr", 4, "0", QString::fromUtf16(u"\u0BE6")},
        {"tr", 0, "2024", QStringLiteral("2024")},
        {"ta", 0, "", QString()},
        {"ar", 0, "1\u20E3", QStringLiteral("1\u20E3")}, // a digit with a combining mark is no digit
    };
    for (const auto& d : durumlar) {
        GenelAyar::inst().sifirla();
        GenelAyar::inst().init(nullptr, {}, {});
        dil(QString::fromLatin1(d.dil));
        servis().setSayiSistemi(d.ayar);
        // The numerals value is already stored here, yet the text must come back unchanged,
        // because toStringDil goes by the applied state and not by the stored one.
        EXPECT_EQ(ga().toStringDil(QString::fromUtf8(d.metin)), QString::fromUtf8(d.metin))
            << "digits stay Latin until the language settings are applied";
        uygula();
        EXPECT_EQ(ga().toStringDil(QString::fromUtf8(d.metin)), d.beklenen) << d.dil << " " << d.ayar;
    }
}

TEST_F(GenelAyarTest, EveryDigitOfEachNumeralsTable)
{
    // All ten digits, so a single wrong entry of a table shows.
    struct Durum {
        const char* dil;
        int ayar;
        QString beklenen;
    };
    const Durum durumlar[] = {
        // Arabic: the whole Arabic-Indic row, U+0660..U+0669.
        {"ar", 0, QString::fromUtf16(u"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669")},
        {"tr", 2, QString::fromUtf16(u"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669")},
        {"fa", 0, QString::fromUtf16(u"\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9")},
        {"ar", 3, QString::fromUtf16(u"\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9")},
        {"ta", 0, QString::fromUtf16(u"\u0BE6\u0BE7\u0BE8\u0BE9\u0BEA\u0BEB\u0BEC\u0BED\u0BEE\u0BEF")},
        {"en", 4, QString::fromUtf16(u"\u0BE6\u0BE7\u0BE8\u0BE9\u0BEA\u0BEB\u0BEC\u0BED\u0BEE\u0BEF")},
        {"ar", 1, QStringLiteral("0123456789")},
        {"ar", 7, QStringLiteral("0123456789")}, // an unknown numerals value names no table
    };
    for (const auto& d : durumlar) {
        GenelAyar::inst().sifirla();
        GenelAyar::inst().init(nullptr, {}, {});
        dil(QString::fromLatin1(d.dil));
        servis().setSayiSistemi(d.ayar);
        uygula();
        EXPECT_EQ(ga().toStringDil(QStringLiteral("0123456789")), d.beklenen) << d.dil << " " << d.ayar;
        // Picks the expected digits out of the row's own table, where digit n sits at index n.
        // This works because each of these digits is one UTF-16 unit: for "ar" with 0 the result
        // is U+0661, a comma, U+0665, a point and U+0667.
        EXPECT_EQ(ga().toStringDil(QStringLiteral("1,5.7")), d.beklenen.mid(1, 1) + QLatin1Char(',') + d.beklenen.mid(5, 1)
                                                                 + QLatin1Char('.') + d.beklenen.mid(7, 1))
            << d.dil << " " << d.ayar;
    }
}

TEST_F(GenelAyarTest, ApplyingTheLanguageSettingsSetsTheHelpersNumeralsAndDirection)
{
    // The text and number helpers (the item counts of the string tables) read
    // these; they must follow what toStringDil and textDirection answer.
    struct Durum {
        const char* dil;
        int rakam;
        int yon;
        SayiSistemi sistem;
        bool sagdanSola;
    };
    // Numerals and direction are decided separately: Arabic with setting 1 has Latin digits but
    // still runs right to left, and Hebrew has Latin digits of its own accord. The unknown value 9
    // gives Latin digits even for Arabic.
    const Durum durumlar[] = {
        {"ar", 0, 0, SayiSistemi::doguArap, true},  {"fa", 0, 0, SayiSistemi::farsca, true},
        {"ta", 0, 0, SayiSistemi::tamilce, false},  {"tr", 0, 0, SayiSistemi::latin, false},
        {"ar", 1, 0, SayiSistemi::latin, true},     {"tr", 3, 2, SayiSistemi::farsca, true},
        {"ur", 4, 1, SayiSistemi::tamilce, false},  {"he", 0, 0, SayiSistemi::latin, true},
        {"ar", 9, 0, SayiSistemi::latin, true},
    };
    for (const auto& d : durumlar) {
        GenelAyar::inst().sifirla();
        GenelAyar::inst().init(nullptr, {}, {});
        // The helpers must be back at Latin and left to right before the row applies anything;
        // otherwise a value left by the row before could pass for this row's result.
        EXPECT_EQ(DilBicimi::sayiSistemi(), SayiSistemi::latin);
        EXPECT_FALSE(DilBicimi::isSagdanSola());
        dil(QString::fromLatin1(d.dil));
        servis().setSayiSistemi(d.rakam);
        servis().setMetinYonu(d.yon);
        uygula();
        EXPECT_EQ(DilBicimi::sayiSistemi(), d.sistem) << d.dil << " " << d.rakam;
        EXPECT_EQ(DilBicimi::isSagdanSola(), d.sagdanSola) << d.dil << " " << d.yon;
        EXPECT_EQ(ga().kullanimdakiSayiSistemi(), d.sistem);
    }
    // The reset alone, with no init after it, has to clear the helpers, as their state is shared
    // by the whole process.
    GenelAyar::inst().sifirla();
    EXPECT_EQ(DilBicimi::sayiSistemi(), SayiSistemi::latin);
    EXPECT_FALSE(DilBicimi::isSagdanSola());
}

TEST_F(GenelAyarTest, DigitConversionForALanguage)
{
    // This conversion takes the language as an argument, so neither a system locale nor an apply
    // step is needed first.
    EXPECT_EQ(ga().rakamlariDileGoreCevir(QStringLiteral("ta"), QStringLiteral("12")), QString::fromUtf16(u"\u0BE7\u0BE8"));
    EXPECT_EQ(ga().rakamlariDileGoreCevir(std::nullopt, QStringLiteral("12")), QStringLiteral("12")); // no locale
    EXPECT_EQ(ga().rakamlariDileGoreCevir(QStringLiteral("tr"), QStringLiteral("12"), 3), QString::fromUtf16(u"\u06F1\u06F2"));
    // An unknown numerals value falls back to the language's digits here, unlike toStringDil,
    // where the unknown value 7 leaves Arabic with Latin digits.
    EXPECT_EQ(ga().rakamlariDileGoreCevir(QStringLiteral("ar"), QStringLiteral("12"), 9), QString::fromUtf16(u"\u0661\u0662"));
    EXPECT_EQ(ga().rakamlariDileGoreCevir(QStringLiteral("de"), QStringLiteral("12")), QStringLiteral("12"));
}

TEST_F(GenelAyarTest, LocaleIsTheFirstSystemLocaleUntilALanguageIsSaved)
{
    EXPECT_FALSE(ga().locale().has_value());
    dil(QStringLiteral("tr"));
    dil(QStringLiteral("de")); // later system locales never replace the first
    EXPECT_EQ(ga().locale()->languageCode(), QStringLiteral("tr"));
    EXPECT_TRUE(ga().isTurkce());
    // A saved choice wins over the system locale. Its outdated codes are also replaced on the way
    // out: "iw" becomes "he" and "DD" becomes "DE", and the direction follows the result.
    GenelKutuServis::inst().dilAyar.ekle(std::make_shared<DilAyar>(QStringLiteral("iw"), std::nullopt, QStringLiteral("DD")));
    EXPECT_EQ(ga().locale()->toLanguageTag(), QStringLiteral("he-DE"));
    EXPECT_EQ(ga().textDirection(), Qt::RightToLeft);
}

TEST_F(GenelAyarTest, LanguageChoiceRecord)
{
    EXPECT_EQ(DilAyar(QString()).getLocale().languageCode(), QStringLiteral("en"));
    // The record is built from the replaced codes, not from those handed to Locale, and its edited
    // flag stays unset rather than false.
    auto secim = DilAyar::getFromLocale(Locale(QStringLiteral("iw"), QStringLiteral("DD")));
    EXPECT_EQ(secim->languageCode, QStringLiteral("he"));
    EXPECT_EQ(secim->countryCode, QStringLiteral("DE"));
    EXPECT_FALSE(secim->isDuzenlenmis.has_value());
    EXPECT_EQ(DilAyar::getFromLocale()->languageCode, QStringLiteral("en")); // no locale in use
    dil(QStringLiteral("fa"));
    EXPECT_EQ(DilAyar::getFromLocale()->languageCode, QStringLiteral("fa"));
}

TEST_F(GenelAyarTest, LoadingTablesUsesTheSavedChoiceAndRedraws)
{
    SahteTablo genel, uygulama;
    int cizim = 0;
    // Both tables are locals of this test and are registered by address, so the registration must
    // not outlast the test. A later test checks that the shared table is null again.
    GenelAyar::inst().sifirla();
    GenelAyar::inst().init(&uygulama, {}, {});
    ga().setGenelDilTablosu(&genel);
    ga().setArayuzYenileyici([&] { ++cizim; });

    // Nothing is saved yet, so the tables are asked with no choice, which is recorded as "-". The
    // next call picks up the saved "tr" by itself.
    ga().dilCevirileriniYukle();
    GenelKutuServis::inst().dilAyar.ekle(std::make_shared<DilAyar>(QStringLiteral("tr")));
    ga().dilCevirileriniYukle();
    // An explicit choice goes to the tables in place of the saved one, and false suppresses the
    // redraw, hence three loads but only two redraws.
    ga().dilCevirileriniYukle(DilAyar(QStringLiteral("ar")), false);
    EXPECT_EQ(genel.istekler, QStringList({"-", "tr", "ar"}));
    EXPECT_EQ(uygulama.istekler, genel.istekler);
    EXPECT_EQ(cizim, 2);
    // The default QLocale matches the saved Turkish choice although Arabic was the last language
    // loaded.
    EXPECT_EQ(QLocale().language(), QLocale::Turkish);
}

// A redraw applies the language settings again; the tables are read only
// when what they read has changed, or when asked to load outright.
TEST_F(GenelAyarTest, ReapplyingTheSameLanguageDoesNotReadTheTablesAgain)
{
    SahteTablo genel, uygulama;
    GenelAyar::inst().sifirla();
    GenelAyar::inst().init(&uygulama, {}, {});
    ga().setGenelDilTablosu(&genel);
    dil(QStringLiteral("en"));
    // The system locale "en" is not a saved choice, so the tables still receive none and record
    // "-".
    ga().dilCevirileriniYukle(std::nullopt, false);
    uygula();
    uygula();
    EXPECT_EQ(uygulama.istekler, QStringList({"-"}));

    // The rows build on each other and must keep their order: each expected list is the whole
    // history of loads so far. The edited flag and the country count as changes too, so "tr" is
    // loaded three times in a row.
    const struct {
        const char* ad;
        std::shared_ptr<DilAyar> secim; // saved before re-applying; null: none saved
        QStringList beklenen;
    } tablo[] = {
        {"a saved choice", std::make_shared<DilAyar>(QStringLiteral("tr")), {"-", "tr"}},
        {"the same choice again", std::make_shared<DilAyar>(QStringLiteral("tr")), {"-", "tr"}},
        {"its edited copy", std::make_shared<DilAyar>(QStringLiteral("tr"), std::nullopt, std::nullopt, true), {"-", "tr", "tr"}},
        {"another country", std::make_shared<DilAyar>(QStringLiteral("tr"), std::nullopt, QStringLiteral("CY"), true), {"-", "tr", "tr", "tr"}},
        {"the choice removed", nullptr, {"-", "tr", "tr", "tr", "-"}},
    };
    for (const auto& d : tablo) {
        SCOPED_TRACE(d.ad);
        // Clearing first leaves at most one saved choice, and for the null row none at all.
        GenelKutuServis::inst().dilAyar.temizle();
        if (d.secim)
            GenelKutuServis::inst().dilAyar.ekle(d.secim);
        // The first call may load the tables, the second must not, since nothing changed in
        // between.
        uygula();
        uygula();
        EXPECT_EQ(uygulama.istekler, d.beklenen);
        EXPECT_EQ(genel.istekler, d.beklenen);
    }
    // Asked outright (an edited table saved), the tables are read again.
    ga().dilCevirileriniYukle(std::nullopt, false);
    // The rows end with five recorded loads, and the outright request adds the sixth although the
    // saved choice is still the same.
    EXPECT_EQ(uygulama.istekler.size(), 6);
}

// The tables the tests above registered went with them; none is left behind
// (this program has no shared table of its own).
TEST_F(GenelAyarTest, NoStringTableOfAFormerTestIsLeftBehind)
{
    EXPECT_EQ(ga().genelDilTablosu(), nullptr);
}

TEST_F(GenelAyarTest, ThemeAndSwitches)
{
    EXPECT_EQ(ga().themeMode(), TemaModu::sistem);
    ga().setSistemParlakligiKaynagi([] { return Parlaklik::koyu; });
    EXPECT_EQ(ga().brightness(), Parlaklik::koyu);
    EXPECT_EQ(ga().tema().dolguRengi, QColor(0x222222));
    // The brightness source set above still answers dark, so the light result shows that an
    // unknown theme value does not consult it.
    servis().setTema(3); // unknown: follows the system as mode, light as brightness
    EXPECT_EQ(ga().themeMode(), TemaModu::sistem);
    EXPECT_EQ(ga().brightness(), Parlaklik::acik);
    servis().setTema(2);
    EXPECT_EQ(ga().themeMode(), TemaModu::koyu);
    EXPECT_TRUE(ga().isSesAcik());
    servis().setSesliBildirim(4);
    EXPECT_FALSE(ga().isSesAcik());
    servis().setEkranAlintisi(1);
    EXPECT_FALSE(ga().isEkranAlintisi());
}

TEST_F(GenelAyarTest, RestartGoesThroughTheCallback)
{
    ga().karsilamaEkraninaGit();
    EXPECT_EQ(yenidenBaslatma, 1);
}

TEST_F(GenelAyarTest, MessageRecordOperations)
{
    const qint64 simdi = QDateTime::currentSecsSinceEpoch();
    auto m = Mesaj::dosya(QStringLiteral("rapor.pdf"));
    EXPECT_EQ(m->metin, QStringLiteral("rapor.pdf"));
    EXPECT_TRUE(m->isDosya());
    EXPECT_FALSE(m->isResim());
    // 604800 seconds are seven days. The limit itself is not yet archived; one second more is.
    m->okunmaUtc = simdi - 604800;
    EXPECT_FALSE(m->isArsivlenmis());
    m->okunmaUtc = simdi - 604801;
    EXPECT_TRUE(m->isArsivlenmis());
    auto g = Mesaj::mesaj(QStringLiteral("merhaba"));
    g->ceviri = QStringLiteral("hello");
    // The translation is shown only while gelen is 1 and a translation is present; in the other
    // two cases below the original text comes back.
    g->gelen = 1;
    EXPECT_EQ(g->mesajGorunecek(), QStringLiteral("hello")); // app id 6 shows the support side translated
    g->gelen = 0;
    EXPECT_EQ(g->mesajGorunecek(), QStringLiteral("merhaba"));
    g->ceviri = QString();
    g->gelen = 1;
    EXPECT_EQ(g->mesajGorunecek(), QStringLiteral("merhaba"));
}
