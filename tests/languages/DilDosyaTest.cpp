/*
 * Checks the delivered JSON language files for the shared table (genel) and the application table
 * (uygulama). Files are loaded by language code and table type into an ordered map, and most tests
 * inspect the raw texts there: the key set, tokens, spelling and choice of words. The test of
 * filled templates goes one step further and loads the maps into the DilGenel and Dil singletons,
 * whose methods then build the sentences. Those singletons hold one language at a time, so both
 * must be loaded before each sentence is made.
 */
#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/StringExtension.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <vector>

namespace {

// Names one delivered file by its table and its language code. It is the parameter of the key test
// below.
struct TabloDosyasi
{
    DilType tur;
    const char* dil;
};

// Builds the readable suffix of a parameterized test, for example "genel_en". GoogleTest accepts
// only letters, digits and underscores there, so a code such as zh-Hans could not be passed
// through unchanged.
std::string ad(const TabloDosyasi& d)
{
    return std::string(d.tur == DilType::genel ? "genel_" : "uygulama_") + d.dil;
}

// Copies a table's key descriptions into a QList, so the caller can choose between the two tables
// in one conditional expression and go on with a single type.
template <typename Tablo>
QList<DilAnahtarBilgi> bilgiler()
{
    const auto& b = Tablo::anahtarBilgileri();
    return QList<DilAnahtarBilgi>(b.begin(), b.end());
}

// Every text of the English and Turkish tables we write, with where it stands.
void ingilizceVeTurkceMetinler(const std::function<void(const char* dil, const QString& anahtar, const QString& metin)>& bak)
{
    // Visits four tables in turn: en genel, en uygulama, tr genel, tr uygulama.
    for (const char* dil : {"en", "tr"}) {
        for (const DilType tur : {DilType::genel, DilType::uygulama}) {
            const std::optional<DilHaritasi> h = DilBase::getDosyaIcerik(QString::fromLatin1(dil), tur);
            // A fatal assertion only leaves this helper, which is why the helper must return void.
            // The remaining tables are then not visited, but the calling test carries on after the
            // call.
            ASSERT_TRUE(h.has_value()) << dil;
            for (const QString& anahtar : h->anahtarlar())
                bak(dil, anahtar, h->value(anahtar).toString());
        }
    }
}

} // namespace

class DagitilanDilDosyasi : public ::testing::TestWithParam<TabloDosyasi>
{
};

// The delivered English and Turkish files hold exactly the table's keys, each
// with a text; templates carry their tokens and no other text does.
TEST_P(DagitilanDilDosyasi, HoldsEveryKeyWithAText)
{
    const TabloDosyasi d = GetParam();
    // The file is also opened directly, because a byte-order mark can only be judged on the raw
    // bytes and not on the parsed map.
    const QString yol = Yapilandirma::varlik(DilBase::varlikKlasoru(d.tur) + QString::fromLatin1(d.dil) + ".json");
    QFile dosya(yol);
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly)) << yol.toStdString();
    const QByteArray bayt = dosya.readAll();
    EXPECT_FALSE(bayt.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";

    const std::optional<DilHaritasi> harita = DilBase::getDosyaIcerik(QString::fromLatin1(d.dil), d.tur);
    ASSERT_TRUE(harita.has_value());

    // The key list comes from the class and not from the file, so a key forgotten in the JSON is
    // noticed.
    const QList<DilAnahtarBilgi> anahtarlar = d.tur == DilType::genel ? bilgiler<DilGenel>() : bilgiler<Dil>();
    QSet<QString> tablodakiler;
    for (const DilAnahtarBilgi& b : anahtarlar) {
        const QString anahtar = QString::fromLatin1(b.ad);
        // Collected for the opposite check after the loop, which looks for keys in the file that
        // the table does not know.
        tablodakiler.insert(anahtar);
        SCOPED_TRACE(b.ad);
        const QJsonValue deger = harita->value(anahtar);
        // A missing key gives an undefined value and a number or object gives another type, so
        // both stop here. The stop ends the test for this file, and later keys are not examined
        // until this one is put right.
        ASSERT_TRUE(deger.isString());
        const QString metin = deger.toString();
        EXPECT_FALSE(metin.trimmed().isEmpty());
        EXPECT_NE(metin, QStringLiteral("UNDEFINED"));
        // Comparing with the flag works both ways: a template without its token fails, and so does
        // a plain text that contains one by accident.
        EXPECT_EQ(metin.contains(QStringLiteral("_item")), b.isItem);
        // The confirmation dialog fills this plain key's count itself.
        const bool adetli = b.isAdet || anahtar == u"adetKezDahaOnaylamalisiniz";
        EXPECT_EQ(metin.contains(QStringLiteral("_adet")), adetli);
        // Filling a template re-capitalises it; a delivered text is written
        // so that this changes nothing but the inserted words.
        if (b.stil == HarfStili::cumle) {
            // The sentence rule applied to the delivered text must give the same text back. A
            // capital that the rule would add or remove has to be written that way in the file
            // already.
            EXPECT_EQ(StringExtension::cumleninIlkHarfiniBuyut(metin), metin);
        }
        if (b.stil == HarfStili::kelime) {
            EXPECT_EQ(StringExtension::kelimelerinIlkHarfiniBuyut(metin), metin);
        }
    }
    for (const QString& anahtar : harita->anahtarlar())
        EXPECT_TRUE(tablodakiler.contains(anahtar)) << "key not in the table: " << anahtar.toStdString();
    // With both directions checked above, the sizes can still differ if the table lists a key
    // twice: the set swallows the repeat, but the list counts it.
    EXPECT_EQ(harita->size(), anahtarlar.size());
}

// The prefix makes these tests run as Files/DagitilanDilDosyasi, which keeps them apart from the
// plain tests below that use the same suite name. A new delivered language has to be added here by
// hand to be checked.
INSTANTIATE_TEST_SUITE_P(Files, DagitilanDilDosyasi,
                         ::testing::Values(TabloDosyasi{DilType::genel, "en"}, TabloDosyasi{DilType::genel, "tr"},
                                           TabloDosyasi{DilType::uygulama, "en"}, TabloDosyasi{DilType::uygulama, "tr"}),
                         [](const auto& info) { return ad(info.param); });

// Turkish is written with its own letters, not their ASCII stand-ins.
TEST(DagitilanDilDosyasi, TurkishUsesTurkishLetters)
{
    const std::optional<DilHaritasi> genel = DilBase::getDosyaIcerik(QStringLiteral("tr"), DilType::genel);
    const std::optional<DilHaritasi> uygulama = DilBase::getDosyaIcerik(QStringLiteral("tr"), DilType::uygulama);
    // Both maps are needed below, and neither optional may be dereferenced while empty.
    ASSERT_TRUE(genel && uygulama);
    // Keys are plain ASCII while the texts carry the Turkish letters. These samples cover the
    // dotted capital İ and the dotless ı, which are easily lost in case conversion.
    EXPECT_EQ(genel->value("iptal").toString(), QStringLiteral("İptal"));
    EXPECT_EQ(genel->value("uyari").toString(), QStringLiteral("Uyarı"));
    EXPECT_EQ(genel->value("carsamba").toString(), QStringLiteral("Çarşamba"));
    EXPECT_EQ(uygulama->value("ogrenci").toString(), QStringLiteral("Öğrenci"));
    EXPECT_EQ(uygulama->value("sube").toString(), QStringLiteral("Şube"));

    // Words that lose their letters when typed without them.
    const QStringList asciiYazimlar{"ogrenci", "ogretmen", "Ogrenci", "Ogretmen", "sinif ", "Sinif ", " icin", "degil",
                                    "secin", "Secin", "guncel", "Guncel", "sayi ", "Sayi ", "kagit", "yukle"};
    // Pointers to the loaded maps let one loop cover both tables without copying them.
    for (const DilHaritasi* h : {&*genel, &*uygulama}) {
        for (const QString& anahtar : h->anahtarlar()) {
            const QString metin = h->value(anahtar).toString();
            // The search is a case-sensitive substring match, so capitalised forms are listed
            // separately. A blank in an entry ties it to a word edge: "sinif " is found only where
            // the word ends there, and " icin" only where it begins.
            for (const QString& ascii : asciiYazimlar)
                EXPECT_FALSE(metin.contains(ascii)) << anahtar.toStdString() << ": " << metin.toStdString();
        }
    }
}

// The delivered templates read as whole sentences once filled and
// re-capitalised, with the record names of the app table as items.
TEST(DagitilanDilDosyasi, FilledTemplatesReadWell)
{
    // One sentence to build: the language to load, the call that builds it and the exact result.
    struct Durum
    {
        const char* dil;
        // Both tables are passed as const, so the generic lambdas in the list can call only const
        // methods.
        std::function<QString(const DilGenel&, const Dil&)> doldur;
        QString beklenen;
    };
    // The same item name must fit its place in the sentence: plan gives "The plan will be deleted"
    // in English and "Plan silinecek" at the start in Turkish. Title templates capitalise every
    // word, as in "Add Teacher". With toAdetDil the number picks the form: 1 gives "1 course" and
    // 2 gives "2 courses". Turkish nouns stay singular after a number, so 2 gives "2 ders" there
    // although a plural template is passed as well.
    const std::vector<Durum> durumlar = {
        {"en", [](auto& g, auto& d) { return g.itemSilinecek(d.plan()); }, "The plan will be deleted"},
        {"tr", [](auto& g, auto& d) { return g.itemSilinecek(d.plan()); }, "Plan silinecek"},
        {"en", [](auto& g, auto& d) { return g.adetItemSilinecek(12, d.ogrenci()); }, "12 student records will be deleted"},
        {"tr", [](auto& g, auto& d) { return g.adetItemSilinecek(12, d.ogrenci()); }, "12 öğrenci silinecek"},
        {"en", [](auto& g, auto& d) { return g.itemBulunmuyor(d.salon()); }, "There is no hall."},
        {"tr", [](auto& g, auto& d) { return g.itemBulunmuyor(d.salon()); }, "Salon bulunmuyor."},
        {"en", [](auto& g, auto& d) { return g.itemEkle(d.ogretmen()); }, "Add Teacher"},
        {"tr", [](auto& g, auto& d) { return g.itemEkle(d.ogretmen()); }, "Öğretmen Ekle"},
        {"en", [](auto& g, auto& d) { return g.yeniItem(d.ders()); }, "New Course"},
        {"tr", [](auto& g, auto& d) { return g.yeniItem(d.ders()); }, "Yeni Ders"},
        {"en", [](auto& g, auto&) { return g.itemBilgileri(g.hesap()); }, "Account Details"},
        {"tr", [](auto& g, auto&) { return g.itemBilgileri(g.hesap()); }, "Hesap Bilgileri"},
        {"tr", [](auto& g, auto& d) { return g.itemIslemleri(d.plan()); }, "Plan İşlemleri"},
        {"en", [](auto& g, auto&) { return g.itemSecmediniz(g.resim()); }, "No picture selected."},
        {"tr", [](auto& g, auto&) { return g.itemSecmediniz(g.resim()); }, "Resim seçmediniz."},
        {"en", [](auto& g, auto&) { return g.itemKullanmayin(QStringLiteral("/")); }, "Do not use \"/\"."},
        {"tr", [](auto& g, auto&) { return g.itemKullanmayin(QStringLiteral("/")); }, "\"/\" kullanmayın."},
        {"en", [](auto& g, auto& d) { return g.adetItemYeniListedeBulunmuyorSilmekIstermisiniz(1, d.ogrenci()); },
         "Delete 1 student record that is not in the new list?"},
        {"en", [](auto& g, auto& d) { return g.adetItemYeniListedeBulunmuyorSilmekIstermisinizCogul(3, d.ogrenci()); },
         "Delete the 3 student records that are not in the new list?"},
        {"en", [](auto&, auto& d) { return SayiExtension::toAdetDil(1, d.adetDers(), d.adetDersCogul()); }, "1 course"},
        {"en", [](auto&, auto& d) { return SayiExtension::toAdetDil(2, d.adetDers(), d.adetDersCogul()); }, "2 courses"},
        {"tr", [](auto&, auto& d) { return SayiExtension::toAdetDil(2, d.adetDers(), d.adetDersCogul()); }, "2 ders"},
        {"en", [](auto&, auto& d) { return SayiExtension::toAdetDil(1, d.adetSalon(), d.adetSalonCogul()); }, "1 hall"},
        {"en", [](auto&, auto& d) { return SayiExtension::toAdetDil(2, d.adetSalon(), d.adetSalonCogul()); }, "2 halls"},
        {"tr", [](auto&, auto& d) { return SayiExtension::toAdetDil(2, d.adetSalon(), d.adetSalonCogul()); }, "2 salon"},
        {"en", [](auto&, auto& d) { return SayiExtension::toAdetDil(1, d.adetSube(), d.adetSubeCogul()); }, "1 class"},
        {"en", [](auto&, auto& d) { return SayiExtension::toAdetDil(3, d.adetSube(), d.adetSubeCogul()); }, "3 classes"},
        {"tr", [](auto&, auto& d) { return SayiExtension::toAdetDil(3, d.adetSube(), d.adetSubeCogul()); }, "3 şube"},
        {"en", [](auto& g, auto&) { return g.adetSecili(1); }, "1 selected"},
        {"tr", [](auto& g, auto&) { return g.adetSecili(12); }, "12 seçili"},
        {"en", [](auto& g, auto& d) { return g.aramayaUyanItemYok(d.ogrenci()); }, "No student matches the search."},
        {"tr", [](auto& g, auto& d) { return g.aramayaUyanItemYok(d.ogrenci()); }, "Aramayla eşleşen öğrenci yok."},
        {"tr", [](auto& g, auto& d) { return g.aramayaUyanItemYok(d.ogretmen()); }, "Aramayla eşleşen öğretmen yok."},
        {"tr", [](auto& g, auto& d) { return g.adetItemYeniListedeBulunmuyorSilmekIstermisiniz(3, d.ogrenci()); },
         "3 öğrenci yeni listede bulunmuyor, silinsin mi?"},
        {"en", [](auto& g, auto&) { return g.enFazlaAdetKarakterOlabilir(20); }, "It can be at most 20 characters long."},
        {"tr", [](auto&, auto& d) { return d.adetOgrenciCaprazGeldi(2); }, "2 öğrenci çapraz geldi."},
    };
    for (const Durum& d : durumlar) {
        const QString kod = QString::fromLatin1(d.dil);
        // The rows alternate between languages, so each one loads its own files instead of relying
        // on what the row before left behind.
        const std::optional<DilHaritasi> genel = DilBase::getDosyaIcerik(kod, DilType::genel);
        const std::optional<DilHaritasi> uygulama = DilBase::getDosyaIcerik(kod, DilType::uygulama);
        ASSERT_TRUE(genel && uygulama);
        // Loading must come before the call to doldur, which reads its templates and item names
        // from these singletons. They are not restored afterwards: the last row leaves Turkish
        // loaded for whatever runs next in the same process.
        DilGenel::inst().setDilFromJson(*genel);
        Dil::inst().setDilFromJson(*uygulama);
        // A wrong sentence does not stop the loop, so one run reports every row that differs.
        EXPECT_EQ(d.doldur(DilGenel::inst(), Dil::inst()), d.beklenen) << d.dil;
    }
}

// A count is written in the form its number takes, never as "record(s)":
// the code picks the singular or the plural template.
TEST(DagitilanDilDosyasi, CountsAreNotWrittenWordByWord)
{
    // The English form needs a word character right before it: "record(s)" matches, but "(s)"
    // after a blank does not. The Turkish endings (lar) and (ler) are matched anywhere.
    static const QRegularExpression kelimeKelime(QStringLiteral("\\w\\(s\\)|\\(lar\\)|\\(ler\\)"));
    ingilizceVeTurkceMetinler([&](const char* dil, const QString& anahtar, const QString& metin) {
        EXPECT_FALSE(metin.contains(kelimeKelime)) << dil << " " << anahtar.toStdString() << ": " << metin.toStdString();
    });
}

// The program runs on a desktop: its texts speak of clicking and dragging.
TEST(DagitilanDilDosyasi, TextsSpeakToADesktopUser)
{
    // Entries are matched as case-sensitive substrings. The blank in "tap " keeps a word such as
    // "tape" from matching, while "dokun" without one also catches longer forms such as "dokunun".
    const QStringList telefonSozleri{"tap ", "Tap ", "swipe", "Swipe", "gallery", "press and hold", "Press and hold",
                                     "dokun", "Dokun", "galeri", "Galeri", "uzun bas", "sola kaydır"};
    ingilizceVeTurkceMetinler([&](const char* dil, const QString& anahtar, const QString& metin) {
        // Every word is looked for in both languages, so an English phrase left in a Turkish text
        // is reported too.
        for (const QString& soz : telefonSozleri)
            EXPECT_FALSE(metin.contains(soz)) << dil << " " << anahtar.toStdString() << ": " << metin.toStdString();
    });
    // A serial-number column heading, not a desk.
    EXPECT_EQ(DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::genel)->value("sira").toString(), QStringLiteral("No."));
    EXPECT_EQ(DilBase::getDosyaIcerik(QStringLiteral("tr"), DilType::genel)->value("sira").toString(), QStringLiteral("Sıra No"));
}

// Without a saved choice only the system language subtag is used, so Chinese
// and Serbian systems read zh and sr: those files must be the ones of the
// script each language defaults to, word for word.
TEST(DagitilanDilDosyasi, BareChineseAndSerbianReadTheirDefaultScript)
{
    // Pairs of a bare code and the code with its script. Whoever edits one file of a pair must
    // make the same edit in the other, or this test fails.
    const struct { const char* dil; const char* yaziyla; } ciftler[] = {{"zh", "zh-Hans"}, {"sr", "sr-Cyrl"}};
    for (const auto& c : ciftler) {
        for (const DilType tur : {DilType::genel, DilType::uygulama}) {
            SCOPED_TRACE(std::string(c.dil) + (tur == DilType::genel ? " genel" : " uygulama"));
            const std::optional<DilHaritasi> yalin = DilBase::getDosyaIcerik(QString::fromLatin1(c.dil), tur);
            const std::optional<DilHaritasi> yazili = DilBase::getDosyaIcerik(QString::fromLatin1(c.yaziyla), tur);
            ASSERT_TRUE(yalin.has_value());
            ASSERT_TRUE(yazili.has_value());
            // The keys are listed in file order, so this also requires the same order in both
            // files. With equal lists, going through one of them is enough to compare all values.
            EXPECT_EQ(yalin->anahtarlar(), yazili->anahtarlar());
            for (const QString& anahtar : yazili->anahtarlar())
                EXPECT_EQ(yalin->value(anahtar), yazili->value(anahtar)) << anahtar.toStdString();
        }
    }
}
