/*
 * Lays out tables, boxes and paragraphs, lets PdfAkis spread them over pages, writes the PDF and
 * inspects it with external PDF tools. Each element's yerlestir turns it into a layout for a given
 * width, ekle appends that layout to the flow, and sayfalar hands over the finished pages, which
 * must be stored in the document before it is written. The last test skips the flow and puts a
 * drawing command straight on a page.
 */
#include "RaporFontu.h"
#include "RaporTestAraclari.h"

#include "reports/documents/pdf/PdfAkis.h"
#include "reports/documents/pdf/PdfYazi.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct Kurulum
{
    PdfBelge belge;
    PdfOrtam ortam;
    QRectF alan;
};

// Sizes are A4 in points, with the sides swapped for landscape. The area keeps 36 points free on
// each side, so a portrait page leaves 595.2756 - 72 = 523.2756 points of width. Layout and
// document get the same font family.
Kurulum kur(bool yatay = false, bool rtl = false)
{
    Kurulum k;
    k.belge.yatay = yatay;
    k.belge.sayfaBoyutu = yatay ? QSizeF(841.8898, 595.2756) : QSizeF(595.2756, 841.8898);
    k.belge.fontAilesi = PdfYazi::fontYukle(raporFontu());
    k.ortam = {k.belge.fontAilesi, rtl};
    k.alan = QRectF(QPointF(36, 36), k.belge.sayfaBoyutu - QSizeF(72, 72));
    return k;
}

// When writing fails, the failure is recorded and an empty file is stored, so the caller still
// gets a path and its own checks fail on that file.
QString yaz(const PdfBelge& belge, const QString& ad)
{
    const auto baytlar = belge.yaz();
    EXPECT_TRUE(baytlar.has_value());
    return RaporTestAraclari::dosyaYaz(ad, baytlar.value_or(QByteArray()));
}

} // namespace

TEST(PdfAkis, TabloBasligiHerSayfadaTekrarlanirSayfaSiniriYok)
{
    Kurulum k = kur();
    ASSERT_FALSE(k.belge.fontAilesi.isEmpty());
    QList<QStringList> satirlar{{"Numara", "Ad Soyad", "Sinif"}};
    for (int i = 1; i <= 1200; ++i)
        satirlar << QStringList{QString::number(i), QStringLiteral("Ogrenci %1").arg(i), "9A"};
    PdfTablo tablo(satirlar, {}, PdfTablo::Stil{}, {});
    PdfAkis akis(k.alan);
    akis.ekle(tablo.yerlestir(k.alan.width(), k.ortam));
    k.belge.sayfalar = akis.sayfalar();
    // Enough pages are demanded here that the repeated heading is tested over many page breaks and
    // a fixed page limit would show.
    ASSERT_GT(k.belge.sayfalar.size(), 20);

    const QString yol = yaz(k.belge, "tablo.pdf");
    EXPECT_EQ(RaporTestAraclari::pdfBilgi(yol, "Pages").toInt(), k.belge.sayfalar.size());
    EXPECT_TRUE(RaporTestAraclari::pdfBilgi(yol, "Page size").contains("595 x 842 pts (A4)")) << RaporTestAraclari::pdfBilgi(yol, "Page size").toStdString();
    const QStringList sayfalar = RaporTestAraclari::pdfSayfaMetinleri(yol);
    ASSERT_EQ(sayfalar.size(), k.belge.sayfalar.size());
    for (const QString& s : sayfalar)
        EXPECT_TRUE(s.trimmed().startsWith("Numara")) << s.left(80).toStdString();
    EXPECT_TRUE(sayfalar.last().contains("Ogrenci 1200"));

    // Every word stays inside the margins.
    for (const auto& sayfa : RaporTestAraclari::pdfKelimeler(yol))
        for (const auto& w : sayfa) {
            // The bounds are the 36-point margins loosened by one point, which allows for rounding
            // in the reported word boxes.
            EXPECT_GE(w.xMin, 35.0);
            EXPECT_LE(w.xMax, 595.28 - 35.0);
            EXPECT_GE(w.yMin, 35.0);
            EXPECT_LE(w.yMax, 841.89 - 35.0);
        }

    const QString fontlar = QString::fromUtf8(RaporTestAraclari::calistir("pdffonts", {yol}).cikti);
    EXPECT_TRUE(fontlar.contains("Roboto")) << fontlar.toStdString();
    const QStringList satir = fontlar.split('\n').filter("Roboto");
    ASSERT_FALSE(satir.isEmpty());
    EXPECT_TRUE(satir.first().contains(" yes ")) << satir.first().toStdString();
}

// A table that starts near a page's foot moves to the next page unless its
// header and first two rows fit: never a header with a lone row.
TEST(PdfAkis, TabloBasligiIlkIkiSatiriylaKalir)
{
    Kurulum k = kur();
    QList<QStringList> satirlar{{"Numara", "Ad Soyad"}};
    for (int i = 1; i <= 5; ++i)
        satirlar << QStringList{QString::number(i), QStringLiteral("Ogrenci %1").arg(i)};
    // The table outlives its layout: its slices draw through it.
    const PdfTablo tablo(satirlar, {}, PdfTablo::Stil{}, {});
    const PdfDuzen duzen = tablo.yerlestir(k.alan.width(), k.ortam);
    // The slices used below are the header at 0 and the first two rows at 1 and 2.
    ASSERT_GE(duzen.parcalar.size(), 3);
    const double baslikVeBir = duzen.parcalar[0].yukseklik + duzen.parcalar[1].yukseklik;
    for (const double fazla : {0.5, 1.5}) {
        SCOPED_TRACE(fazla);
        // Room for the header and `fazla` rows.
        PdfAkis akis(k.alan);
        // The spacer leaves the header, one row and (fazla - 1) rows free. With a header and rows
        // of 20 points each, 0.5 leaves 30 points and 1.5 leaves 50, both short of the 60 that
        // header and two rows need, so the table has to move in both cases.
        const PdfBosluk bosluk(k.alan.height() - baslikVeBir - (fazla - 1) * duzen.parcalar[2].yukseklik);
        akis.ekle(bosluk.yerlestir(k.alan.width(), k.ortam));
        akis.ekle(duzen);
        k.belge.sayfalar = akis.sayfalar();
        const QStringList sayfalar = RaporTestAraclari::pdfSayfaMetinleri(yaz(k.belge, "baslik.pdf"));
        ASSERT_EQ(sayfalar.size(), 2);
        EXPECT_FALSE(sayfalar[0].contains("Numara")) << sayfalar[0].toStdString();
        EXPECT_TRUE(sayfalar[1].trimmed().startsWith("Numara")) << sayfalar[1].toStdString();
    }
}

TEST(PdfAkis, SayfadanUzunElemanKucultulurSayfaSonuBosSayfaBirakmaz)
{
    Kurulum k = kur(true);
    QString uzun;
    for (int i = 0; i < 120; ++i)
        uzun += QStringLiteral("Satir %1\n").arg(i);
    // Drops the last line break, which would otherwise add an empty line to the box.
    uzun.chop(1);
    // The landscape area is about 523 points high, under 4.4 points for each of the 120 lines, so
    // the box fits on one page only when scaled down. Finding both the first and the last line on
    // page one shows that it was not split.
    PdfKutu kutu(uzun, 12, 4, 1, 0xFFFFCA28, {});
    PdfAkis akis(k.alan);
    akis.ekle(kutu.yerlestir(k.alan.width(), k.ortam));
    akis.ekle(PdfSayfaSonu().yerlestir(0, k.ortam));
    akis.ekle(PdfParagraf("ikinci sayfa", 12).yerlestir(k.alan.width(), k.ortam));
    // Nothing follows this break, so it must not open a third, empty page.
    akis.ekle(PdfSayfaSonu().yerlestir(0, k.ortam));
    k.belge.sayfalar = akis.sayfalar();
    const QString yol = yaz(k.belge, "kutu.pdf");
    EXPECT_EQ(RaporTestAraclari::pdfBilgi(yol, "Pages"), "2");
    EXPECT_TRUE(RaporTestAraclari::pdfBilgi(yol, "Page size").contains("842 x 595 pts (A4)")) << RaporTestAraclari::pdfBilgi(yol, "Page size").toStdString();
    const QStringList sayfalar = RaporTestAraclari::pdfSayfaMetinleri(yol);
    ASSERT_EQ(sayfalar.size(), 2);
    EXPECT_TRUE(sayfalar[0].contains("Satir 0"));
    EXPECT_TRUE(sayfalar[0].contains("Satir 119"));
    EXPECT_TRUE(sayfalar[1].contains("ikinci sayfa"));
}

TEST(PdfAkis, SagdanSolaParagrafSagaYaslanir)
{
    Kurulum k = kur(false, true);
    PdfAkis akis(k.alan);
    akis.ekle(PdfParagraf(QStringLiteral("שלום עולם"), 12, PdfHiza::iki).yerlestir(k.alan.width(), k.ortam));
    // Only the direction changes between the two paragraphs; their alignment argument is the same.
    // The first has already been laid out and must stay at the right margin.
    k.ortam.rtl = false;
    akis.ekle(PdfParagraf(QStringLiteral("Sol"), 12, PdfHiza::iki).yerlestir(k.alan.width(), k.ortam));
    k.belge.sayfalar = akis.sayfalar();
    const auto kelimeler = RaporTestAraclari::pdfKelimeler(yaz(k.belge, "rtl.pdf"));
    ASSERT_EQ(kelimeler.size(), 1);
    // Both start values lie far from the expected positions, so a word missing from the page fails
    // the checks below.
    double sagSinir = 0, solKelime = 1000;
    for (const auto& w : kelimeler[0]) {
        if (w.metin == "Sol")
            solKelime = w.xMin;
        else
            sagSinir = std::max(sagSinir, w.xMax);
    }
    EXPECT_NEAR(sagSinir, 595.2756 - 36, 2.0);
    EXPECT_NEAR(solKelime, 36, 2.0);
}

TEST(PdfAkis, OvalResimKirpilir)
{
    Kurulum k = kur();
    QImage resim(40, 40, QImage::Format_RGB32);
    resim.fill(Qt::red);
    PdfKomut komut;
    komut.tur = PdfKomut::Tur::resim;
    komut.kutu = QRectF(100, 100, 200, 200);
    komut.resim = resim;
    komut.oval = true;
    k.belge.sayfalar = {PdfSayfa{{komut}}};
    const QString yol = yaz(k.belge, "oval.pdf");
    const QString png = QDir::temp().filePath("oval");
    // At 72 dpi one pixel is one point, so the box from 100 to 300 has its centre at pixel (200,
    // 200).
    RaporTestAraclari::calistir("pdftoppm", {"-r", "72", "-png", "-singlefile", yol, png});
    QImage sayfa(png + ".png");
    ASSERT_FALSE(sayfa.isNull());
    const QColor merkez = sayfa.pixelColor(200, 200);
    EXPECT_GT(merkez.red(), 200);
    EXPECT_LT(merkez.green(), 60);
    // The corner of the box lies outside the oval: white.
    const QColor kose = sayfa.pixelColor(105, 105);
    // Pixel (105, 105) is 95 points from the centre in both directions, about 134 in all, beyond
    // the radius of 100. Pure red has no green, so a high green value means the image was not
    // painted there.
    EXPECT_GT(kose.green(), 200);
}
