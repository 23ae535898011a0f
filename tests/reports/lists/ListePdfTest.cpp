/*
 * Writes the list reports as real PDF files and reads them back, so pages, texts and word
 * positions are checked in the finished document. A test fills the plan and records of f,
 * kayitlar() makes an indexed record set of them, a list type's olustur() builds the data, and
 * pdfYaz() writes what the PDF class lays out. Students must be in f before kayitlar() runs and
 * seats before olustur(), since later additions would not be in the list. Numerals and text
 * direction are shared settings in DilBicimi, put back to Latin digits and left to right around
 * each test.
 */
#include "RaporTestAraclari.h"
#include "SeatingFixture.h"

#include "foundation/util/DilBicimi.h"
#include "reports/documents/DokumanTema.h"
#include "reports/lists/IstatistikPdf.h"
#include "reports/lists/OgrenciSalonPdf.h"
#include "reports/lists/OgretmenGorevPdf.h"
#include "reports/lists/SalonYoklamaPdf.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Uses EXPECT because a fatal ASSERT cannot stand in a function that returns a value. If the file
// can't be opened, the test is marked failed and goes on with empty bytes.
QByteArray raporFontu()
{
    QFile f(QString::fromLocal8Bit(qgetenv("VIRELSA_DATA_DIR")) + "/assets/_standart/font/Roboto-Regular.ttf");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The text direction is read from DilBicimi at the moment of the call, so a right-to-left test has
// to set it before calling this.
DokumanData dokuman()
{
    return DokumanData("Page", 0, 0, raporFontu(), DilBicimi::isSagdanSola(), 1, std::nullopt,
                       TemaSabitleri::koyuTema());
}

// A failed step is recorded and the next one still runs: without a document there are no bytes,
// and an empty array is then written in their place. The path is returned in either case.
QString pdfYaz(PdfOlusturucuBase& pdf, const QString& ad)
{
    const auto belge = pdf.getDokuman();
    EXPECT_TRUE(belge.has_value()) << pdf.hataMesaji().toStdString();
    const auto baytlar = belge ? belge->yaz() : std::nullopt;
    EXPECT_TRUE(baytlar.has_value());
    return RaporTestAraclari::dosyaYaz(ad, baytlar.value_or(QByteArray()));
}

// Makes each run of whitespace, line breaks included, a single blank, so that a table row can be
// looked for as one string whatever spacing the extraction gives.
QString tekSatir(QString s)
{
    return s.simplified();
}

class ListePdfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SeatingFixture::dilYukle();
        DilBicimi::ayarla(SayiSistemi::latin, false);
        f.plan.tarih = QDateTime(QDate(2026, 3, 5), QTime(9, 0)).toSecsSinceEpoch();
    }
    // The right-to-left test changes these settings, and tests that run later in the same program
    // must not inherit them.
    void TearDown() override { DilBicimi::ayarla(SayiSistemi::latin, false); }

    // Fills the member k anew and indexes it again, since the index has to match the lists just
    // assigned. The reference stays valid as long as the fixture, but a second call changes what
    // the first one returned.
    RaporKayitlari& kayitlar()
    {
        k.dersler = f.dersler;
        k.salonlar = f.salonlar;
        k.ogrenciler = f.ogrenciler;
        k.ogretmenler = f.ogretmenler;
        k.indeksle();
        return k;
    }

    SeatingFixture f;
    RaporKayitlari k;
};

} // namespace

// No page limit: 26 classes give 26 pages, each headed by its class, with
// the date, the hour and the footer.
TEST_F(ListePdfTest, StudentsExamHallsPagePerClass)
{
    for (int i = 0; i < 26; ++i) {
        OgrenciEntity o;
        o.uid = 5000 + i;
        o.numara = 100 + i;
        o.sinif = 11;
        // 0 to 25 become sections A to Z of grade 11, with one student each, so every class needs
        // a page of its own.
        o.sube = QString(QChar('A' + i));
        o.adSoyad = QStringLiteral("Pupil %1").arg(i);
        f.ogrenciler << o;
        // Three seats to a row: student 4 sits at row 1, column 1, and no two share a seat.
        f.koltuk(SeatingFixture::salon9A, i / 3, i % 3, o.uid, 1);
    }
    OgrenciSalonPdf pdf(dokuman(), OgrenciSalon::olustur(f.plan, kayitlar()), true, true);
    const QString yol = pdfYaz(pdf, "ogrenci_salon.pdf");
    EXPECT_EQ(RaporTestAraclari::pdfBilgi(yol, "Pages"), "26");
    const QStringList sayfalar = RaporTestAraclari::pdfSayfaMetinleri(yol);
    ASSERT_EQ(sayfalar.size(), 26);
    const QString ilk = tekSatir(sayfalar[0]);
    EXPECT_TRUE(ilk.contains("PERIOD 3 11A STUDENTS' EXAM HALLS")) << ilk.toStdString();
    EXPECT_TRUE(ilk.contains("No. Number Name and surname Course Hall No.")) << ilk.toStdString();
    // Running number, student number, name, course and hall, then the seat: indexes 0, 0 are
    // printed as A-1.
    EXPECT_TRUE(ilk.contains("1 100 Pupil 0 Physics 9A A-1")) << ilk.toStdString();
    EXPECT_TRUE(ilk.contains("Page 1 / 26")) << ilk.toStdString();
    EXPECT_TRUE(tekSatir(sayfalar[25]).contains("11Z STUDENTS' EXAM HALLS"));
    EXPECT_TRUE(tekSatir(sayfalar[25]).contains("Page 26 / 26"));
}

// One page per hall, the location in parentheses, the signature block with
// the proctor in upper case; a hall without proctor starts the block empty.
TEST_F(ListePdfTest, AttendancePagePerHallWithSignatureBlock)
{
    f.koltuk(SeatingFixture::salon9A, 0, 0, 1016, 3);
    f.koltuk(SeatingFixture::salon10A, 0, 0, 1001, 1);
    SalonYoklamaPdf pdf(dokuman(), SalonYoklama::olustur(f.plan, kayitlar()), false);
    const QString yol = pdfYaz(pdf, "yoklama.pdf");
    const QStringList sayfalar = RaporTestAraclari::pdfSayfaMetinleri(yol);
    ASSERT_EQ(sayfalar.size(), 2);
    const QString s9 = tekSatir(sayfalar[0]);
    EXPECT_TRUE(s9.contains("9A (FLOOR 1) HALL ATTENDANCE LIST")) << s9.toStdString();
    EXPECT_TRUE(s9.contains("No. Class Number Name and surname Course Signature")) << s9.toStdString();
    EXPECT_TRUE(s9.contains("AYSE KAYA")) << s9.toStdString();
    EXPECT_TRUE(s9.contains("Period 3 SIGNATURE")) << s9.toStdString();
    EXPECT_FALSE(s9.contains("Page"));
    const QString s10 = tekSatir(sayfalar[1]);
    EXPECT_TRUE(s10.contains("10A  HALL ATTENDANCE LIST") || s10.contains("10A HALL ATTENDANCE LIST"));
    EXPECT_FALSE(s10.contains("AYSE"));
}

// However many rows a hall has, its signature block (proctor, date and hour,
// the signature line) stays together on one page.
TEST_F(ListePdfTest, AttendanceSignatureBlockNeverSplits)
{
    // Sixteen row counts let the table end at different heights, so that the signature block also
    // meets the foot of a page.
    for (int n = 30; n <= 60; n += 2) {
        SCOPED_TRACE(n);
        // A fresh fixture for each count, or the students and seats of earlier rounds would pile
        // up. SetUp() has set the date on f only, so it is carried over.
        SeatingFixture s;
        s.plan.tarih = f.plan.tarih;
        for (int i = 0; i < n; ++i) {
            OgrenciEntity o;
            o.uid = 7000 + i;
            o.numara = 300 + i;
            o.sinif = 9;
            o.sube = QStringLiteral("A");
            o.adSoyad = QStringLiteral("Pupil %1").arg(i);
            s.ogrenciler << o;
            s.koltuk(SeatingFixture::salon9A, i / 6, i % 6, o.uid, 3);
        }
        // kayitlar() reads the member f, so the new data has to be moved there first.
        f = s;
        SalonYoklamaPdf pdf(dokuman(), SalonYoklama::olustur(f.plan, kayitlar()), false);
        const QStringList sayfalar = RaporTestAraclari::pdfSayfaMetinleri(pdfYaz(pdf, "yoklama_imza.pdf"));
        int imzali = 0;
        for (const QString& sayfa : sayfalar) {
            const QString metin = tekSatir(sayfa);
            // The comparison is case-sensitive: the column header "Signature" doesn't count, only
            // the block's "SIGNATURE" does.
            if (!metin.contains("SIGNATURE"))
                continue;
            ++imzali;
            EXPECT_TRUE(metin.contains("AYSE KAYA") && metin.contains("Period 3 SIGNATURE"))
                << metin.right(120).toStdString();
        }
        EXPECT_EQ(imzali, 1);
        // The table's header never stands alone at the foot of a page.
        for (const QString& sayfa : sayfalar)
            EXPECT_FALSE(tekSatir(sayfa).endsWith("Course Signature")) << tekSatir(sayfa).right(80).toStdString();
    }
}

// In right-to-left text the heading parts come in reverse order and the
// table's columns are mirrored; running numbers are in Arabic-Indic digits.
TEST_F(ListePdfTest, DutyListRightToLeft)
{
    DilBicimi::ayarla(SayiSistemi::doguArap, true);
    OgretmenGorevPdf pdf(dokuman(), OgretmenGorev::olustur(f.plan, kayitlar()), false);
    const QString yol = pdfYaz(pdf, "gorev.pdf");
    const auto kelimeler = RaporTestAraclari::pdfKelimeler(yol);
    ASSERT_EQ(kelimeler.size(), 1);
    // -1 stands for a word not found. A word that occurs more than once leaves the position of its
    // last occurrence.
    double liste = -1, tarih = -1, imza = -1, no = -1, ad = -1;
    for (const auto& w : kelimeler[0]) {
        if (w.metin == "LIST")
            liste = w.xMin;
        if (w.metin == "PERIOD" || w.metin.contains("PERIOD"))
            tarih = w.xMin;
        if (w.metin == "Signature")
            imza = w.xMin;
        if (w.metin == "Duty")
            no = w.xMin;
        if (w.metin == "Ayse")
            ad = w.xMin;
    }
    ASSERT_GT(liste, 0);
    ASSERT_GT(tarih, 0);
    EXPECT_LT(liste, tarih);   // the kind's text first
    ASSERT_GT(imza, 0);
    // With imza above 0, this also fails when "Duty" was not found and no is still -1.
    EXPECT_LT(imza, no);       // columns mirrored: Signature left of Duty place
    EXPECT_GT(ad, 0);
    // U+0661 is the Arabic-Indic digit one, which the first row's running number needs.
    EXPECT_TRUE(RaporTestAraclari::pdfMetni(yol, false).contains(QChar(0x0661)));
}

// One taken and one empty seat in 9A give each table a single row: "1 Grade 9 Math 1" is running
// number, course and student count, "1 9A 1" running number, hall and empty seats. Both tables fit
// on one page.
TEST_F(ListePdfTest, StatisticsTwoTables)
{
    f.koltuk(SeatingFixture::salon9A, 0, 0, 1016, 3);
    f.koltuk(SeatingFixture::salon9A, 0, 1, 0, 0);
    IstatistikPdf pdf(dokuman(), Istatistik::olustur(f.plan, kayitlar()), false);
    const QString yol = pdfYaz(pdf, "istatistik.pdf");
    const QString s = tekSatir(RaporTestAraclari::pdfMetni(yol));
    EXPECT_TRUE(s.contains("PERIOD 3 NUMBER OF STUDENTS")) << s.toStdString();
    EXPECT_TRUE(s.contains("1 Grade 9 Math 1")) << s.toStdString();
    EXPECT_TRUE(s.contains("PERIOD 3 EMPTY SEATS")) << s.toStdString();
    EXPECT_TRUE(s.contains("1 9A 1")) << s.toStdString();
    EXPECT_EQ(RaporTestAraclari::pdfBilgi(yol, "Pages"), "1");
}
