/*
 * Builds key maps in memory, hands them to setDilFromJson and reads the result back through the
 * accessors of the two string tables, DilGenel and Dil. Both tables are single objects that keep
 * their texts from one test to the next, so a test that reads texts loads its own map first. The
 * key lists themselves are compared with fixture files, while the other tests cover the copy
 * rules, placeholder filling, letter case and numerals. The numeral tests also change the number
 * format in DilBicimi and have to set it back.
 */
#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include "foundation/util/DilBicimi.h"
#include "support/TestOrtam.h"

#include <gtest/gtest.h>

#include <QFile>

#include <QJsonValue>

namespace {

// A key map with every key of the table set to "<key>" except those listed.
template <typename Tablo>
DilHaritasi tamHarita()
{
    // Each text is the key itself, so a check can tell which key an accessor has read.
    DilHaritasi harita;
    for (const DilAnahtarBilgi& bilgi : Tablo::anahtarBilgileri())
        harita.ekle(QString::fromLatin1(bilgi.ad), QString::fromLatin1(bilgi.ad));
    return harita;
}

} // namespace

namespace {

// Expects one key per line and skips empty lines. A file that cannot be opened gives an empty
// list, which then fails the size checks of the caller.
QStringList anahtarListesi(const QString& fixture)
{
    QFile dosya(TestOrtam::fixture(fixture));
    if (!dosya.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(dosya.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Keeps the order of anahtarBilgileri(), because the lists are compared element by element and a
// moved key has to fail.
template <typename Tablo>
QStringList tablodakiAnahtarlar()
{
    QStringList adlar;
    for (const DilAnahtarBilgi& b : Tablo::anahtarBilgileri())
        adlar << QString::fromLatin1(b.ad);
    return adlar;
}

} // namespace

// The tables hold exactly the listed keys, in their copy order.
TEST(DilTablo, KeysAreExactlyTheListedOnes)
{
    const QStringList genel = anahtarListesi(QStringLiteral("languages/anahtarlar_genel.txt"));
    const QStringList uygulama = anahtarListesi(QStringLiteral("languages/anahtarlar_uygulama.txt"));
    // The sizes are asserted first, so a missing or shortened fixture stops the test before the
    // long lists are compared. A new key needs a line in the fixture and new numbers here and
    // below.
    ASSERT_EQ(genel.size(), 382);
    ASSERT_EQ(uygulama.size(), 116);
    EXPECT_EQ(tablodakiAnahtarlar<DilGenel>(), genel);
    EXPECT_EQ(tablodakiAnahtarlar<Dil>(), uygulama);
    EXPECT_EQ(DilGenel::anahtarSayisi, 382);
    EXPECT_EQ(Dil::anahtarSayisi, 116);
}

TEST(DilTablo, CopyRules)
{
    DilGenel& tablo = DilGenel::inst();
    DilHaritasi harita = tamHarita<DilGenel>();
    // Replaces the text tamHarita gave this key with a JSON null, which the copy treats like an
    // absent key. The unknown key added next is ignored without an error.
    harita.ekle(QStringLiteral("iptal"), QJsonValue(QJsonValue::Null));
    harita.ekle(QStringLiteral("baskaAnahtar"), QStringLiteral("x"));
    tablo.setDilFromJson(harita);
    EXPECT_EQ(tablo.tamam(), QStringLiteral("tamam"));
    EXPECT_EQ(tablo.iptal(), QStringLiteral("UNDEFINED"));

    // A number stops the copy: the keys before it are replaced, the rest stay.
    DilHaritasi bozuk;
    // In copy order ekle and sil come before guncelle, and tamam after it. So ekle becomes "Add",
    // sil is absent from this map and becomes UNDEFINED, and tamam keeps the text of the first
    // load although the map holds "OK".
    bozuk.ekle(QStringLiteral("ekle"), QStringLiteral("Add"));
    bozuk.ekle(QStringLiteral("guncelle"), 5);
    bozuk.ekle(QStringLiteral("tamam"), QStringLiteral("OK"));
    EXPECT_THROW(tablo.setDilFromJson(bozuk), DilHatasi);
    EXPECT_EQ(tablo.ekle(), QStringLiteral("Add"));
    EXPECT_EQ(tablo.sil(), QStringLiteral("UNDEFINED"));
    EXPECT_EQ(tablo.tamam(), QStringLiteral("tamam"));
}

namespace {

// Loads a shared table in which only the given keys have texts.
void genelYukle(std::initializer_list<std::pair<const char*, QString>> metinler)
{
    // Keys left out of the list read UNDEFINED after the load, so no text of an earlier test
    // shines through.
    DilHaritasi harita;
    for (const auto& [anahtar, metin] : metinler)
        harita.ekle(QString::fromLatin1(anahtar), metin);
    DilGenel::inst().setDilFromJson(harita);
}

} // namespace

TEST(DilSablon, SentenceStyleLowersTheInsertedItem)
{
    // The item is put into lower case and the first letter of the finished sentence is raised:
    // "PDF File" in "_item missing" gives "Pdf file missing".
    genelYukle({{"itemBulunamadi", "_item missing"}, {"itemBulunmuyor", "No _item"}});
    EXPECT_EQ(DilGenel::inst().itemBulunamadi("PDF File"), QStringLiteral("Pdf file missing"));
    EXPECT_EQ(DilGenel::inst().itemBulunmuyor("Excel"), QStringLiteral("No excel"));
    // The field itself is not changed by filling it.
    EXPECT_EQ(DilGenel::inst().itemBulunamadi(), QStringLiteral("_item missing"));
}

TEST(DilSablon, EveryWordStyleCollapsesBlanksOnly)
{
    // Words are split at blanks alone. A newline therefore does not start a new word, and "line"
    // stays in lower case, while a run of blanks shrinks to one, also at the two ends.
    genelYukle({{"itemSec", "select  the   _item"}, {"yeniItem", "new\nline _item"}, {"itemAd", " _item name "}});
    EXPECT_EQ(DilGenel::inst().itemSec("exam HALL"), QStringLiteral("Select The Exam Hall"));
    EXPECT_EQ(DilGenel::inst().yeniItem("x"), QStringLiteral("New\nline X"));
    EXPECT_EQ(DilGenel::inst().itemAd("hall"), QStringLiteral(" Hall Name "));
}

TEST(DilSablon, UndefinedTemplatesStillGetCapitalised)
{
    genelYukle({});
    EXPECT_EQ(DilGenel::inst().tamam(), QStringLiteral("UNDEFINED"));
    EXPECT_EQ(DilGenel::inst().itemSec("anything"), QStringLiteral("Undefined"));
    EXPECT_EQ(DilGenel::inst().itemSilindi("anything"), QStringLiteral("Undefined"));
    EXPECT_EQ(DilGenel::inst().enFazlaAdetKarakterOlabilir(5), QStringLiteral("UNDEFINED"));
}

TEST(DilSablon, CountIsFilledBeforeTheItem)
{
    // The order matters when the item itself contains "_adet": filling the item first would let
    // the count replace that part as well.
    genelYukle({{"adetItemSilinecek", "_adet _item will be deleted"},
                {"adetItemYeniListedeBulunmuyorSilmekIstermisiniz", "_item _item: _adet"},
                {"enFazlaAdetKarakterOlabilir", "At most _adet CHARACTERS"},
                {"itemEklendi", "Added"}});
    EXPECT_EQ(DilGenel::inst().adetItemSilinecek(12, "Students"), QStringLiteral("12 students will be deleted"));
    // An "_adet" inside the item stays as it is.
    EXPECT_EQ(DilGenel::inst().adetItemSilinecek(3, "_adet"), QStringLiteral("3 _adet will be deleted"));
    // Both "_item" tokens are filled, and only the first letter of the whole text is raised, hence
    // "Hall hall: 0".
    EXPECT_EQ(DilGenel::inst().adetItemYeniListedeBulunmuyorSilmekIstermisiniz(0, "Hall"),
              QStringLiteral("Hall hall: 0"));
    EXPECT_EQ(DilGenel::inst().enFazlaAdetKarakterOlabilir(40), QStringLiteral("At most 40 CHARACTERS"));
    // A template without its token answers the capitalised text alone.
    EXPECT_EQ(DilGenel::inst().itemEklendi("x"), QStringLiteral("Added"));
}

TEST(DilSablon, AppTableCountsKeepTheirCase)
{
    DilHaritasi harita;
    harita.ekle("adetOgrenciCaprazGeldi", QStringLiteral("_adet Students DIAGONALLY"));
    harita.ekle("salon", QStringLiteral("Hall"));
    Dil::inst().setDilFromJson(harita);
    EXPECT_EQ(Dil::inst().adetOgrenciCaprazGeldi(0), QStringLiteral("0 Students DIAGONALLY"));
    EXPECT_EQ(Dil::inst().adetOgrenciYanyanaGeldi(4), QStringLiteral("UNDEFINED"));
    EXPECT_EQ(Dil::inst().salon(), QStringLiteral("Hall"));
}

TEST(DilSablon, CountsUseTheNumeralsInUse)
{
    genelYukle({{"adetItemSilinecek", "_adet _item"}});
    // The text is taken while the Arabic digits are set, and the Latin ones are put back before
    // the first check, so later tests do not inherit the setting.
    DilBicimi::ayarla(SayiSistemi::doguArap, true);
    const QString arapca = DilGenel::inst().adetItemSilinecek(12, "x");
    DilBicimi::ayarla(SayiSistemi::latin, false);
    EXPECT_EQ(arapca, QString::fromUtf16(u"\u0661\u0662 x"));
    // The same loaded template now gives Latin digits: the numerals are chosen at each call, not
    // when the table is loaded.
    EXPECT_EQ(DilGenel::inst().adetItemSilinecek(12, "x"), QStringLiteral("12 x"));
}

// A count of zero is written too, as the zero of the digits in use.
TEST(DilSablon, AppTableCountOfZeroUsesTheNumeralsInUse)
{
    DilHaritasi harita;
    harita.ekle("adetOgrenciCaprazGeldi", QStringLiteral("Diagonally: _adet"));
    Dil::inst().setDilFromJson(harita);
    DilBicimi::ayarla(SayiSistemi::doguArap, true);
    const QString arapca = Dil::inst().adetOgrenciCaprazGeldi(0);
    DilBicimi::ayarla(SayiSistemi::latin, false);
    EXPECT_EQ(arapca, QString::fromUtf16(u"Diagonally: \u0660"));
    EXPECT_EQ(Dil::inst().adetOgrenciCaprazGeldi(0), QStringLiteral("Diagonally: 0"));
}
