#include "RaporTestAraclari.h"
#include "SeatingFixture.h"

#include "foundation/util/DilBicimi.h"
#include "reports/documents/pdf/PdfYazi.h"
#include "reports/seating/OturmaPlaniPdf.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

using RaporTestAraclari::Kelime;

namespace {

QByteArray raporFontu()
{
    QFile f(QString::fromLocal8Bit(qgetenv("VIRELSA_DATA_DIR")) + "/assets/_standart/font/Roboto-Regular.ttf");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

DokumanData dokuman(int yon = 0, int kenar = 1, int boyut = 0)
{
    return DokumanData("Page", boyut, yon, raporFontu(), DilBicimi::isSagdanSola(), kenar, std::nullopt,
                       TemaSabitleri::koyuTema());
}

QString pdfYaz(OturmaPlaniPdf& pdf, const QString& ad)
{
    const auto belge = pdf.getDokuman();
    EXPECT_TRUE(belge.has_value()) << pdf.hataMesaji().toStdString();
    const auto baytlar = belge ? belge->yaz() : std::nullopt;
    EXPECT_TRUE(baytlar.has_value());
    return RaporTestAraclari::dosyaYaz(ad, baytlar.value_or(QByteArray()));
}

// Hall 9A with a row of `sutun` blocks and `sira` rows; students numbered
// row by row from the front, left to right.
void salonDoldur(SeatingFixture& f, qint64 salon, int sutun, int sira, qint64 ilkOgrenci = 1001)
{
    qint64 o = ilkOgrenci;
    for (int r = 0; r < sira; ++r)
        for (int c = 0; c < sutun; ++c)
            f.koltuk(salon, r, c, o++, 1 + c % 3);
}

const Kelime* bul(const QList<Kelime>& kelimeler, const QString& metin)
{
    for (const auto& k : kelimeler)
        if (k.metin == metin)
            return &k;
    return nullptr;
}

double merkez(const Kelime* k)
{
    return (k->xMin + k->xMax) / 2;
}

// A card's number: the word with the name's first word right below it (a
// wrapped name can leave a lone digit of its own elsewhere).
const Kelime* kartNumarasi(const QList<Kelime>& kelimeler, const QString& numara)
{
    for (const auto& k : kelimeler) {
        if (k.metin != numara)
            continue;
        for (const auto& alt : kelimeler)
            if (alt.metin == "Student" && std::abs(merkez(&alt) - merkez(&k)) < 10 && alt.yMin > k.yMin
                && alt.yMin - k.yMax < 5)
                return &k;
    }
    return nullptr;
}

// Hall 9A as a square of `kenar` x `kenar` desks, filled row by row from the
// front with students of their own, numbered from `ilkNumara`.
void kareSalon(SeatingFixture& f, int kenar, qint64 ilkNumara)
{
    f.ogrenciler.clear();
    for (int i = 0; i < kenar * kenar; ++i) {
        OgrenciEntity o;
        o.uid = 5000 + i;
        o.numara = ilkNumara + i;
        o.sinif = 9 + i % 4;
        o.sube = QString(QChar('A' + i % 3));
        o.adSoyad = QStringLiteral("Ali Veli %1").arg(i);
        f.ogrenciler << o;
    }
    for (int r = 0; r < kenar; ++r)
        for (int c = 0; c < kenar; ++c)
            f.koltuk(SeatingFixture::salon9A, r, c, 5000 + r * kenar + c, 1 + (r + c) % 3);
}

// The smallest text size drawn, as the layout's own figures give it: each text
// command's size times the scale in force.
double enKucukYazi(const PdfBelge& belge)
{
    double enKucuk = 1e9;
    for (const PdfSayfa& sayfa : belge.sayfalar) {
        QList<QTransform> yigin;
        QTransform t;
        for (const PdfKomut& k : sayfa.komutlar) {
            switch (k.tur) {
            case PdfKomut::Tur::kaydet: yigin.append(t); break;
            case PdfKomut::Tur::geriYukle: t = yigin.takeLast(); break;
            case PdfKomut::Tur::donustur: t = k.donusum * t; break;
            case PdfKomut::Tur::metin: enKucuk = std::min(enKucuk, k.yaziBoyutu * t.m22()); break;
            default: break;
            }
        }
    }
    return enKucuk;
}

// The widths of the filled seat cards as laid out, before any scaling.
QList<double> kartGenislikleri(const PdfBelge& belge)
{
    QList<double> genislikler;
    for (const PdfSayfa& sayfa : belge.sayfalar)
        for (const PdfKomut& k : sayfa.komutlar)
            if (k.tur == PdfKomut::Tur::dikdortgen && k.dolgu && k.cizgi > 0)
                genislikler << k.kutu.width();
    return genislikler;
}

} // namespace

class OturmaPlaniPdfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SeatingFixture::dilYukle();
        DilBicimi::ayarla(SayiSistemi::latin, false);
    }
    void TearDown() override { DilBicimi::ayarla(SayiSistemi::latin, false); }
};

TEST_F(OturmaPlaniPdfTest, IkiBakistaKartSirasiTahtaVeBaslik)
{
    SeatingFixture f;
    f.ogrenciler.append(OgrenciEntity());
    salonDoldur(f, SeatingFixture::salon9A, 6, 2);
    f.koltuk(SeatingFixture::salon9A, -1, -1, 1030, 3);
    f.koltuk(SeatingFixture::salon10A, 0, 0, 1020, 1);

    for (bool ogretmenBakisi : {false, true}) {
        auto salonlar = OturmaPlani::olustur(f.plan, ogretmenBakisi, f.salonlar, f.ogrenciler, f.dersler, f.ogretmenler);
        OturmaPlaniPdf pdf(dokuman(), salonlar, KartAyarlari{}, false);
        const QString yol = pdfYaz(pdf, ogretmenBakisi ? "ogretmen.pdf" : "ogrenci.pdf");
        EXPECT_EQ(RaporTestAraclari::pdfBilgi(yol, "Pages"), "2");
        EXPECT_TRUE(RaporTestAraclari::pdfBilgi(yol, "Page size").contains("595 x 842"));
        const QString fontlar = QString::fromUtf8(RaporTestAraclari::calistir("pdffonts", {yol}).cikti);
        EXPECT_TRUE(fontlar.split('\n').filter("Roboto").value(0).contains(" yes ")) << fontlar.toStdString();

        const QStringList sayfalar = RaporTestAraclari::pdfSayfaMetinleri(yol);
        ASSERT_EQ(sayfalar.size(), 2);
        const QString bakis = ogretmenBakisi ? "TEACHER'S VIEW" : "STUDENTS' VIEW";
        EXPECT_TRUE(sayfalar[0].contains("9A (FLOOR 1) SEATING PLAN " + bakis)) << sayfalar[0].toStdString();
        // pdftotext folds the two blanks an empty location leaves; the title itself keeps them.
        EXPECT_TRUE(sayfalar[1].contains("10A SEATING PLAN " + bakis)) << sayfalar[1].toStdString();
        EXPECT_EQ(pdf.baslik(salonlar[1]), "10A  SEATING PLAN " + bakis);
        EXPECT_TRUE(sayfalar[0].contains("TEACHER'S DESK ::: 30 Student Number30 (9B)"));
        EXPECT_TRUE(sayfalar[0].contains("AYSE KAYA"));
        EXPECT_TRUE(sayfalar[0].contains("Period 3"));
        EXPECT_TRUE(sayfalar[0].contains("SIGNATURE"));

        const auto kelimeler = RaporTestAraclari::pdfKelimeler(yol)[0];
        // Front row: students 1..6 in columns 0..5; back row 7..12.
        QList<double> on, arka;
        for (int i = 1; i <= 6; ++i) {
            const Kelime* a = kartNumarasi(kelimeler, QString::number(i));
            const Kelime* b = kartNumarasi(kelimeler, QString::number(i + 6));
            ASSERT_TRUE(a && b);
            on << merkez(a);
            arka << merkez(b);
            EXPECT_EQ(a->yMin < b->yMin, !ogretmenBakisi) << "front row on top only in the students' view";
        }
        const double W = 595.2756 - 2 * 56.6929;
        for (int c = 0; c < 5; ++c) {
            const double adim = ogretmenBakisi ? on[c] - on[c + 1] : on[c + 1] - on[c];
            // Within a desk pair one card width and its spaces; between pairs 0.10 W more.
            const double beklenen = 0.8 * W / 6 + (c % 2 == 1 ? 0.10 * W : 0.0);
            EXPECT_NEAR(adim, beklenen, 1.0) << "columns " << c << " and " << c + 1;
        }
        const Kelime* tahta = bul(kelimeler, "Board");
        ASSERT_NE(tahta, nullptr);
        EXPECT_EQ(tahta->yMin < kartNumarasi(kelimeler, "1")->yMin, !ogretmenBakisi);
        EXPECT_NEAR(merkez(tahta), 595.2756 / 2, 1.0);
    }
}

TEST_F(OturmaPlaniPdfTest, AltBilgiIkiYondeSirasi)
{
    for (bool rtl : {false, true}) {
        DilBicimi::ayarla(SayiSistemi::latin, rtl);
        SeatingFixture f;
        salonDoldur(f, SeatingFixture::salon9A, 2, 2);
        salonDoldur(f, SeatingFixture::salon10A, 2, 2, 1010);
        auto salonlar = OturmaPlani::olustur(f.plan, false, f.salonlar, f.ogrenciler, f.dersler, f.ogretmenler);
        OturmaPlaniPdf pdf(dokuman(), salonlar, KartAyarlari{}, true);
        const auto kelimeler = RaporTestAraclari::pdfKelimeler(pdfYaz(pdf, rtl ? "rtl.pdf" : "ltr.pdf"));
        ASSERT_EQ(kelimeler.size(), 2);
        for (int s = 0; s < 2; ++s) {
            const auto& k = kelimeler[s];
            // The footer is the lowest line of the page.
            double enAlt = 0;
            for (const auto& w : k)
                enAlt = std::max(enAlt, w.yMin);
            QList<Kelime> satir;
            for (const auto& w : k)
                if (std::abs(w.yMin - enAlt) < 2)
                    satir << w;
            std::sort(satir.begin(), satir.end(), [](const Kelime& a, const Kelime& b) { return a.xMin < b.xMin; });
            QStringList metin;
            for (const auto& w : satir)
                metin << w.metin;
            // The page text is "2 \ 1 Page" in logical order; pdftotext gives words in visual order.
            EXPECT_EQ(pdf.altBilgiSayfaMetni(s + 1, 2),
                      rtl ? QStringLiteral("2 \\ %1 Page").arg(s + 1) : QStringLiteral("Page %1 / 2").arg(s + 1));
            QStringList sayfaKelimeleri = rtl ? metin.mid(0, 4) : metin.mid(metin.size() - 4);
            sayfaKelimeleri.sort();
            QStringList beklenen{"Page", QString::number(s + 1), rtl ? "\\" : "/", "2"};
            beklenen.sort();
            EXPECT_EQ(sayfaKelimeleri, beklenen) << metin.join(' ').toStdString();
            // The date sits at the other end: it holds the year.
            EXPECT_TRUE((rtl ? metin.mid(4) : metin.mid(0, metin.size() - 4)).join(' ').contains(
                QString::number(QDate::currentDate().year() % 100))) << metin.join(' ').toStdString();
            EXPECT_NEAR(satir.first().xMin, 56.69, 1.5);
            EXPECT_NEAR(satir.last().xMax, 595.2756 - 56.69, 1.5);
            EXPECT_LE(enAlt, 841.89 - 56.69);
        }
    }
}

// No page limit: 40 halls of one seat each, then a hall of 60 rows that goes
// on over further pages rather than being shrunk past reading.
TEST_F(OturmaPlaniPdfTest, SayfaSiniriYokUzunSalonSonrakiSayfalardaSurer)
{
    SeatingFixture f;
    QList<SalonEntity> salonlar;
    for (int i = 0; i < 40; ++i) {
        SalonEntity s;
        s.uid = 300 + i;
        s.sinif = 11;
        s.sube = QStringLiteral("S%1").arg(i);
        salonlar << s;
        f.koltuk(s.uid, 0, 0, 1001 + (i % 30), 1);
    }
    SalonEntity uzun;
    uzun.uid = 999;
    uzun.sinif = 12;
    uzun.sube = "Z";
    salonlar << uzun;
    for (int r = 0; r < 60; ++r)
        f.koltuk(uzun.uid, r, 0, 1001 + (r % 30), 2);
    f.salonlar = salonlar;
    auto modeller = OturmaPlani::olustur(f.plan, true, f.salonlar, f.ogrenciler, f.dersler, f.ogretmenler);
    OturmaPlaniPdf pdf(dokuman(1, 0), modeller, KartAyarlari{}, false);
    const auto belge = pdf.getDokuman();
    ASSERT_TRUE(belge.has_value());
    EXPECT_GE(enKucukYazi(*belge), OturmaPlaniPdf::kEnKucukYazi - 1e-6);
    const QString yol = pdfYaz(pdf, "kirk.pdf");
    const int sayfaSayisi = RaporTestAraclari::pdfBilgi(yol, "Pages").toInt();
    EXPECT_GT(sayfaSayisi, 41);
    EXPECT_TRUE(RaporTestAraclari::pdfBilgi(yol, "Page size").contains("842 x 595"));
    const QStringList sayfalar = RaporTestAraclari::pdfSayfaMetinleri(yol);
    ASSERT_EQ(sayfalar.size(), sayfaSayisi);
    // Halls in natural order: 11S39 is the last of the forty.
    EXPECT_TRUE(sayfalar[39].contains("11S39 SEATING PLAN TEACHER'S VIEW")) << sayfalar[39].toStdString();
    const int parca = sayfaSayisi - 40;
    int kartlar = 0;
    for (int i = 0; i < parca; ++i) {
        const QString& sayfa = sayfalar[40 + i];
        EXPECT_TRUE(sayfa.contains(QStringLiteral("12Z SEATING PLAN TEACHER'S VIEW %1/%2").arg(i + 1).arg(parca)))
            << sayfa.toStdString();
        EXPECT_TRUE(sayfa.contains("Board"));
        EXPECT_TRUE(sayfa.contains("Grade 10 Chemistry : 60"));
        EXPECT_TRUE(sayfa.contains("SIGNATURE"));
        kartlar += static_cast<int>(sayfa.count("Student"));
    }
    EXPECT_EQ(kartlar, 60) << "every seat of the long hall once";
}

// A hall of 40 x 40 desks: cards stay readable (every number whole, no text
// under the least size, no card under the least width) and the hall goes on
// over further pages, each with its title, board and legend, the pages tiling
// the hall from the top left as the view shows it.
TEST_F(OturmaPlaniPdfTest, KirkaKirkSalonOkunurVeSayfalaraBolunur)
{
    SeatingFixture f;
    kareSalon(f, 40, 20000);

    for (bool ogretmenBakisi : {false, true}) {
        SCOPED_TRACE(ogretmenBakisi ? "teacher's view" : "students' view");
        auto salonlar = OturmaPlani::olustur(f.plan, ogretmenBakisi, f.salonlar, f.ogrenciler, f.dersler,
                                             f.ogretmenler);
        salonlar.removeIf([](const OturmaPlani& s) { return s.salon->uid != SeatingFixture::salon9A; });
        OturmaPlaniPdf pdf(dokuman(), salonlar, KartAyarlari{}, true);
        const auto belge = pdf.getDokuman();
        ASSERT_TRUE(belge.has_value());
        EXPECT_GE(enKucukYazi(*belge), OturmaPlaniPdf::kEnKucukYazi - 1e-6);
        for (double g : kartGenislikleri(*belge))
            ASSERT_GE(g, OturmaPlaniPdf::kEnDarKartOrani * 10 - 1e-6);

        const QString yol = pdfYaz(pdf, ogretmenBakisi ? "kirk_ogretmen.pdf" : "kirk_ogrenci.pdf");
        const auto sayfalar = RaporTestAraclari::pdfKelimeler(yol);
        const int N = static_cast<int>(sayfalar.size());
        ASSERT_GT(N, 1);
        ASSERT_EQ(N, belge->sayfalar.size());
        const QStringList metinler = RaporTestAraclari::pdfSayfaMetinleri(yol);
        // The page of each number, and the height of the footer's text as drawn at full size.
        QHash<QString, int> sayfasi;
        double tamBoy = 0;
        double enKisa = 1e9;
        for (int p = 0; p < N; ++p) {
            EXPECT_TRUE(metinler[p].contains(QStringLiteral("9A (FLOOR 1) SEATING PLAN %1 %2/%3")
                                                 .arg(ogretmenBakisi ? "TEACHER'S VIEW" : "STUDENTS' VIEW")
                                                 .arg(p + 1)
                                                 .arg(N)))
                << metinler[p].left(200).toStdString();
            EXPECT_TRUE(metinler[p].contains("Board"));
            EXPECT_TRUE(metinler[p].contains("Grade 9 Math : "));
            for (const Kelime& k : sayfalar[p]) {
                if (k.metin.size() == 5 && k.metin.startsWith('2') && k.metin.toInt() >= 20000) {
                    EXPECT_FALSE(sayfasi.contains(k.metin)) << k.metin.toStdString() << " twice";
                }
                sayfasi.insert(k.metin, p);
                if (k.metin == "Page")
                    tamBoy = k.yMax - k.yMin;
                enKisa = std::min(enKisa, k.yMax - k.yMin);
            }
        }
        int eksik = 0;
        for (int i = 0; i < 1600; ++i)
            eksik += sayfasi.contains(QString::number(20000 + i)) ? 0 : 1;
        EXPECT_EQ(eksik, 0) << "student numbers not found whole";
        ASSERT_GT(tamBoy, 0);
        EXPECT_GE(enKisa, tamBoy * OturmaPlaniPdf::kEnKucukYazi / 10 - 0.05);

        // Front row, column 0 and column 39; back row, column 0.
        const int onSol = sayfasi.value("20000", -1);
        const int onSag = sayfasi.value("20039", -1);
        const int arkaSol = sayfasi.value(QString::number(20000 + 39 * 40), -1);
        if (ogretmenBakisi) {
            EXPECT_EQ(sayfasi.value(QString::number(20000 + 39 * 40 + 39)), 0) << "back row, last column first";
            EXPECT_GT(onSol, onSag);
            EXPECT_EQ(onSol, N - 1);
            EXPECT_LT(arkaSol, onSol);
        } else {
            EXPECT_EQ(onSol, 0);
            EXPECT_GT(onSag, onSol);
            EXPECT_GT(arkaSol, onSag);
            EXPECT_EQ(sayfasi.value(QString::number(20000 + 39 * 40 + 39)), N - 1);
        }
    }
}

// Every size setting and orientation: a hall of 24 x 24 desks keeps its text
// at or above the least size and every number whole.
TEST_F(OturmaPlaniPdfTest, BuyukSalonHerBoyutVeYondeOkunur)
{
    SeatingFixture f;
    kareSalon(f, 24, 1000000);
    for (int boyut = 0; boyut <= 4; ++boyut)
        for (int yon : {0, 1}) {
            SCOPED_TRACE(QStringLiteral("size type %1, orientation %2").arg(boyut).arg(yon).toStdString());
            auto salonlar = OturmaPlani::olustur(f.plan, false, f.salonlar, f.ogrenciler, f.dersler, f.ogretmenler);
            OturmaPlaniPdf pdf(dokuman(yon, 1, boyut), salonlar, KartAyarlari{}, false);
            const auto belge = pdf.getDokuman();
            ASSERT_TRUE(belge.has_value());
            EXPECT_GE(enKucukYazi(*belge), OturmaPlaniPdf::kEnKucukYazi - 1e-6);
            const QStringList kelimeler =
                RaporTestAraclari::pdfMetni(pdfYaz(pdf, "boyut.pdf"), false).split(QRegularExpression("\\s+"));
            const QSet<QString> kume(kelimeler.begin(), kelimeler.end());
            int eksik = 0;
            for (int i = 0; i < 576; ++i)
                eksik += kume.contains(QString::number(1000000 + i)) ? 0 : 1;
            EXPECT_EQ(eksik, 0);
        }
}

// Hall 9A as `sutun` columns of 20 desks whose students have long names (or
// short ones), and one more student at the teacher's desk.
void uzunSalon(SeatingFixture& f, int sutun, bool uzunAdlar)
{
    static const QStringList adlar{QStringLiteral("Muhammed Emirhan Karaosmanoğlu Yıldırım"),
                                   QStringLiteral("Ayşenur Büşra Kahramanmaraşlı Özdemir"),
                                   QStringLiteral("Abdurrahman Furkan Hacıhasanoğlu Çelik"),
                                   QStringLiteral("Fatmanur Zehra Kocaosmanoğlu Karadeniz")};
    f.ogrenciler.clear();
    const int adet = sutun * 20;
    for (int i = 0; i <= adet; ++i) {
        OgrenciEntity o;
        o.uid = 7000 + i;
        o.numara = 40001 + i;
        o.sinif = 9 + i % 2;
        o.sube = QStringLiteral("A");
        o.adSoyad = uzunAdlar ? adlar[i % adlar.size()] : QStringLiteral("Ayse Yilmaz %1").arg(i);
        f.ogrenciler << o;
        if (i < adet)
            f.koltuk(SeatingFixture::salon9A, i / sutun, i % sutun, o.uid, 1 + i % 3);
        else
            f.koltuk(SeatingFixture::salon9A, -1, -1, o.uid, 1);
    }
}

// A long hall that would go on over two pages widens its cards first: one
// desk pair into the share of the gaps it has none of, until its long names
// take one line; a hall of three pairs by narrowing its gaps to those of a
// wide hall. Either then prints on one page in both views. A hall that wider
// cards make no lower keeps the usual width, its cards made lower instead,
// never with text under the least size. Portrait pages, as delivered: a
// landscape page is too low for twenty rows at the least text size.
TEST_F(OturmaPlaniPdfTest, UzunSalonKartlariGenisleyipTekSayfada)
{
    struct Durum
    {
        int sutun;
        bool uzunAdlar;
        double enAzPay; // the cards' share of the width: above this...
        double enCokPay; // ...and at most this (both equal: exactly this)
    };
    const Durum durumlar[] = {
        {2, true, 0.70, 0.90},  // the fault: cards a third of the page, names on two lines
        {2, false, 0.70, 0.70}, // names on one line already: made lower only
        {5, false, 0.70, 0.82}, // three pairs: gaps narrowed
    };
    const double W = 595.2756 - 2 * 56.6929;
    const double B = 10;
    const QString aile = PdfYazi::fontYukle(raporFontu());
    const QString cikti = QString::fromLocal8Bit(qgetenv("VIRELSA_SHOT_DIR"));
    for (const Durum& d : durumlar) {
        SeatingFixture f;
        uzunSalon(f, d.sutun, d.uzunAdlar);
        const double parca = W / d.sutun;
        if (d.uzunAdlar) {
            // The fault needs names that a card of 0.35 W breaks and one of 0.45 W does not.
            for (const OgrenciEntity& o : std::as_const(f.ogrenciler)) {
                ASSERT_EQ(PdfYazi::olc(o.adSoyad, aile, B, 0.35 * W - 10, false).satirlar.size(), 2) << o.adSoyad.toStdString();
                ASSERT_EQ(PdfYazi::olc(o.adSoyad, aile, B, 0.45 * W - 10, false).satirlar.size(), 1) << o.adSoyad.toStdString();
            }
        }
        for (bool ogretmenBakisi : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 columns, %2 names, %3")
                             .arg(d.sutun)
                             .arg(d.uzunAdlar ? "long" : "short", ogretmenBakisi ? "teacher's view" : "students' view")
                             .toStdString());
            auto salonlar =
                OturmaPlani::olustur(f.plan, ogretmenBakisi, f.salonlar, f.ogrenciler, f.dersler, f.ogretmenler);
            OturmaPlaniPdf pdf(dokuman(), salonlar, KartAyarlari{}, false);
            const auto belge = pdf.getDokuman();
            ASSERT_TRUE(belge.has_value());
            EXPECT_GE(enKucukYazi(*belge), OturmaPlaniPdf::kEnKucukYazi - 1e-6);
            // The seat cards share one width; the desk box has its own.
            QHash<qint64, int> genislikler;
            for (double w : kartGenislikleri(*belge))
                ++genislikler[qRound64(w * 1000)];
            const auto kart = std::max_element(genislikler.cbegin(), genislikler.cend());
            ASSERT_NE(kart, genislikler.cend());
            EXPECT_EQ(kart.value(), d.sutun * 20);
            const double w = kart.key() / 1000.0;
            if (d.enAzPay == d.enCokPay) {
                EXPECT_NEAR(w, d.enAzPay * parca, 1e-3);
            } else {
                EXPECT_GT(w, d.enAzPay * parca + 1);
                EXPECT_LE(w, d.enCokPay * parca + 1e-3);
            }
            const QString yol = pdfYaz(pdf, "uzun_salon.pdf");
            EXPECT_EQ(RaporTestAraclari::pdfBilgi(yol, "Pages"), "1");
            const QStringList sayfalar = RaporTestAraclari::pdfSayfaMetinleri(yol);
            ASSERT_EQ(sayfalar.size(), 1);
            EXPECT_TRUE(sayfalar[0].contains("SIGNATURE"));
            // Every number is there, and every long name on one line of its card.
            const QStringList kelimeler = sayfalar[0].split(QRegularExpression("\\s+"));
            QHash<QString, int> beklenen;
            for (const PlanDagilimEntity& k : std::as_const(f.plan.dagilimlar)) {
                const OgrenciEntity& o = f.ogrenci(k.ogrenciUid);
                EXPECT_TRUE(kelimeler.contains(QString::number(o.numara))) << o.numara;
                if (k.sira >= 0)
                    ++beklenen[o.adSoyad];
            }
            const QStringList satirlar = sayfalar[0].split(QLatin1Char('\n'));
            for (auto it = beklenen.cbegin(); d.uzunAdlar && it != beklenen.cend(); ++it) {
                const auto tekSatirda = std::count_if(satirlar.cbegin(), satirlar.cend(),
                                                      [&](const QString& satir) { return satir.contains(it.key()); });
                EXPECT_GE(tekSatirda, it.value()) << it.key().toStdString();
            }
            if (!cikti.isEmpty())
                QFile::copy(yol, QDir(cikti).filePath(QStringLiteral("uzun_salon_%1_%2_%3.pdf")
                                                          .arg(d.sutun)
                                                          .arg(d.uzunAdlar)
                                                          .arg(ogretmenBakisi)));
        }
    }
}

TEST_F(OturmaPlaniPdfTest, RenklerPaletSirasindaOnUcuncuDersIlkRengiPaylasir)
{
    QList<DersEntity> dersler;
    for (int i = 1; i <= 13; ++i) {
        DersEntity d;
        d.uid = i;
        dersler << d;
    }
    OturmaPlaniPdf pdf(dokuman(), {}, KartAyarlari{}, false);
    EXPECT_EQ(pdf.getRenk(nullptr), std::nullopt);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(pdf.getRenk(&dersler[i]), OturmaPlaniPdf::palet()[i % 12]);
    EXPECT_EQ(*pdf.getRenk(&dersler[12]), 0xFFFFCA28u);
    EXPECT_EQ(*pdf.getRenk(&dersler[1]), 0xFF42A5F5u);
}

TEST_F(OturmaPlaniPdfTest, KartMetniAyarlaraGore)
{
    SeatingFixture f;
    OturmaPlaniItem item;
    item.ogrenci = &f.ogrenci(1003);
    item.ders = &f.dersler[0];
    item.sutun = 23;
    item.sira = 9;
    KartAyarlari kart;
    kart.isSiraNumarasi = true;
    kart.isDers = true;
    OturmaPlaniPdf pdf(dokuman(), {}, kart, false);
    EXPECT_EQ(pdf.kartMetni(item), "A-10\n\n3\nStudent Number3\n(10A)\nPhysics");
    item.ogrenci = nullptr;
    EXPECT_EQ(pdf.kartMetni(item), "A-10\n\n\n\n\nPhysics");
}

TEST_F(OturmaPlaniPdfTest, FotografOvalKirpilir)
{
    SeatingFixture f;
    QImage resim(60, 80, QImage::Format_RGB32);
    resim.fill(QColor(0, 0, 255));
    QByteArray jpeg;
    QBuffer tampon(&jpeg);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "JPEG");
    f.ogrenci(1001).fotograf = jpeg;
    salonDoldur(f, SeatingFixture::salon9A, 2, 1);
    KartAyarlari kart;
    kart.isResim = true;
    kart.isDerseGoreRenklendir = false;
    auto salonlar = OturmaPlani::olustur(f.plan, false, f.salonlar, f.ogrenciler, f.dersler, f.ogretmenler);
    OturmaPlaniPdf pdf(dokuman(), salonlar, kart, false);
    const QString yol = pdfYaz(pdf, "foto.pdf");
    const QString png = QDir::temp().filePath("foto");
    RaporTestAraclari::calistir("pdftoppm", {"-r", "72", "-png", "-singlefile", yol, png});
    QImage sayfa(png + ".png");
    ASSERT_FALSE(sayfa.isNull());
    int mavi = 0;
    for (int y = 0; y < sayfa.height(); ++y)
        for (int x = 0; x < sayfa.width(); ++x) {
            const QColor c = sayfa.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
                ++mavi;
        }
    // One photo 35 pt wide and 46.7 pt high, clipped to its oval: about pi/4 of the box.
    const double kutu = 35.0 * 35.0 * 80 / 60;
    EXPECT_GT(mavi, kutu * 0.65);
    EXPECT_LT(mavi, kutu * 0.9);
}

// Three blocks: one desk pair and a lone column, with the whole 0.20 W gap between them.
TEST_F(OturmaPlaniPdfTest, UcSutunluSalondaTekAraligi)
{
    for (bool ogretmenBakisi : {false, true}) {
        SeatingFixture f;
        salonDoldur(f, SeatingFixture::salon9A, 3, 1);
        auto salonlar = OturmaPlani::olustur(f.plan, ogretmenBakisi, f.salonlar, f.ogrenciler, f.dersler, f.ogretmenler);
        OturmaPlaniPdf pdf(dokuman(), salonlar, KartAyarlari{}, false);
        const auto kelimeler = RaporTestAraclari::pdfKelimeler(pdfYaz(pdf, "uc.pdf"))[0];
        QList<double> x;
        for (int c = 0; c < 3; ++c) {
            // The card's number is the topmost such word; the legend holds counts below.
            const Kelime* k = nullptr;
            for (const auto& w : kelimeler)
                if (w.metin == QString::number(1 + c) && (!k || w.yMin < k->yMin))
                    k = &w;
            ASSERT_NE(k, nullptr);
            x << merkez(k);
        }
        const double W = 595.2756 - 2 * 56.6929;
        const double kart = 0.8 * W / 3;   // card and its two outer spaces
        if (ogretmenBakisi) {
            EXPECT_NEAR(x[1] - x[0], -kart, 1.0);
            EXPECT_NEAR(x[1] - x[2], kart + 0.20 * W, 1.0);
            EXPECT_NEAR(x[2] - kart / 2, 56.6929, 1.0) << "column 2 alone at the left";
        } else {
            EXPECT_NEAR(x[1] - x[0], kart, 1.0);
            EXPECT_NEAR(x[2] - x[1], kart + 0.20 * W, 1.0);
            EXPECT_NEAR(x[0] - kart / 2, 56.6929, 1.0) << "column 0 at the left";
        }
    }
}

// A last hall that has only the teacher's desk gets no page, and leaves no blank page behind.
TEST_F(OturmaPlaniPdfTest, SonSalonBossaBosSayfaYok)
{
    SeatingFixture f;
    salonDoldur(f, SeatingFixture::salon9A, 2, 1);
    f.koltuk(SeatingFixture::salon10A, -1, -1, 1020, 1);
    KartAyarlari kart;
    kart.isResim = true; // a student without photo keeps a card with text only
    auto salonlar = OturmaPlani::olustur(f.plan, false, f.salonlar, f.ogrenciler, f.dersler, f.ogretmenler);
    ASSERT_EQ(salonlar.size(), 2);
    EXPECT_TRUE(salonlar[1].items.isEmpty());
    OturmaPlaniPdf pdf(dokuman(), salonlar, kart, true);
    const QString yol = pdfYaz(pdf, "son_bos.pdf");
    EXPECT_EQ(RaporTestAraclari::pdfBilgi(yol, "Pages"), "1");
    const QString metin = RaporTestAraclari::pdfMetni(yol);
    EXPECT_TRUE(metin.contains("Page 1 / 1")) << metin.toStdString();
    EXPECT_TRUE(metin.contains("Student Number1"));
    EXPECT_FALSE(metin.contains("10A  SEATING")) << metin.toStdString();
}

// Names in scripts the report font lacks still print as text: Qt takes their
// glyphs from a fallback font and embeds it beside the report font.
TEST_F(OturmaPlaniPdfTest, TurkceArapcaIbraniceAdlarMetinOlarakBasilir)
{
    SeatingFixture f;
    const QStringList adlar{QString::fromUtf8("İlkay Güneşçi"), QString::fromUtf8("Çağrı Gözütok"),
                            QString::fromUtf8("محمد علي"), QString::fromUtf8("דוד כהן")};
    for (int i = 0; i < adlar.size(); ++i)
        f.ogrenci(1001 + i).adSoyad = adlar[i];
    salonDoldur(f, SeatingFixture::salon9A, 2, 2);
    auto salonlar = OturmaPlani::olustur(f.plan, false, f.salonlar, f.ogrenciler, f.dersler, f.ogretmenler);
    OturmaPlaniPdf pdf(dokuman(), salonlar, KartAyarlari{}, false);
    const QString yol = pdfYaz(pdf, "alfabeler.pdf");

    const QString fontlar = QString::fromUtf8(RaporTestAraclari::calistir("pdffonts", {yol}).cikti);
    const QStringList satirlar = fontlar.split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_GE(satirlar.size(), 2) << fontlar.toStdString();
    EXPECT_TRUE(satirlar.filter("Roboto").value(0).contains(" yes ")) << fontlar.toStdString();
    for (const QString& s : satirlar)
        EXPECT_TRUE(s.contains(" yes ")) << "every font embedded: " << s.toStdString();

    // pdftotext gives Arabic in its shaped presentation forms; compatibility
    // normalisation maps them back to the letters.
    const QString metin = RaporTestAraclari::pdfMetni(yol, false).normalized(QString::NormalizationForm_KC);
    for (const QString& ad : adlar)
        EXPECT_TRUE(metin.contains(ad)) << ad.toStdString() << "\n" << metin.toStdString();
}

// Halls as a school fills them: many courses mixed in every hall, Turkish
// names with long words. 9 x 6, 9 x 8 and 10 x 12 desks with 28 to 40
// courses: one page per hall in both views, and up to 8 desks across every
// word of every name whole on its card (12 narrow cards may break a long
// word once its type reached the floor).
TEST_F(OturmaPlaniPdfTest, CokDersliSalonlarBirerSayfaAdlarBolunmez)
{
    const QStringList adlar = {QStringLiteral("Mustafa Yılmaz"), QStringLiteral("Muhammed Abdülkadir Şahin"),
                               QStringLiteral("Ayşegül Çağlayan"), QStringLiteral("Ali Veli"),
                               QStringLiteral("Şükrü Öztürk"), QStringLiteral("Zeynep Gülşen Karaosmanoğlu")};
    SeatingFixture f;
    f.ogrenciler.clear();
    f.dersler.clear();
    for (int d = 1; d <= 40; ++d) {
        DersEntity ders;
        ders.uid = d;
        ders.ad = QStringLiteral("Course %1").arg(d);
        ders.sinif = 9 + d % 4;
        f.dersler << ders;
    }
    SalonEntity s11;
    s11.uid = 300;
    s11.sinif = 11;
    s11.sube = "A";
    f.salonlar << s11;
    struct Salon
    {
        qint64 uid;
        int sira, sutun, dersSayisi;
    };
    const Salon salonlar[] = {{SeatingFixture::salon9A, 9, 6, 28}, {SeatingFixture::salon10A, 9, 8, 28}, {300, 10, 12, 40}};
    QHash<QString, int> beklenen; // each name word and how often it is printed
    qint64 no = 1;
    for (const Salon& salon : salonlar)
        for (int r = 0; r < salon.sira; ++r)
            for (int c = 0; c < salon.sutun; ++c, ++no) {
                OgrenciEntity o;
                o.uid = 10000 + no;
                o.numara = no;
                o.sinif = 9 + no % 4;
                o.sube = QStringLiteral("A");
                o.adSoyad = adlar[no % adlar.size()];
                f.ogrenciler << o;
                f.koltuk(salon.uid, r, c, o.uid, 1 + no % salon.dersSayisi);
                if (salon.sutun <= 8)
                    for (const QString& kelime : o.adSoyad.split(' '))
                        ++beklenen[kelime];
            }

    for (bool ogretmenBakisi : {false, true}) {
        SCOPED_TRACE(ogretmenBakisi ? "teacher's view" : "students' view");
        auto modeller = OturmaPlani::olustur(f.plan, ogretmenBakisi, f.salonlar, f.ogrenciler, f.dersler,
                                             f.ogretmenler);
        OturmaPlaniPdf pdf(dokuman(), modeller, KartAyarlari{}, true);
        const QString yol = pdfYaz(pdf, ogretmenBakisi ? "dersli_ogretmen.pdf" : "dersli_ogrenci.pdf");
        EXPECT_EQ(RaporTestAraclari::pdfBilgi(yol, "Pages"), "3");
        const QStringList metinler = RaporTestAraclari::pdfSayfaMetinleri(yol);
        ASSERT_EQ(metinler.size(), 3);
        EXPECT_TRUE(metinler[2].contains("11A SEATING PLAN")) << metinler[2].left(120).toStdString();
        EXPECT_TRUE(metinler[2].contains("Course 40")) << "the whole legend on the hall's page";
        EXPECT_TRUE(metinler[2].contains("SIGNATURE"));
        QHash<QString, int> basilan;
        const auto kelimeler = RaporTestAraclari::pdfKelimeler(yol);
        for (int p = 0; p < 2; ++p) // the halls of 6 and 8 desks
            for (const Kelime& k : kelimeler[p])
                if (beklenen.contains(k.metin))
                    ++basilan[k.metin];
        for (auto it = beklenen.cbegin(); it != beklenen.cend(); ++it)
            EXPECT_EQ(basilan.value(it.key()), it.value()) << it.key().toStdString() << " not printed whole";
    }
}

// In Turkish the headings and names follow Turkish case rules: the dotted
// capital İ, no stray combining dot in a re-cased name.
TEST_F(OturmaPlaniPdfTest, TurkceBuyukKucukHarf)
{
    SeatingFixture f;
    for (SalonEntity& s : f.salonlar)
        if (s.uid == SeatingFixture::salon9A)
            s.konum = QStringLiteral("zemin kat");
    f.ogrenci(1001).adSoyad = QStringLiteral("OSMAN ÖZDEMİR");
    f.ogretmenler[0].adSoyad = QStringLiteral("Deniz Işık");
    f.koltuk(SeatingFixture::salon9A, 0, 0, 1001, 1);
    DilBicimi::setDil(QLocale::Turkish);
    auto modeller = OturmaPlani::olustur(f.plan, false, f.salonlar, f.ogrenciler, f.dersler, f.ogretmenler);
    modeller.removeIf([](const OturmaPlani& s) { return s.salon->uid != SeatingFixture::salon9A; });
    OturmaPlaniPdf pdf(dokuman(), modeller, KartAyarlari{}, false);
    const QString yol = pdfYaz(pdf, "turkce.pdf");
    DilBicimi::setDil(QLocale::AnyLanguage);
    const QString metin = RaporTestAraclari::pdfMetni(yol, false);
    EXPECT_TRUE(metin.contains(QStringLiteral("9A (ZEMİN KAT)"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("Osman")) && metin.contains(QStringLiteral("Özdemir"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("DENİZ IŞIK"))) << metin.toStdString();
    EXPECT_FALSE(metin.contains(QChar(0x0307)));
}

namespace {

// Hall 9A as 2 blocks of `sira` desks mixing 28 courses, each named by a word
// of its own, a student at the teacher's desk and one with a warning note:
// a legend of 28 entries and a warning line.
struct DersliSalon
{
    SeatingFixture f;
    QStringList dersAdlari;
    QStringList numaralar;   // every seated student's number, the desk's too
    QString uyarili;         // the number the warning line repeats

    explicit DersliSalon(int sira)
    {
        f.ogrenciler.clear();
        f.dersler.clear();
        for (int d = 1; d <= 28; ++d) {
            DersEntity ders;
            ders.uid = d;
            ders.ad = QStringLiteral("Ders%1").arg(d, 2, 10, QLatin1Char('0'));
            ders.sinif = 9 + d % 4;
            f.dersler << ders;
            dersAdlari << ders.ad;
        }
        const int adet = 2 * sira;
        for (int i = 0; i <= adet; ++i) {
            OgrenciEntity o;
            o.uid = 8000 + i;
            o.numara = 60001 + i;
            o.sinif = 9 + i % 4;
            o.sube = QString(QChar('A' + i % 3));
            o.adSoyad = QStringLiteral("Student Name %1 Surname").arg(i);
            o.isUyariNotuEkleInt = i == 7 ? 1 : 0;
            f.ogrenciler << o;
            numaralar << QString::number(o.numara);
            if (i < adet)
                f.koltuk(SeatingFixture::salon9A, i / 2, i % 2, o.uid, 1 + i % 28);
            else
                f.koltuk(SeatingFixture::salon9A, -1, -1, o.uid, 1);
        }
        uyarili = numaralar[7];
    }
};

// What a page of a hall shows, read back from the PDF: where its content
// ends (the signature line), the pitch of its card rows, and words drawn
// over each other or outside the content area.
struct SayfaOkumasi
{
    double icerikSonu = 0;     // bottom of the signature line
    double satirAdimi = 0;     // between two card rows, as printed
    QStringList sorunlar;
};

SayfaOkumasi sayfaOku(const QList<Kelime>& kelimeler, const QSet<QString>& numaralar, double sayfaGenisligi,
                      double altSinir)
{
    SayfaOkumasi o;
    const double kenar = 56.6929;
    QList<const Kelime*> icerik;
    for (const Kelime& k : kelimeler) {
        if (k.yMin >= altSinir)
            continue; // the page footer
        icerik << &k;
        if (k.metin == "SIGNATURE")
            o.icerikSonu = k.yMax;
        if (k.xMin < kenar - 1 || k.xMax > sayfaGenisligi - kenar + 1 || k.yMin < kenar - 1)
            o.sorunlar << "outside the margins: " + k.metin;
    }
    for (const Kelime* k : icerik)
        if (k->yMax > o.icerikSonu + 1)
            o.sorunlar << "below the signature: " + k->metin;
    // Lines set closely share a sliver of their boxes; text drawn over text shares far more.
    for (qsizetype i = 0; i < icerik.size(); ++i)
        for (qsizetype j = i + 1; j < icerik.size(); ++j) {
            const Kelime& a = *icerik[i];
            const Kelime& b = *icerik[j];
            const double dx = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
            const double dy = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            const double h = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
            if (dx > 0.5 && dy > 0.25 * h)
                o.sorunlar << "overlap: " + a.metin + " / " + b.metin;
        }
    // The card rows' pitch: from one number to the next below it in its column.
    QList<const Kelime*> kartlar;
    for (const Kelime* k : icerik)
        if (numaralar.contains(k->metin))
            kartlar << k;
    o.satirAdimi = 1e9;
    for (const Kelime* a : kartlar)
        for (const Kelime* b : kartlar)
            if (std::abs(merkez(a) - merkez(b)) < 2 && b->yMin > a->yMin + 1)
                o.satirAdimi = std::min(o.satirAdimi, b->yMin - a->yMin);
    return o;
}

} // namespace

// A 2 x 20 hall mixing 28 courses: its legend is as tall as a third of the
// page. Its cards and their row gaps are made lower and its legend set in
// more columns or smaller type, so that it prints on one page in both
// views; with the page footer it must go on, and so must a 2 x 40 hall:
// then each page is filled before the next begins. Every student, every
// legend line and the signature on each page, nothing drawn over anything
// else or past the margins, and no text under the least size.
TEST_F(OturmaPlaniPdfTest, UzunLejantliSalonTekSayfadaSigmazsaSayfalariDoldurur)
{
    struct Durum
    {
        int sira;
        bool altBilgi;
        int sayfa;
        int boyut = 0; // font-size type
        int yon = 0;   // orientation type
    };
    // Very small type (cards no more than 1/7 larger than the least text), very
    // large type (board and desk boxes smaller than the cards) and a low
    // landscape page leave the hall too little room at the least text size.
    const Durum durumlar[] = {{20, false, 1}, {20, true, 2}, {40, false, 3}, {40, true, 3},
                              {20, false, 2, 3}, {20, false, 2, 4}, {20, false, 2, 0, 1}};
    const QString aile = PdfYazi::fontYukle(raporFontu());
    const QString cikti = QString::fromLocal8Bit(qgetenv("VIRELSA_SHOT_DIR"));
    for (const Durum& d : durumlar) {
        DersliSalon salon(d.sira);
        const QSet<QString> numaralar(salon.numaralar.cbegin(), salon.numaralar.cend());
        for (bool ogretmenBakisi : {false, true}) {
            SCOPED_TRACE(QStringLiteral("2 x %1, %2, %3, size type %4, orientation %5")
                             .arg(d.sira)
                             .arg(d.altBilgi ? "footer" : "no footer", ogretmenBakisi ? "teacher's view" : "students' view")
                             .arg(d.boyut)
                             .arg(d.yon)
                             .toStdString());
            SeatingFixture& f = salon.f;
            auto modeller = OturmaPlani::olustur(f.plan, ogretmenBakisi, f.salonlar, f.ogrenciler, f.dersler,
                                                 f.ogretmenler);
            ASSERT_EQ(modeller.first().getDersSatirlari().size(), 28);
            OturmaPlaniPdf pdf(dokuman(d.yon, 1, d.boyut), modeller, KartAyarlari{}, d.altBilgi);
            const auto belge = pdf.getDokuman();
            ASSERT_TRUE(belge.has_value());
            EXPECT_GE(enKucukYazi(*belge), OturmaPlaniPdf::kEnKucukYazi - 1e-6);
            const QString yol = pdfYaz(pdf, "uzun_lejant.pdf");
            const int sayfaSayisi = RaporTestAraclari::pdfBilgi(yol, "Pages").toInt();
            EXPECT_EQ(sayfaSayisi, d.sayfa);
            if (!cikti.isEmpty())
                QFile::copy(yol, QDir(cikti).filePath(QStringLiteral("uzun_lejant_%1_%2_%3_%4_%5.pdf")
                                                          .arg(d.sira)
                                                          .arg(d.altBilgi)
                                                          .arg(d.boyut)
                                                          .arg(d.yon)
                                                          .arg(ogretmenBakisi)));

            const auto sayfalar = RaporTestAraclari::pdfKelimeler(yol);
            ASSERT_EQ(sayfalar.size(), sayfaSayisi);
            const QSizeF sayfaBoyutu = d.yon ? PdfOlusturucuBase::kA4.transposed() : PdfOlusturucuBase::kA4;
            const double altBilgiH = PdfOlusturucuBase::kNoktaCm
                + PdfYazi::olc("0", aile, PdfOlusturucuBase::boyutlar(d.boyut).govde, -1, false).satirYuksekligi;
            const double altSinir = sayfaBoyutu.height() - 56.6929 - (d.altBilgi ? altBilgiH : 0.0);
            QHash<QString, int> basilan;
            for (int p = 0; p < sayfalar.size(); ++p) {
                SCOPED_TRACE(p + 1);
                QHash<QString, int> sayfada;
                for (const Kelime& k : sayfalar[p])
                    ++sayfada[k.metin];
                // The whole legend on every page, each course once, and the warning line.
                for (const QString& ders : std::as_const(salon.dersAdlari))
                    EXPECT_EQ(sayfada.value(ders), 1) << ders.toStdString();
                EXPECT_EQ(sayfada.value("WARNING"), 1);
                EXPECT_EQ(sayfada.value("SIGNATURE"), 1);
                for (const QString& numara : std::as_const(salon.numaralar))
                    basilan[numara] += sayfada.value(numara);
                const SayfaOkumasi okuma = sayfaOku(sayfalar[p], numaralar, sayfaBoyutu.width(), altSinir);
                EXPECT_TRUE(okuma.sorunlar.isEmpty()) << okuma.sorunlar.mid(0, 5).join("; ").toStdString();
                // A page that is followed by another holds as many rows as it can:
                // not even one more row would have fitted under its signature
                // (which keeps half a centimetre below it, drawn no larger).
                if (p + 1 < sayfalar.size()) {
                    EXPECT_LT(altSinir - okuma.icerikSonu, okuma.satirAdimi + 0.5 * PdfOlusturucuBase::kNoktaCm)
                        << "page ends at " << okuma.icerikSonu << ", rows " << okuma.satirAdimi << " apart";
                }
            }
            // Every student once; the warned one again in the warning line of each page.
            for (const QString& numara : std::as_const(salon.numaralar))
                EXPECT_EQ(basilan.value(numara), numara == salon.uyarili ? 1 + sayfaSayisi : 1) << numara.toStdString();
        }
    }
}
