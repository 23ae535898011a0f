#include "RaporFontu.h"
#include "reports/documents/pdf/PdfYazi.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>
#include <QtConcurrent>
#include <gtest/gtest.h>

namespace {

QImage& aygit()
{
    static QImage resim = [] {
        QImage r(1, 1, QImage::Format_ARGB32);
        const int dpm = qRound(72.0 / 0.0254);
        r.setDotsPerMeterX(dpm);
        r.setDotsPerMeterY(dpm);
        return r;
    }();
    return resim;
}

// The measure as the line breaker gives it, every paragraph laid out: what a
// remembered or a one-line measure must equal.
PdfYazi::Olcu dogrudanOlc(const QString& metin, const QString& aile, double boyut, double genislik, bool rtl)
{
    PdfYazi::Olcu olcu;
    const QFont f = PdfYazi::font(aile, boyut);
    const QFontMetricsF fm(f, &aygit());
    olcu.satirYuksekligi = fm.lineSpacing();
    olcu.ascent = fm.ascent();
    QTextOption secenek;
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    secenek.setTextDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    const double sinir = genislik < 0 ? 1e9 : std::max(genislik, 1.0);
    for (const QString& paragraf : metin.split(QLatin1Char('\n'))) {
        if (paragraf.isEmpty()) {
            olcu.satirlar.append({QString(), 0});
            continue;
        }
        QTextLayout duzen(paragraf, f, &aygit());
        duzen.setTextOption(secenek);
        duzen.beginLayout();
        for (QTextLine satir = duzen.createLine(); satir.isValid(); satir = duzen.createLine()) {
            satir.setLineWidth(sinir);
            const qsizetype son = satir.textStart() + satir.textLength();
            const auto ayirici = [](QChar c) { return c.isSpace() || c == QLatin1Char('-'); };
            if (son > 0 && son < paragraf.size() && !ayirici(paragraf.at(son - 1)) && !ayirici(paragraf.at(son)))
                olcu.kelimeBolundu = true;
            QString parca = paragraf.mid(satir.textStart(), satir.textLength());
            while (parca.endsWith(QLatin1Char(' ')))
                parca.chop(1);
            const double g = fm.horizontalAdvance(parca);
            olcu.satirlar.append({parca, g});
            olcu.enGenis = std::max(olcu.enGenis, g);
        }
        duzen.endLayout();
    }
    return olcu;
}

double enGenisKelime(const QString& metin, const QString& aile, double boyut)
{
    const QFontMetricsF fm(PdfYazi::font(aile, boyut), &aygit());
    double enGenis = 0;
    for (const QString& kelime : metin.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        enGenis = std::max(enGenis, fm.horizontalAdvance(kelime));
    return enGenis;
}

QString yazi(const PdfYazi::Olcu& o)
{
    QString s = QStringLiteral("h=%1 a=%2 w=%3 b=%4").arg(o.satirYuksekligi).arg(o.ascent).arg(o.enGenis).arg(o.kelimeBolundu);
    for (const PdfYazi::Satir& satir : o.satirlar)
        s += QStringLiteral(" |%1|%2").arg(satir.metin).arg(satir.genislik, 0, 'g', 17);
    return s;
}

struct Durum
{
    QString metin;
    double boyut;
    double genislik;   // < 0: no wrapping; "tam" cases are set from the text's own width
    bool rtl = false;
};

} // namespace

// A font added or taken away changes what a family name measures: nothing
// remembered from before may answer for it. First in the program, before any
// other test loads the report font for good.
TEST(PdfYazi, FontDegisinceEskiOlcuKullanilmaz)
{
    const QByteArray roboto = raporFontu();
    const QString metin = QStringLiteral("Hall attendance list WWW iii");
    const int id = QFontDatabase::addApplicationFontFromData(roboto);
    ASSERT_GE(id, 0);
    const QString aile = QFontDatabase::applicationFontFamilies(id).value(0);
    ASSERT_FALSE(aile.isEmpty());
    const QString ile = yazi(PdfYazi::olc(metin, aile, 11, -1, false));
    EXPECT_EQ(ile, yazi(dogrudanOlc(metin, aile, 11, -1, false)));
    EXPECT_DOUBLE_EQ(PdfYazi::enGenisKelime(metin, aile, 11), enGenisKelime(metin, aile, 11));

    ASSERT_TRUE(QFontDatabase::removeApplicationFont(id));
    // Whatever the family stands for now (the fallback, or the font another
    // test loaded), the answer is measured anew.
    EXPECT_EQ(yazi(PdfYazi::olc(metin, aile, 11, -1, false)), yazi(dogrudanOlc(metin, aile, 11, -1, false)));
    EXPECT_DOUBLE_EQ(PdfYazi::enGenisKelime(metin, aile, 11), enGenisKelime(metin, aile, 11));
}

// Short texts take a one-line path and every answer is remembered: both must
// give exactly what laying every paragraph out gives, also at the edge of
// the width, with blanks, controls and hard breaks, in both directions.
TEST(PdfYazi, OlcuSatirKiriciylaAyni)
{
    const QString aile = PdfYazi::fontYukle(raporFontu());
    ASSERT_FALSE(aile.isEmpty());
    const QFontMetricsF fm(PdfYazi::font(aile, 10), &aygit());
    const QString ad = QStringLiteral("Ahmet Yılmaz Öztürk");
    const double adGenisligi = fm.horizontalAdvance(ad);
    const QList<Durum> durumlar = {
        {ad, 10, -1},
        {ad, 10, 200},
        {ad, 10, adGenisligi + 6},
        {ad, 10, adGenisligi + 2},
        {ad, 10, adGenisligi + 0.5},   // fits by a hair
        {ad, 10, adGenisligi},         // exactly as wide
        {ad, 10, adGenisligi - 0.5},   // one word goes to the next line
        {ad, 10, 20},                  // words cut
        {ad + QStringLiteral("   "), 10, adGenisligi + 1},
        {QStringLiteral("   "), 10, 100},
        {QStringLiteral("9A\tCourse 3"), 10, 300},
        {QStringLiteral("Left\u2028Right"), 10, 300},
        {QStringLiteral("Line one\n\nLine three is a longer line of text"), 12, 120},
        {QStringLiteral("Student Name 1234 Surname - 11F"), 8, 60},
        {QStringLiteral("مرحبا بالعالم"), 10, 300, true},
        {QStringLiteral("مرحبا بالعالم"), 10, 30, true},
        {QStringLiteral("WWWWWWWWWWWWWWWWWWWWWW"), 24, 150},
        {QString(), 10, 100},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.metin.toStdString() + " @ " + std::to_string(d.genislik));
        const QString beklenen = yazi(dogrudanOlc(d.metin, aile, d.boyut, d.genislik, d.rtl));
        EXPECT_EQ(yazi(PdfYazi::olc(d.metin, aile, d.boyut, d.genislik, d.rtl)).toStdString(), beklenen.toStdString());
        // Remembered: the same again.
        EXPECT_EQ(yazi(PdfYazi::olc(d.metin, aile, d.boyut, d.genislik, d.rtl)).toStdString(), beklenen.toStdString());
    }
}

// Workers measure at once, each with what it remembers: the answers stay those
// of one thread alone.
TEST(PdfYazi, IsParcaciklariAyniOlcuyuBulur)
{
    const QString aile = PdfYazi::fontYukle(raporFontu());
    QStringList metinler;
    for (int i = 0; i < 400; ++i)
        metinler << QStringLiteral("Student Name %1 Surname").arg(i % 150);
    QStringList beklenen;
    for (const QString& m : metinler)
        beklenen << yazi(dogrudanOlc(m, aile, 9, 80, false));
    QThreadPool havuz;
    havuz.setMaxThreadCount(4);
    QList<QFuture<QStringList>> isler;
    for (int t = 0; t < 4; ++t)
        isler << QtConcurrent::run(&havuz, [&metinler, aile] {
            QStringList s;
            for (const QString& m : metinler)
                s << yazi(PdfYazi::olc(m, aile, 9, 80, false));
            return s;
        });
    for (QFuture<QStringList>& f : isler)
        EXPECT_EQ(f.result(), beklenen);
}


