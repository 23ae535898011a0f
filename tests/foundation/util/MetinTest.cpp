/*
 * Pins down the text helpers: case changes, name folding, sentence joining, shortening, numerals,
 * line direction, singular and plural templates, and small list and lookup helpers. Many tests run
 * a table of inputs and expected results through one function. DilBicimi holds a shared language
 * and numeral setting that the forms without such an argument read, so the tests that change it
 * put it back before they end: setDil with an empty string, ayarla with Latin numerals and false.
 * Their checks are EXPECT ones, which carry on after a failure, so a failed check does not skip
 * that reset.
 */
#include "foundation/util/AdDeger.h"
#include "foundation/util/DilBicimi.h"
#include "foundation/util/HexColor.h"
#include "foundation/util/ListeExtension.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/StringExtension.h"

#include <gtest/gtest.h>

namespace {

TEST(MetinTest, BuyukHarf)
{
    using namespace StringExtension;
    // Without a language: English rules, and İ lowers without a combining dot.
    EXPECT_EQ(cumleninIlkHarfiniBuyut(QStringLiteral("aLİ")), QStringLiteral("Ali"));
    // A null text has no first letter to raise and must come back equal to a null text.
    EXPECT_EQ(cumleninIlkHarfiniBuyut(QString()), QString());
    // The result is Ilk only because no language is set here; with Turkish left over from another
    // test the first letter would be İ.
    EXPECT_EQ(cumleninIlkHarfiniBuyut(QStringLiteral("ilk")), QStringLiteral("Ilk"));
    // Words are put together again with a single space: the two spaces here and the three on the
    // next line shrink to one, so the result can be shorter than the input.
    EXPECT_EQ(kelimelerinIlkHarfiniBuyut(QStringLiteral("ALİ  veli")), QStringLiteral("Ali Veli"));
    EXPECT_EQ(kelimelerinIlkHarfiniBuyut(QStringLiteral("a   b c")), QStringLiteral("A B C"));
}

// Case changes by the interface language: Turkish and Azerbaijani keep the
// dotted and dotless i apart; no language leaves a combining dot.
TEST(MetinTest, HarfDonusumuDileGore)
{
    using namespace StringExtension;
    // Picks which of the four functions the switch below calls for a row.
    enum Islem { buyuk, kucuk, cumle, kelimeler };
    struct Durum
    {
        QLocale::Language dil;
        Islem islem;
        // Both texts must end in a zero, because fromUtf16 is called without a length.
        const char16_t* girdi;
        const char16_t* beklenen;
    };
    const Durum durumlar[] = {
        {QLocale::Turkish, buyuk, u"istanbul", u"İSTANBUL"},
        {QLocale::Turkish, kucuk, u"IŞIK", u"ışık"},
        {QLocale::Turkish, kelimeler, u"ÖZDEMİR", u"Özdemir"},
        {QLocale::Turkish, kelimeler, u"OSMAN AYDIN", u"Osman Aydın"},
        {QLocale::Turkish, kelimeler, u"ali  veli", u"Ali Veli"},
        {QLocale::Turkish, buyuk, u"Öğrenci sınav salonları", u"ÖĞRENCİ SINAV SALONLARI"},
        {QLocale::Turkish, buyuk, u"Salon yoklama listesi", u"SALON YOKLAMA LİSTESİ"},
        {QLocale::Turkish, buyuk, u"(zemin kat)", u"(ZEMİN KAT)"},
        {QLocale::Turkish, kucuk, u"İİ", u"ii"},
        {QLocale::Turkish, cumle, u"iLK", u"İlk"},
        // A dot left by an earlier lowering goes.
        {QLocale::Turkish, kelimeler, u"özdemi̇r", u"Özdemir"},
        {QLocale::Turkish, buyuk, u"i̇", u"İ"},
        {QLocale::Azerbaijani, buyuk, u"istanbul", u"İSTANBUL"},
        {QLocale::Azerbaijani, kucuk, u"IŞIQ", u"ışıq"},
        {QLocale::Azerbaijani, kelimeler, u"ƏLİYEV İLQAR", u"Əliyev İlqar"},
        {QLocale::English, buyuk, u"istanbul", u"ISTANBUL"},
        {QLocale::English, kucuk, u"IŞIK", u"işik"},
        {QLocale::English, kucuk, u"ÖZDEMİR", u"özdemir"},
        {QLocale::English, kelimeler, u"ÖZDEMİR", u"Özdemir"},
        {QLocale::English, buyuk, u"straße", u"STRASSE"},
        {QLocale::English, cumle, u"", u""},
    };
    for (const Durum& d : durumlar) {
        const QString girdi = QString::fromUtf16(d.girdi);
        QString sonuc;
        switch (d.islem) {
        case buyuk: sonuc = buyukHarf(girdi, d.dil); break;
        case kucuk: sonuc = kucukHarf(girdi, d.dil); break;
        case cumle: sonuc = cumleninIlkHarfiniBuyut(girdi, d.dil); break;
        case kelimeler: sonuc = kelimelerinIlkHarfiniBuyut(girdi, d.dil); break;
        }
        // Compared as UTF-8 strings so that a failure prints readable text.
        EXPECT_EQ(sonuc.toStdString(), QString::fromUtf16(d.beklenen).toStdString()) << girdi.toStdString();
        // U+0307 is the combining dot above. Standard lowering turns İ into i followed by this
        // mark, which looks much like a plain i but compares unequal, so its absence is checked on
        // each row.
        EXPECT_FALSE(sonuc.contains(QChar(0x0307))) << girdi.toStdString();
    }
}

// The forms without a language follow the one the settings applied.
TEST(MetinTest, HarfDonusumuGecerliDili)
{
    using namespace StringExtension;
    DilBicimi::setDil(QStringLiteral("tr"));
    EXPECT_EQ(buyukHarf(QStringLiteral("imza")), QStringLiteral("İMZA"));
    // The i of Deniz rises to İ, the very letter that DENİZ already holds, so both spellings meet
    // in capitals. With English rules the first would give DENIZ and the two would differ.
    EXPECT_EQ(buyukHarf(QStringLiteral("Deniz Ak")), buyukHarf(QStringLiteral("DENİZ AK")));
    // A locale name with a territory is accepted as well as a bare language code.
    DilBicimi::setDil(QStringLiteral("az_AZ"));
    EXPECT_EQ(kucukHarf(QStringLiteral("I")), QStringLiteral("ı"));
    DilBicimi::setDil(QStringLiteral("en"));
    EXPECT_EQ(buyukHarf(QStringLiteral("imza")), QStringLiteral("IMZA"));
    // An empty name takes the language away again, which dil() reports as AnyLanguage.
    DilBicimi::setDil(QString());
    EXPECT_EQ(DilBicimi::dil(), QLocale::AnyLanguage);
}

// A date in a right-to-left line keeps its digits in order only when every
// digit has the same bidirectional class: one row of digits per language.
TEST(MetinTest, DigitsOfOneLanguageShareTheirDirection)
{
    struct Durum
    {
        SayiSistemi sistem;
        QString tarih;
        QChar::Direction yon;
    };
    // The expected class differs by row: Arabic-Indic digits are Arabic numbers (AN), the Persian
    // row counts as European numbers (EN) and Tamil digits are plain left-to-right characters (L).
    // Many digits of the first two rows look alike, so one borrowed from the wrong row is hard to
    // see but would carry another class and could break up the date.
    const Durum durumlar[] = {
        {SayiSistemi::doguArap, QString::fromUtf16(u"\u0661\u0664.\u0660\u0663.\u0662\u0660\u0662\u0666"), QChar::DirAN},
        {SayiSistemi::farsca, QString::fromUtf16(u"\u06F1\u06F4.\u06F0\u06F3.\u06F2\u06F0\u06F2\u06F6"), QChar::DirEN},
        {SayiSistemi::tamilce, QString::fromUtf16(u"\u0BE7\u0BEA.\u0BE6\u0BE9.\u0BE8\u0BE6\u0BE8\u0BEC"), QChar::DirL},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(SayiSistemiHelper::rakamlariCevir(QStringLiteral("14.03.2026"), d.sistem), d.tarih);
        // The date holds only the digits 0, 1, 2, 3, 4 and 6, so all ten are converted here to
        // cover the whole row.
        const QString hepsi = SayiSistemiHelper::rakamlariCevir(QStringLiteral("0-1-2-3-4-5-6-7-8-9"), d.sistem);
        for (const QChar c : hepsi) {
            // The hyphen is a separator with a class of its own, so it is left out of the check.
            if (c == u'-')
                continue;
            EXPECT_EQ(c.direction(), d.yon) << int(d.sistem) << " U+" << std::hex << int(c.unicode());
        }
    }
}

TEST(MetinTest, CumleleriBirlestir)
{
    using StringExtension::cumleleriBirlestir;
    // The rows show when a full stop is put in: only if the first text does not already end with
    // closing punctuation, which includes the ellipsis, the Arabic question mark U+061F and the
    // ideographic full stop U+3002. A space at the end of the first text is not doubled, so
    // "silinecek. " is followed by one space. When one side is empty the other comes back alone,
    // with no joining space.
    const struct
    {
        QString ilk, ikinci, beklenen;
    } durumlar[] = {
        {"All data will be deleted", "Continue?", "All data will be deleted. Continue?"},
        {"All data will be deleted.", "Continue?", "All data will be deleted. Continue?"},
        {"Tüm verileriniz silinecek. ", "Emin misiniz?", "Tüm verileriniz silinecek. Emin misiniz?"},
        {"Really?", "Sure?", "Really? Sure?"},
        {"Wait\u2026", "Go on?", "Wait\u2026 Go on?"},
        {QString::fromUtf16(u"\u0647\u0644\u061F"), "x", QString::fromUtf16(u"\u0647\u0644\u061F x")},
        {QString::fromUtf16(u"\u524A\u9664\u3002"), "x", QString::fromUtf16(u"\u524A\u9664\u3002 x")},
        {"", "Continue?", "Continue?"},
        {"Deleted.", "", "Deleted."},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(cumleleriBirlestir(d.ilk, d.ikinci), d.beklenen) << d.ilk.toStdString();
}

TEST(MetinTest, KisaltVeTire)
{
    using namespace StringExtension;
    // The first 20 characters stay and three dots follow: of the letters a to y, the cut falls
    // after t.
    EXPECT_EQ(kisalt(QStringLiteral("abcdefghijklmnopqrstuvwxy")), QStringLiteral("abcdefghijklmnopqrst..."));
    EXPECT_EQ(kisalt(QStringLiteral("abc-def")), QStringLiteral("abc-def"));
    // When a long text has a hyphen, the part between the first and second hyphens survives the
    // cut: the 20 characters ending in Gen are followed by -9A and then the dots, while Genel
    // loses its end and -x is dropped.
    EXPECT_EQ(kisalt(QStringLiteral("Matematik Sinavi Genel-9A-x")), QStringLiteral("Matematik Sinavi Gen-9A..."));
    // The part starts after the first hyphen and stops at the next one, or at the end of the text
    // when there is no other. Without a hyphen the answer is an empty optional, not an empty text.
    EXPECT_EQ(getTireSonrasi(QStringLiteral("a-b-c")), QStringLiteral("b"));
    EXPECT_EQ(getTireSonrasi(QStringLiteral("a-bc")), QStringLiteral("bc"));
    EXPECT_FALSE(getTireSonrasi(QStringLiteral("abc")).has_value());
}

TEST(MetinTest, RakamlarVeYon)
{
    struct D
    {
        SayiSistemi s;
        QString beklenen;
    };
    // Only digits are replaced; the hyphen, point and comma come through unchanged in each numeral
    // system.
    const D durumlar[] = {
        {SayiSistemi::latin, QStringLiteral("0-1.2,9")},
        {SayiSistemi::doguArap, QString::fromUtf16(u"\u0660-\u0661.\u0662,\u0669")},
        {SayiSistemi::farsca, QString::fromUtf16(u"\u06F0-\u06F1.\u06F2,\u06F9")},
        {SayiSistemi::tamilce, QString::fromUtf16(u"\u0BE6-\u0BE7.\u0BE8,\u0BEF")},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(SayiSistemiHelper::rakamlariCevir(QStringLiteral("0-1.2,9"), d.s), d.beklenen);
    // Arabic writes the one Arabic-Indic row, Persian its own extended row.
    EXPECT_EQ(SayiSistemiHelper::rakamlariCevir(QStringLiteral("2024"), SayiSistemi::doguArap),
              QString::fromUtf16(u"\u0662\u0660\u0662\u0664"));
    // 4, 5 and 6 are the digits drawn differently in the Arabic-Indic and Persian rows, so a
    // mix-up here would be visible to a reader, not only a different code point.
    EXPECT_EQ(SayiSistemiHelper::rakamlariCevir(QStringLiteral("3456"), SayiSistemi::doguArap),
              QString::fromUtf16(u"\u0663\u0664\u0665\u0666"));
    EXPECT_EQ(SayiSistemiHelper::rakamlariCevir(QStringLiteral("3456"), SayiSistemi::farsca),
              QString::fromUtf16(u"\u06F3\u06F4\u06F5\u06F6"));
    EXPECT_EQ(SayiSistemiHelper::dilinSayiSistemi(QStringLiteral("fa")), SayiSistemi::farsca);
    EXPECT_EQ(SayiSistemiHelper::dilinSayiSistemi(QStringLiteral("tr")), SayiSistemi::latin);

    // The last argument places the percent sign: false puts it before the number, true after it.
    // Either way there is a space between them and two decimals, so 12.5 becomes 12.50.
    EXPECT_EQ(SayiExtension::toStringYuzdeDilFix(12.5, SayiSistemi::latin, false), QStringLiteral("% 12.50"));
    EXPECT_EQ(SayiExtension::toStringYuzdeDilFix(12.5, SayiSistemi::latin, true), QStringLiteral("12.50 %"));
    // The template holds the order; the number only takes the numerals.
    EXPECT_EQ(SayiExtension::toInciDil(3, QStringLiteral("_adet. Sınıf"), SayiSistemi::latin), "3. Sınıf");
    // The mark _adet is replaced wherever the template has it, at the end here and at the start
    // above.
    EXPECT_EQ(SayiExtension::toInciDil(9, QStringLiteral("Grade _adet"), SayiSistemi::latin), "Grade 9");
    EXPECT_EQ(SayiExtension::toInciDil(3, QStringLiteral("الصف _adet"), SayiSistemi::doguArap),
              QString::fromUtf16(u"الصف \u0663"));

    // With true the items themselves are reversed, giving b a. The optional last argument, when
    // false, joins them without a space.
    EXPECT_EQ(ListeExtension::toDizDilYonlu({"a", "b"}, false), QStringLiteral("a b"));
    EXPECT_EQ(ListeExtension::toDizDilYonlu({"a", "b"}, true), QStringLiteral("b a"));
    EXPECT_EQ(ListeExtension::toDizDilYonlu({"a", "b"}, false, false), QStringLiteral("ab"));
    // Fields keep their order; each is isolated, and the line's own direction
    // comes from the mark in front.
    EXPECT_EQ(ListeExtension::toDizYalitilmisYonlu({"9A", QString::fromUtf16(u"\u0661\u0660")}, true),
              QString::fromUtf16(u"\u200F\u20689A\u2069 \u2068\u0661\u0660\u2069"));
    // U+200E in front makes the line left-to-right, as U+200F above makes it right-to-left. U+2068
    // and U+2069 open and close an isolate round each field, so the direction of one cannot
    // reorder its neighbour. The third argument is the separator between isolates, a single space
    // when left out.
    EXPECT_EQ(ListeExtension::toDizYalitilmisYonlu({"12", "John"}, false, QStringLiteral("   ")),
              QString::fromUtf16(u"\u200E\u206812\u2069   \u2068John\u2069"));
    EXPECT_TRUE(ListeExtension::toDizYalitilmisYonlu({"John", "9A"}, true).isRightToLeft())
        << "a right-to-left line even with only Latin fields";
    // The reverse case: the field holds only Arabic letters, but U+200E comes first and is the
    // strong character that decides.
    EXPECT_FALSE(ListeExtension::toDizYalitilmisYonlu({QString::fromUtf16(u"\u0639\u0644\u064A")}, false).isRightToLeft());

    // From here the numerals and the sign's place come from the shared setting instead of
    // arguments.
    DilBicimi::ayarla(SayiSistemi::farsca, true);
    EXPECT_EQ(SayiExtension::toStringDil(42), QString::fromUtf16(u"\u06F4\u06F2"));
    // The percent sign follows the number because of the true above, while the 5 that was passed
    // in as text stays a Latin digit even with Persian numerals set.
    EXPECT_EQ(StringExtension::toYuzdeDil(QStringLiteral("5")), QStringLiteral("5 %"));
    DilBicimi::ayarla(SayiSistemi::latin, false);
    EXPECT_EQ(SayiExtension::toStringDil(42), QStringLiteral("42"));
}

// Counts pick the singular or the plural template as the language counts.
TEST(MetinTest, CountsPickTheFormOfTheirLanguage)
{
    struct Durum
    {
        QLocale::Language dil;
        qint64 n;
        bool tekil;
    };
    // Zero is singular in French and Portuguese but plural in English and German. In English 21 is
    // plural although it ends in 1, and -1 is not treated as 1.
    const Durum durumlar[] = {
        {QLocale::English, 1, true},   {QLocale::English, 0, false},   {QLocale::English, 2, false},
        {QLocale::English, 21, false}, {QLocale::French, 0, true},     {QLocale::French, 1, true},
        {QLocale::French, 2, false},   {QLocale::Portuguese, 0, true}, {QLocale::German, 0, false},
        {QLocale::Turkish, 1, true},   {QLocale::English, -1, false},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(SayiExtension::isTekil(d.n, d.dil), d.tekil) << d.dil << " " << d.n;

    const QString tekil = QStringLiteral("_adet item"), cogul = QStringLiteral("_adet items");
    DilBicimi::setDil(QStringLiteral("en"));
    EXPECT_EQ(SayiExtension::toAdetDil(1, tekil, cogul), QStringLiteral("1 item"));
    EXPECT_EQ(SayiExtension::toAdetDil(0, tekil, cogul), QStringLiteral("0 items"));
    EXPECT_EQ(SayiExtension::toAdetDil(15, tekil, cogul), QStringLiteral("15 items"));
    DilBicimi::setDil(QStringLiteral("fr"));
    // Zero takes the singular template here, where the same count under English above took the
    // plural.
    EXPECT_EQ(SayiExtension::toAdetDil(0, QStringLiteral("_adet élève"), QStringLiteral("_adet élèves")),
              QStringLiteral("0 élève"));
    // Numerals and language are set by two separate calls. The count 12 then picks the second
    // template, y, and both of its digits are written in the Arabic-Indic row.
    DilBicimi::ayarla(SayiSistemi::doguArap, true);
    DilBicimi::setDil(QStringLiteral("ar"));
    EXPECT_EQ(SayiExtension::toAdetDil(12, QStringLiteral("x _adet"), QStringLiteral("y _adet")),
              QString::fromUtf16(u"y \u0661\u0662"));
    DilBicimi::ayarla(SayiSistemi::latin, false);
    DilBicimi::setDil(QString());
}

TEST(MetinTest, DigerYardimcilar)
{
    // The value is written as eight lower-case hex digits, highest first. The next line guards the
    // padding: without it 0x00000a0b would come out as #a0b.
    EXPECT_EQ(HexColor::toHex(0xff4c9602u), QStringLiteral("#ff4c9602"));
    EXPECT_EQ(HexColor::toHex(0x00000a0bu), QStringLiteral("#00000a0b"));
    const QList<AdDeger> liste{{"bir", 1}, {"iki", 2}, {"yine iki", 2}};
    // Two entries hold 2 and the first in list order wins. The result is an optional, so it may be
    // read directly only because 2 is known to be in the list; 3 below gives none.
    EXPECT_EQ(AdDeger::getFromDeger(liste, 2)->ad, QStringLiteral("iki"));
    EXPECT_FALSE(AdDeger::getFromDeger(liste, 3).has_value());

    QList<QString> l{"10-A", "9-B", "9-A"};
    // The comparison returns a signed number, as QString::compare does, not a bool. The order is
    // plain text order, so 10-A comes before 9-A because 1 sorts before 9. The false passed
    // further down turns the order round.
    ListeExtension::sirala(l, [](const QString& a, const QString& b) { return a.compare(b); });
    EXPECT_EQ(l, (QList<QString>{"10-A", "9-A", "9-B"}));
    ListeExtension::sirala(l, [](const QString& a, const QString& b) { return a.compare(b); }, false);
    EXPECT_EQ(l, (QList<QString>{"9-B", "9-A", "10-A"}));
}

} // namespace

// Names meet whatever language the interface is in and however a
// spreadsheet put them in capitals: the four i's are one letter, and every
// capital form meets its small one (final sigma, ß, a Greek capital with its
// marks apart).
TEST(MetinTest, AdKatlamaHerDildeAyni)
{
    using namespace StringExtension;
    // Each row is one name in four spellings. A new row needs all four, since a shorter one would
    // be filled up with null pointers.
    const char16_t* ayniAdlar[][4] = {
        {u"HALİL KILIÇ", u"Halil Kılıç", u"HALIL KILIÇ", u"halil kiliç"},
        {u"NIL ŞIMŞEK", u"Nil Şimşek", u"NİL ŞİMŞEK", u"nıl şımşek"},
        {u"İSMAIL", u"İsmail", u"ismail", u"I\u0307smail"},
        {u"ΝΊΚΟΣ ΠΑΠΑΔΌΠΟΥΛΟΣ", u"Νίκος Παπαδόπουλος", u"νίκοσ παπαδόπουλοσ", u"ΝΊΚΟΣ Παπαδόπουλος"},
        {u"STRASSE", u"Straße", u"strasse", u"STRAẞE"},
        {u"İZMİR", u"I\u0307ZMI\u0307R", u"i\u0307zmi\u0307r", u"ızmır"},
        // ΐ and ΰ: composed, a capital with its dialytika and a tonos after
        // it, and both fully apart.
        {u"Δ\u0390Α", u"Δ\u03AA\u0301Α", u"δ\u03B9\u0308\u0301α", u"Δ\u0399\u0308\u0301Α"},
        {u"Δ\u03B0Α", u"Δ\u03AB\u0301Α", u"δ\u03C5\u0308\u0301α", u"Δ\u03A5\u0308\u0301Α"},
    };
    // Turkish and Azerbaijani case rules treat i and ı as two letters, and folding must not follow
    // them: KILIÇ and kiliç have to meet under tr just as under en.
    for (const char* dil : {"en", "tr", "az_AZ", "de"}) {
        DilBicimi::setDil(QString::fromLatin1(dil));
        // Comparing each spelling with the first one is enough, because texts equal to the same
        // text are equal to each other.
        for (const auto& adlar : ayniAdlar)
            for (const char16_t* ad : adlar)
                EXPECT_EQ(adKatla(QString::fromUtf16(ad)).toStdString(),
                          adKatla(QString::fromUtf16(adlar[0])).toStdString())
                    << dil << " " << QString::fromUtf16(ad).toStdString();
    }
    DilBicimi::setDil(QString());
    // Only the i's meet: other letters and their marks stay apart.
    EXPECT_NE(adKatla(QStringLiteral("Öz")), adKatla(QStringLiteral("Oz")));
    EXPECT_NE(adKatla(QStringLiteral("Şen")), adKatla(QStringLiteral("Sen")));
    // The dot must be folded away entirely; a leftover U+0307 would keep İZMİR from meeting ızmır.
    EXPECT_FALSE(adKatla(QStringLiteral("İZMİR")).contains(QChar(0x0307)));
    EXPECT_NE(adKatla(QStringLiteral("Νίκος")), adKatla(QStringLiteral("Νικος"))) << "the tonos is a mark";
}
