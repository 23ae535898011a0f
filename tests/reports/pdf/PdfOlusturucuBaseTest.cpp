/*
 * Builds small PDFs through a subclass with settable content and checks the results with outside
 * PDF tools as well as through the builder's own functions. In the drawing tests, content goes
 * into `elemanlar`, `yaz` lays it out and stores the bytes in a file, and words, text, page size
 * or pixels are read back from that file. Margin and size tables are checked directly, without a
 * document. The reading direction is state shared by the whole program, so it has to be set before
 * a builder is made and put back after each test.
 */
#include "RaporTestAraclari.h"

#include "foundation/util/DilBicimi.h"
#include "reports/pdf/PdfOlusturucuBase.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// The font is found through the VIRELSA_DATA_DIR environment variable. If it can't be opened, the
// test is marked failed but goes on with an empty byte array.
QByteArray raporFontu()
{
    QFile f(QString::fromLocal8Bit(qgetenv("VIRELSA_DATA_DIR")) + "/assets/_standart/font/Roboto-Regular.ttf");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

class DenemePdf : public PdfOlusturucuBase
{
public:
    DenemePdf(int yon, std::optional<QByteArray> font, int kenar, int boyut = 0)
        : PdfOlusturucuBase(boyut, yon, std::move(font), kenar, TemaSabitleri::koyuTema())
    {
    }
    QList<PdfElemanPtr> icerik() override
    {
        // Thrown from inside the layout, so the failure reaches `getDokuman` the way a real
        // content error would.
        if (hata)
            throw std::runtime_error("content failed");
        return elemanlar;
    }
    QList<PdfElemanPtr> elemanlar;
    bool hata = false;
};

// EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
// Without a document an empty file is written, so the empty optional is never dereferenced.
QString yaz(PdfOlusturucuBase& pdf, const QString& ad)
{
    const auto belge = pdf.getDokuman();
    EXPECT_TRUE(belge.has_value());
    return RaporTestAraclari::dosyaYaz(ad, belge ? belge->yaz().value_or(QByteArray()) : QByteArray());
}

QImage sayfaResmi(const QString& yol, const QString& ad)
{
    // At 72 dpi one pixel is one PDF point, so word coordinates can index the image directly.
    // pdftoppm adds ".png" to the name it is given, hence the suffix on loading.
    const QString png = QDir::temp().filePath(ad);
    RaporTestAraclari::calistir("pdftoppm", {"-r", "72", "-png", "-singlefile", yol, png});
    return QImage(png + ".png");
}

TabloData ornekTablo()
{
    TabloData t;
    t.baslikEkle("sinif", QStringLiteral("9A"));
    t.baslikEkle("ders", QStringLiteral("Physics"));
    t.hizalamalar = {HizalamaType::orta, HizalamaType::sol};
    t.satirlar = {{"Number", "Name"}, {"1", "Ali Yilmaz"}, {"2", "Veli Demir"}};
    // Both zeros count past the headings: row 0 is the first one below the header and column 0 the
    // second one, so "Ali Yilmaz" is highlighted.
    t.vurguluHucreler.insert(0, {0});
    return t;
}

} // namespace

class PdfOlusturucuBaseTest : public ::testing::Test
{
protected:
    void TearDown() override { DilBicimi::ayarla(SayiSistemi::latin, false); }
};

TEST_F(PdfOlusturucuBaseTest, KenarVeBoyutTablolari)
{
    // Margins in points; the unlisted kind 7 gets the same margin as kind 1. The width is that of
    // A4: 210 mm * 72 / 25.4 = 595.2756.
    const QList<std::pair<int, double>> kenarlar = {{0, 36.0}, {1, 56.6929}, {2, 75.4016}, {7, 56.6929}};
    for (const auto& [tur, nokta] : kenarlar) {
        EXPECT_NEAR(PdfOlusturucuBase::getPdfPageFormat(tur).kenar, nokta, 0.001);
        EXPECT_NEAR(PdfOlusturucuBase::getPdfPageFormat(tur).boyut.width(), 595.2756, 0.001);
    }
    struct Boyut { int tur; double baslik, govde; QMarginsF bosluk; };
    // QMarginsF takes left, top, right, bottom, so {3, 2, 3, 2} is 3 at the sides and 2 above and
    // below. The unlisted kind 9 has a row of its own, equal to none of the others.
    const QList<Boyut> boyutlar = {
        {0, 12, 10, {3, 3, 3, 3}}, {1, 10, 8, {3, 2, 3, 2}}, {2, 14, 12, {4, 4, 4, 4}},
        {3, 8, 7, {2, 1, 2, 1}}, {4, 16, 14, {5, 5, 5, 5}}, {9, 12, 12, {3, 4, 3, 4}}};
    for (const auto& b : boyutlar) {
        const auto g = PdfOlusturucuBase::boyutlar(b.tur);
        EXPECT_EQ(g.baslik, b.baslik);
        EXPECT_EQ(g.govde, b.govde);
        EXPECT_EQ(g.hucreBoslugu, b.bosluk) << b.tur;
    }
}

TEST_F(PdfOlusturucuBaseTest, YonKenarVeFontsuzBelge)
{
    for (int yon : {0, 3}) {
        DenemePdf pdf(yon, std::nullopt, 2);
        pdf.elemanlar << std::make_shared<PdfParagraf>("Wide margins", 12);
        const QString yol = yaz(pdf, QStringLiteral("yon%1.pdf").arg(yon));
        EXPECT_TRUE(RaporTestAraclari::pdfBilgi(yol, "Page size").contains(yon ? "842 x 595" : "595 x 842"));
        const auto kelimeler = RaporTestAraclari::pdfKelimeler(yol);
        ASSERT_EQ(kelimeler.size(), 1);
        ASSERT_FALSE(kelimeler[0].isEmpty());
        // Margin kind 2 is 75.4016 points. The vertical tolerance is wider because the top of a
        // word's box also depends on the font's metrics.
        EXPECT_NEAR(kelimeler[0][0].xMin, 75.40, 1.0);
        EXPECT_NEAR(kelimeler[0][0].yMin, 75.40, 4.0);
    }
}

TEST_F(PdfOlusturucuBaseTest, TabloBaslikRenklerVurguVeHizalar)
{
    DenemePdf pdf(0, raporFontu(), 0);
    // A named table, since the call may rearrange the one it gets, as the right-to-left test
    // shows.
    TabloData t = ornekTablo();
    pdf.elemanlar = pdf.getTabloFromTabloData(t);
    const QString yol = yaz(pdf, "tablo.pdf");
    const QString metin = RaporTestAraclari::pdfMetni(yol);
    EXPECT_TRUE(metin.contains("9A Physics"));
    const auto kelimeler = RaporTestAraclari::pdfKelimeler(yol)[0];
    auto bul = [&](const QString& m) {
        for (const auto& k : kelimeler)
            if (k.metin == m)
                return k;
        return RaporTestAraclari::Kelime{};
    };
    // Column 1 is left-aligned at the bottom of its cell; the header keeps the alignment too.
    EXPECT_LT(bul("Ali").xMin, bul("Name").xMin + 1);
    EXPECT_GT(bul("Name").xMin, bul("Number").xMax);

    const QImage sayfa = sayfaResmi(yol, "tablo");
    ASSERT_FALSE(sayfa.isNull());
    // Samples one point above the word's box, and with dx = -1 one point left of it, to hit the
    // cell's fill instead of a letter. The mask drops the alpha byte.
    auto renk = [&](const RaporTestAraclari::Kelime& k, double dx) {
        return sayfa.pixelColor(int(k.xMin + dx), int(k.yMin - 1)).rgb() & 0xFFFFFF;
    };
    EXPECT_EQ(renk(bul("Number"), -1), 0x434397u);       // header fill
    EXPECT_EQ(renk(bul("1"), -1), 0xD8E6F9u);            // first body row
    EXPECT_EQ(renk(bul("2"), -1), 0xF4F4F4u);            // second body row
    EXPECT_EQ(renk(bul("Ali"), -1), 0xB9B9F1u);          // highlighted: second column of the first body row
    EXPECT_EQ(renk(bul("Veli"), -1), 0xF4F4F4u);
}

TEST_F(PdfOlusturucuBaseTest, SagdanSolaTabloVeAltBilgi)
{
    DilBicimi::ayarla(SayiSistemi::latin, true);
    DenemePdf pdf(0, raporFontu(), 1);
    pdf.isAltBilgi = true;
    EXPECT_TRUE(pdf.isRtl);
    TabloData t = ornekTablo();
    pdf.elemanlar = pdf.getTabloFromTabloData(t);
    // The table is mirrored: name first, number last.
    EXPECT_EQ(t.satirlar[1], QStringList({"Ali Yilmaz", "1"}));
    const QString yol = yaz(pdf, "rtl.pdf");
    const auto kelimeler = RaporTestAraclari::pdfKelimeler(yol)[0];
    double ali = 0, bir = 0;
    for (const auto& k : kelimeler) {
        if (k.metin == "Ali")
            ali = k.xMin;
        if (k.metin == "1")
            bir = k.xMin;
    }
    EXPECT_GT(bir, ali);
    // The second argument comes first here: 3, a single backslash, 1, then the page word.
    EXPECT_EQ(pdf.altBilgiSayfaMetni(1, 3), "3 \\ 1 " + pdf.sayfa);
}

// An exception in `icerik` must not escape `getDokuman`: the caller gets an empty optional, and
// the exception's text is kept for `hataMesaji`.
TEST_F(PdfOlusturucuBaseTest, DuzenlenemeyenBelgeDosyaVermez)
{
    DenemePdf pdf(0, raporFontu(), 1);
    pdf.hata = true;
    EXPECT_FALSE(pdf.getDokuman().has_value());
    EXPECT_EQ(pdf.hataMesaji(), "content failed");
}
