#include "RaporTestAraclari.h"

#include "reports/documents/pdf/JpegYerlestirici.h"
#include "reports/documents/pdf/PdfBelge.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

PdfKomut resimKomutu(const PdfJpeg& jpeg, QRectF kutu)
{
    PdfKomut k;
    k.tur = PdfKomut::Tur::resim;
    k.kutu = kutu;
    k.jpeg = jpeg;
    return k;
}

QImage renkli(QSize boyut, QColor renk)
{
    QImage r(boyut, QImage::Format_RGB32);
    r.fill(renk);
    return r;
}

// The page rendered by pdftoppm at 72 dpi (one pixel per point).
QImage sayfaResmi(const QString& pdf, int sayfa)
{
    const QString png = QDir::temp().filePath(QStringLiteral("jpeg_sayfa"));
    RaporTestAraclari::calistir("pdftoppm", {"-r", "72", "-png", "-singlefile", "-f", QString::number(sayfa), "-l",
                                             QString::number(sayfa), pdf, png});
    return QImage(png + ".png");
}

// "page num type width height color comp bpc enc interp object" rows of pdfimages -list.
QStringList resimler(const QString& pdf)
{
    QStringList satirlar;
    const auto s = RaporTestAraclari::calistir("pdfimages", {"-list", pdf});
    for (const QString& satir : QString::fromUtf8(s.cikti).split('\n').mid(2))
        if (!satir.trimmed().isEmpty()) {
            const QStringList a = satir.simplified().split(' ');
            satirlar << QStringList{a[0], a[3], a[4], a[5], a[8], a[10]}.join(' ');
        }
    return satirlar;
}

} // namespace

// A JPEG shown on three pages is stored once, as the same bytes, next to an
// ordinary image; every page shows it where it was placed, and a grey one
// keeps one channel.
TEST(JpegYerlestirici, JpegBytesAreStoredOnceAsTheyAre)
{
    const PdfJpeg kirmizi = PdfJpeg::yap(renkli({300, 200}, Qt::red));
    const PdfJpeg gri = PdfJpeg::yap(renkli({100, 100}, QColor(90, 90, 90)));
    ASSERT_TRUE(kirmizi.isGecerli());
    EXPECT_FALSE(kirmizi.gri);
    EXPECT_TRUE(gri.gri);

    PdfBelge belge;
    belge.sayfaBoyutu = QSizeF(595.28, 841.89);
    PdfKomut mavi;
    mavi.tur = PdfKomut::Tur::resim;
    mavi.kutu = QRectF(400, 600, 100, 100);
    mavi.resim = renkli({20, 20}, Qt::blue);
    PdfKomut metin;
    metin.tur = PdfKomut::Tur::metin;
    metin.kutu = QRectF(50, 20, 300, 20);
    metin.metin = QStringLiteral("Name line");
    metin.yaziBoyutu = 12;
    for (int i = 0; i < 3; ++i)
        belge.sayfalar.append(PdfSayfa{{resimKomutu(kirmizi, QRectF(100, 100, 300, 200)), mavi, metin,
                                        resimKomutu(gri, QRectF(100, 500, 100, 100))}});
    const auto baytlar = belge.yaz();
    ASSERT_TRUE(baytlar);
    EXPECT_TRUE(baytlar->contains(kirmizi.veri));
    EXPECT_EQ(baytlar->count(kirmizi.veri), 1);
    const QString yol = RaporTestAraclari::dosyaYaz("jpeg.pdf", *baytlar);

    const auto bilgi = RaporTestAraclari::calistir("pdfinfo", {yol});
    EXPECT_EQ(bilgi.kod, 0);
    EXPECT_TRUE(bilgi.hata.isEmpty()) << bilgi.hata.toStdString();
    EXPECT_EQ(RaporTestAraclari::pdfBilgi(yol, "Pages"), "3");
    EXPECT_EQ(RaporTestAraclari::pdfMetni(yol, false).count("Name line"), 3);

    const QStringList liste = resimler(yol);
    ASSERT_EQ(liste.size(), 9) << liste.join('\n').toStdString();
    // page, width, height, colour, encoding, object: the same objects on every page.
    const QString nesne = liste[0].section(' ', 5);
    const QString griNesne = liste[2].section(' ', 5);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(liste[3 * s], QStringLiteral("%1 300 200 rgb jpeg %2").arg(s + 1).arg(nesne));
        EXPECT_EQ(liste[3 * s + 2], QStringLiteral("%1 100 100 gray jpeg %2").arg(s + 1).arg(griNesne));
    }

    for (int s = 1; s <= 3; ++s) {
        const QImage sayfa = sayfaResmi(yol, s);
        ASSERT_FALSE(sayfa.isNull());
        const QColor k = sayfa.pixelColor(250, 200);
        EXPECT_GT(k.red(), 200);
        EXPECT_LT(k.green(), 60);
        EXPECT_LT(qAbs(sayfa.pixelColor(150, 550).red() - 90), 12);
        EXPECT_GT(sayfa.pixelColor(450, 650).blue(), 200);
        EXPECT_GT(sayfa.pixelColor(50, 300).green(), 240); // outside: white
    }
}

// Bytes that are not the writer's file, or that lack a stand-in, stay as
// they were, and the document is then written the ordinary way.
TEST(JpegYerlestirici, UnexpectedFilesAreLeftAlone)
{
    const PdfJpeg jpeg = PdfJpeg::yap(renkli({30, 30}, Qt::green));
    const QList<QByteArray> bozuklar = {
        QByteArray(),
        QByteArray("%PDF-1.4\nstartxref\n999999\n%%EOF\n"),
        QByteArray("%PDF-1.4\n1 0 obj\n<<>>\nendobj\nxref\n0 2\n0000000000 65535 f \n0000000009 00000 n \ntrailer\n<<>>\nstartxref\n35\n%%EOF\n"),
    };
    for (QByteArray b : bozuklar) {
        const QByteArray once = b;
        EXPECT_FALSE(JpegYerlestirici::yerlestir(b, {jpeg}));
        EXPECT_EQ(b, once);
    }

    // A real file without the stand-in.
    PdfBelge belge;
    belge.sayfaBoyutu = QSizeF(595.28, 841.89);
    PdfKomut k;
    k.tur = PdfKomut::Tur::dikdortgen;
    k.kutu = QRectF(10, 10, 50, 50);
    k.dolgu = 0xFF00FF00;
    belge.sayfalar = {PdfSayfa{{k}}};
    QByteArray dosya = belge.yaz().value_or(QByteArray());
    const QByteArray once = dosya;
    EXPECT_FALSE(JpegYerlestirici::yerlestir(dosya, {jpeg}));
    EXPECT_EQ(dosya, once);
    EXPECT_TRUE(JpegYerlestirici::yerlestir(dosya, {}));
}
