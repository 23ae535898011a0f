/*
 * Checks the report settings and the document data made from them, including which font bytes go
 * along. RaporAyar reads and writes numbered keys in settings group 7, getDokumanData gathers the
 * current values into one record, and FontServis supplies the stored font or the built-in one. The
 * settings, font store, log and text direction are reached through shared instances or static
 * calls, so a new RaporAyar sees what an earlier one wrote. Tests therefore set up the shared
 * state first and read afterwards.
 */
#include "support/AyarTestOrtam.h"
#include "RaporTestAraclari.h"
#include "ToastKaydedici.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/util/DilBicimi.h"
#include "languages/DilGenel.h"
#include "reports/fonts/FontServis.h"
#include "reports/settings/RaporAyar.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

class RaporAyarTest : public AyarTestOrtam
{
protected:
    // Writes straight to the settings store in group 7, past the RaporAyar setters, so a test can
    // store values a bool setter cannot express.
    void ham(int anahtar, qint64 deger) { GenelAyar::inst().ayarServis().setDeger(anahtar, deger, 7); }

    // Joins each log record's place and message as "place: message", the form the log check below
    // searches for.
    QStringList loglar() const
    {
        QStringList satirlar;
        for (const auto& kayit : GenelKutuServis::inst().log.degerler())
            satirlar << kayit->konum + ": " + kayit->mesaj;
        return satirlar;
    }
};

// Reads the font from the asset path itself, which gives an expected value that does not pass
// through getByteData.
QByteArray dahiliFont()
{
    QFile f(Yapilandirma::varlik(FontServis::dahiliFontVarligi()));
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and would not
    // compile in a function that returns bytes.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

TEST_F(RaporAyarTest, VarsayilanlarVeAnahtarlar)
{
    RaporAyar a;
    EXPECT_EQ(a.ayarGrupId(), 7);
    // Ties each stored key to its accessor pair. Keys are what saved settings are found by, so
    // renumbering one would make an existing value turn up under another setting.
    struct Bayrak { int anahtar; bool varsayilan; std::function<bool()> oku; std::function<void(bool)> yaz; };
    // The gaps in the keys, such as 13 to 16, are the numeric settings in the second table;
    // together the two tables cover 1 to 29 once each.
    const QList<Bayrak> bayraklar = {
        {1, true, [&] { return a.isOturmaPlaniOgretmen(); }, [&](bool d) { a.setIsOturmaPlaniOgretmen(d); }},
        {2, true, [&] { return a.isOturmaPlaniOgrenci(); }, [&](bool d) { a.setIsOturmaPlaniOgrenci(d); }},
        {3, true, [&] { return a.isOgretmenGorevListesi(); }, [&](bool d) { a.setIsOgretmenGorevListesi(d); }},
        {4, true, [&] { return a.isOgrenciSalonlari(); }, [&](bool d) { a.setIsOgrenciSalonlari(d); }},
        {5, true, [&] { return a.isSalonYoklama(); }, [&](bool d) { a.setIsSalonYoklama(d); }},
        {6, true, [&] { return a.isIstatistik(); }, [&](bool d) { a.setIsIstatistik(d); }},
        {7, false, [&] { return a.isZip(); }, [&](bool d) { a.setIsZip(d); }},
        {8, true, [&] { return a.isOgrenciNo(); }, [&](bool d) { a.setIsOgrenciNo(d); }},
        {9, true, [&] { return a.isAdSoyad(); }, [&](bool d) { a.setIsAdSoyad(d); }},
        {10, true, [&] { return a.isSinif(); }, [&](bool d) { a.setIsSinif(d); }},
        {11, false, [&] { return a.isResim(); }, [&](bool d) { a.setIsResim(d); }},
        {12, false, [&] { return a.isDers(); }, [&](bool d) { a.setIsDers(d); }},
        {17, true, [&] { return a.isDerseGoreRenklendir(); }, [&](bool d) { a.setIsDerseGoreRenklendir(d); }},
        {18, false, [&] { return a.isKutucuklariHizala(); }, [&](bool d) { a.setIsKutucuklariHizala(d); }},
        {19, false, [&] { return a.isSiraNumarasi(); }, [&](bool d) { a.setIsSiraNumarasi(d); }},
        {20, false, [&] { return a.isSinavKagitlari(); }, [&](bool d) { a.setIsSinavKagitlari(d); }},
        {21, false, [&] { return a.isAltBilgi(); }, [&](bool d) { a.setIsAltBilgi(d); }},
        {23, true, [&] { return a.isSinavKagidiFotograf(); }, [&](bool d) { a.setIsSinavKagidiFotograf(d); }},
        {26, true, [&] { return a.isSinavKagidiSayfaNumarasi(); }, [&](bool d) { a.setIsSinavKagidiSayfaNumarasi(d); }},
        {28, false, [&] { return a.isSinavKagidiSalonAdi(); }, [&](bool d) { a.setIsSinavKagidiSalonAdi(d); }},
        {29, false, [&] { return a.isOptikFormDosyasi(); }, [&](bool d) { a.setIsOptikFormDosyasi(d); }},
    };
    for (const auto& b : bayraklar) {
        EXPECT_EQ(b.oku(), b.varsayilan) << b.anahtar;
        // Must come before the first write: it shows that reading a default does not store it.
        EXPECT_EQ(GenelAyar::inst().ayarServis().getAyar(b.anahtar, 7), nullptr) << "nothing written before a change";
        // The opposite of the default is written, since writing the default itself would look the
        // same as a setter that does nothing.
        b.yaz(!b.varsayilan);
        EXPECT_EQ(b.oku(), !b.varsayilan) << b.anahtar;
        // Only the stored value 1 reads as on.
        ham(b.anahtar, 2);
        // For a flag that is on by default, such as key 1, this also shows that an odd stored
        // value reads as off and does not fall back to the default.
        EXPECT_FALSE(b.oku()) << b.anahtar;
        ham(b.anahtar, 1);
        // The value went in by key and comes out through the accessor, so a getter bound to the
        // wrong key fails here.
        EXPECT_TRUE(b.oku()) << b.anahtar;
    }
    struct Sayi { int anahtar; qint64 varsayilan; std::function<qint64()> oku; std::function<void(qint64)> yaz; };
    const QList<Sayi> sayilar = {
        {13, 0, [&] { return a.dokumanYonType(); }, [&](qint64 d) { a.setDokumanYonType(d); }},
        {14, 1, [&] { return a.marginType(); }, [&](qint64 d) { a.setMarginType(d); }},
        {15, 0, [&] { return a.dokumanTemaType(); }, [&](qint64 d) { a.setDokumanTemaType(d); }},
        {16, 0, [&] { return a.fontSizeType(); }, [&](qint64 d) { a.setFontSizeType(d); }},
        {22, 0, [&] { return a.sinavKagidiSiralamaType(); }, [&](qint64 d) { a.setSinavKagidiSiralamaType(d); }},
        {24, 3, [&] { return a.sinavKagidiGoruntuKalitesi(); }, [&](qint64 d) { a.setSinavKagidiGoruntuKalitesi(d); }},
        {25, 1, [&] { return a.sinavKagidiMarginType(); }, [&](qint64 d) { a.setSinavKagidiMarginType(d); }},
        {27, 0, [&] { return a.fontSizeTypeSinavKagidi(); }, [&](qint64 d) { a.setFontSizeTypeSinavKagidi(d); }},
    };
    for (const auto& s : sayilar) {
        EXPECT_EQ(s.oku(), s.varsayilan) << s.anahtar;
        // 42 is far from every default and comes back unchanged, so these settings are not clamped
        // to a range on the way in or out.
        s.yaz(42);
        EXPECT_EQ(s.oku(), 42) << s.anahtar;
        // std::get throws if the store holds another type, so this checks the stored type as well
        // as the number.
        EXPECT_EQ(std::get<qint64>(GenelAyar::inst().ayarServis().getAyar(s.anahtar, 7)->deger), 42);
    }
}

TEST_F(RaporAyarTest, DokumanDataAyarlardanVeDahiliFonttan)
{
    RaporAyar a;
    DokumanData d = a.getDokumanData();
    // Theme type 0 gives the koyuTema value; the other numbers are passed on as they are stored.
    EXPECT_EQ(d.dokumanTema, TemaSabitleri::koyuTema());
    EXPECT_EQ(d.dokumanYonType, 0);
    EXPECT_EQ(d.marginType, 1);
    EXPECT_EQ(d.fontSizeType, 0);
    EXPECT_FALSE(d.tablolar.has_value());
    ASSERT_TRUE(d.fontData.has_value());
    EXPECT_EQ(*d.fontData, dahiliFont());
    // With no stored font record, getFont gives null while the record still carries the built-in
    // bytes.
    EXPECT_EQ(FontServis::inst().getFont(), nullptr);

    a.setDokumanTemaType(5);
    a.setDokumanYonType(2);
    a.setMarginType(7);
    a.setFontSizeType(9);
    // The data has to be asked for again, as the values are gathered at the call. Type 5 now
    // selects acikTema, and 2, 7 and 9 arrive unchanged.
    d = a.getDokumanData();
    EXPECT_EQ(d.dokumanTema, TemaSabitleri::acikTema());
    EXPECT_EQ(d.dokumanYonType, 2);
    EXPECT_EQ(d.marginType, 7);
    EXPECT_EQ(d.fontSizeType, 9);
}

// The built-in report font is the Roboto regular TrueType file, as fontconfig reads it.
TEST_F(RaporAyarTest, DahiliFontRobotoRegularTrueType)
{
    const auto baytlar = FontServis::inst().getByteData();
    ASSERT_TRUE(baytlar.has_value());
    // fc-scan works on a file, so the bytes are written out first; the tool must be installed
    // where the tests run.
    const QString yol = RaporTestAraclari::dosyaYaz("dahili_font.ttf", *baytlar);
    const auto sonuc = RaporTestAraclari::calistir("fc-scan", {"--format", "%{family}|%{style}|%{fontformat}", yol});
    // The format string has no line break, so the output can be compared whole.
    EXPECT_EQ(QString::fromUtf8(sonuc.cikti), "Roboto|Regular|TrueType");
}

TEST_F(RaporAyarTest, KayitliFontIlkKayitKullanilir)
{
    auto& kutu = GenelKutuServis::inst().raporFont;
    // The bytes are plain words and not a font: they are only handed on here, so any distinct
    // content will do.
    kutu.ekle(std::make_shared<RaporFont>("Noto Sans JP", QByteArray("birinci")));
    kutu.ekle(std::make_shared<RaporFont>("Other", QByteArray("ikinci")));
    ASSERT_NE(FontServis::inst().getFont(), nullptr);
    EXPECT_EQ(FontServis::inst().getFont()->aile, "Noto Sans JP");
    // The first record added wins, and the built-in font is not used once a record exists.
    EXPECT_EQ(FontServis::inst().getByteData(), QByteArray("birinci"));
    EXPECT_EQ(RaporAyar().getDokumanData().fontData, QByteArray("birinci"));
}

TEST_F(RaporAyarTest, BaytsizKayitHataToastVeLog)
{
    // The recorder has to exist before the font is asked for, or the toast would go unrecorded.
    ToastKaydedici sunucu;
    DilGenel::inst().diliYukle(DilAyar("en"));
    GenelKutuServis::inst().raporFont.ekle(std::make_shared<RaporFont>("Bozuk"));
    // A record without bytes gives no value at all; it does not fall back to the built-in font.
    EXPECT_EQ(FontServis::inst().getByteData(), std::nullopt);
    // Counted right after the single getByteData call, before getDokumanData is used further down.
    ASSERT_EQ(sunucu.toastlar.size(), 1);
    EXPECT_EQ(sunucu.toastlar[0].ikon, ToastTuru::hata);
    // A table text; the store's own English stays in the log.
    EXPECT_EQ(sunucu.toastlar[0].mesaj, DilGenel::inst().islemBeklenmedikHatayaTakildi());
    EXPECT_TRUE(loglar().join('\n').contains("FontServis: The stored report font Bozuk has no font file."))
        << loglar().join('\n').toStdString();
    // The document is made without font bytes.
    EXPECT_FALSE(RaporAyar().getDokumanData().fontData.has_value());
}

TEST_F(RaporAyarTest, DokumanDataSayfaKelimesiVeYon)
{
    DilGenel::inst().diliYukle(DilAyar("en"));
    // The record carries the shared table's page word and the direction in
    // force when it is made; the worker that writes from it has neither.
    for (bool rtl : {false, true}) {
        // The direction is set before the record is made, because the record keeps the value it
        // finds at that moment.
        DilBicimi::ayarla(SayiSistemi::latin, rtl);
        const DokumanData d = RaporAyar().getDokumanData();
        EXPECT_EQ(d.sayfaKelimesi, "Page");
        EXPECT_EQ(d.isRtl, rtl);
    }
    // The direction is process-wide, so it is put back to left-to-right for the tests that run
    // after this one.
    DilBicimi::ayarla(SayiSistemi::latin, false);
}
