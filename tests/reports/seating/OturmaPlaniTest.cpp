/*
 * Checks how a plan's seat rows become halls with a grid, a proctor, a teacher's desk and legend
 * lines, and how the PDF side labels seats and sizes cards. The hall tests fill a SeatingFixture,
 * pass its plan and lists to OturmaPlani::olustur, then read the grid as text through izgaraMetni
 * or the legend through getAltBilgi. In a seat row, -1 for both row and block means the teacher's
 * desk and -2 a student on hold. The card test needs no plan at all.
 */
#include "SeatingFixture.h"

#include "reports/seating/OturmaPlaniPdf.h"

#include <gtest/gtest.h>

namespace {
// Hall 9A: blocks 0 and 1 with rows 0..4 (students 1..10), block 2 with rows 0..2 (11..13).
void salon9ADoldur(SeatingFixture& f)
{
    // The counter runs on across the blocks, so block 1 starts at student 6 and block 2 at 11.
    // Blocks 0, 1 and 2 take courses 1, 2 and 3, which the legend counts rely on.
    qint64 no = 1;
    for (qint64 blok = 0; blok < 2; ++blok)
        for (qint64 sira = 0; sira < 5; ++sira)
            f.koltuk(SeatingFixture::salon9A, sira, blok, 1000 + no++, blok == 0 ? 1 : 2);
    for (qint64 sira = 0; sira < 3; ++sira)
        f.koltuk(SeatingFixture::salon9A, sira, 2, 1000 + no++, 3);
}
} // namespace

class OturmaPlaniTest : public ::testing::Test
{
protected:
    void SetUp() override { SeatingFixture::dilYukle(); }
};

TEST_F(OturmaPlaniTest, SalonlarDogalSiradaVeIzgaraIkiBakista)
{
    SeatingFixture f;
    f.koltuk(SeatingFixture::salon10A, 0, 0, 1020, 3);
    f.koltuk(999, 0, 0, 1021, 3); // hall that is not loaded: left out
    salon9ADoldur(f);

    auto ogrenci = OturmaPlani::olustur(f.plan, false, f.salonlar, f.ogrenciler, f.dersler, f.ogretmenler);
    ASSERT_EQ(ogrenci.size(), 2);
    // 10A comes first both in the plan and in the fixture's hall list, and plain text order would
    // keep it there; 9 before 10 needs the grade compared as a number.
    EXPECT_EQ(ogrenci[0].salon->ad(), "9A");
    EXPECT_EQ(ogrenci[1].salon->ad(), "10A");
    ASSERT_NE(ogrenci[0].ogretmen, nullptr);
    EXPECT_EQ(ogrenci[0].ogretmen->adSoyad, "Ayse Kaya");
    // The fixture's one duty is for 9A, so a hall without a duty has a null proctor.
    EXPECT_EQ(ogrenci[1].ogretmen, nullptr);
    // Blocks are the columns and rows run downwards. Block 2 ends at row 2, so its last two cells
    // are fillers.
    EXPECT_EQ(izgaraMetni(ogrenci[0].getOturmaDuzeni()), "1 6 11\n2 7 12\n3 8 13\n4 9 .\n5 10 .");
    // A second call adds no fillers.
    const auto adet = ogrenci[0].items.size();
    ogrenci[0].getOturmaDuzeni();
    EXPECT_EQ(ogrenci[0].items.size(), adet);

    auto ogretmen = OturmaPlani::olustur(f.plan, true, f.salonlar, f.ogrenciler, f.dersler, f.ogretmenler);
    // The teacher faces the class, so the grid is turned by half a circle: the students' last line
    // "5 10 ." becomes the first line ". 10 5".
    EXPECT_EQ(izgaraMetni(ogretmen[0].getOturmaDuzeni()), ". 10 5\n. 9 4\n13 8 3\n12 7 2\n11 6 1");
}

TEST_F(OturmaPlaniTest, BekleyenOgrenciDolguOlurVeLejandaSayilir)
{
    SeatingFixture f;
    salon9ADoldur(f);
    // Student 1 is put on hold; the seat row keeps its hall.
    f.plan.dagilimlar[0].sira = -2;
    // Index 0 is student 1 only because the hall was filled into an empty plan.
    f.plan.dagilimlar[0].blok = -2;
    auto salonlar = OturmaPlani::olustur(f.plan, false, f.salonlar, f.ogrenciler, f.dersler, f.ogretmenler);
    EXPECT_EQ(izgaraMetni(salonlar[0].getOturmaDuzeni()).section('\n', 0, 0), ". 6 11");
    // Block 0 holds five Physics students, and the one on hold is still among them although the
    // grid shows a gap.
    EXPECT_TRUE(salonlar[0].getAltBilgi().join('\n').contains("Physics : 5"));
}

TEST_F(OturmaPlaniTest, LejantSiraSayilarVeUyariNotu)
{
    SeatingFixture f;
    // Physics (10): 10B x2, 10A x3, 9C x1; Chemistry (10): one; Math (9): one.
    const QList<std::tuple<qint64, qint64, QString>> fizik = {
        {1002, 10, "B"}, {1003, 10, "A"}, {1004, 10, "B"}, {1005, 10, "A"}, {1007, 10, "A"}, {1016, 9, "C"}};
    qint64 sira = 0;
    for (const auto& [uid, sinif, sube] : fizik) {
        // ogrenci returns a reference into the fixture, so class changes have to be made before
        // olustur reads the list.
        f.ogrenci(uid).sinif = sinif;
        f.ogrenci(uid).sube = sube;
        f.koltuk(SeatingFixture::salon9A, sira++, 0, uid, 1);
    }
    f.koltuk(SeatingFixture::salon9A, 0, 1, 1008, 2);
    f.koltuk(SeatingFixture::salon9A, 1, 1, 1017, 3);
    f.koltuk(SeatingFixture::salon9A, 2, 1, 0, 0); // empty seat
    f.ogrenci(1008).isUyariNotuEkleInt = 1;
    // The desk student with a warning flag is counted but gets no note.
    f.ogrenci(1018).isUyariNotuEkleInt = 1;
    f.koltuk(SeatingFixture::salon9A, -1, -1, 1018, 3);

    const auto salonlar = OturmaPlani::olustur(f.plan, false, f.salonlar, f.ogrenciler, f.dersler, f.ogretmenler);
    ASSERT_EQ(salonlar.size(), 1);
    ASSERT_TRUE(salonlar[0].ogretmenMasasi.has_value());
    const QStringList satirlar = salonlar[0].getAltBilgi();
    ASSERT_EQ(satirlar.size(), 4);
    // Students 1017 (9A) and 1018 (9B) make up the two, the second one sitting at the desk. Lines
    // go by course grade, then course name: Chemistry precedes Physics despite its higher uid. The
    // empty seat adds no line.
    EXPECT_EQ(satirlar[0], "Grade 9 Math : 2    (9A:1  9B:1)");
    EXPECT_EQ(satirlar[1], "Grade 10 Chemistry : 1    (10B:1)");
    EXPECT_EQ(satirlar[2], "Grade 10 Physics : 6    (9C:1  10A:3  10B:2)");
    EXPECT_EQ(satirlar[3], "WARNING : 10B 8 student  NUMBER8");
}

TEST_F(OturmaPlaniTest, YalnizOgretmenMasasiOlanSalonBos)
{
    SeatingFixture f;
    f.koltuk(SeatingFixture::salon9A, -1, -1, 1001, 1);
    const auto salonlar = OturmaPlani::olustur(f.plan, false, f.salonlar, f.ogrenciler, f.dersler, f.ogretmenler);
    // The hall is still returned, so a caller must look at items, not at the list size, to know
    // whether there are seats to draw.
    ASSERT_EQ(salonlar.size(), 1);
    EXPECT_TRUE(salonlar[0].items.isEmpty());
    EXPECT_TRUE(salonlar[0].ogretmenMasasi.has_value());
}

TEST(OturmaPlaniKart, SiraEtiketiVeEnAzYukseklik)
{
    // The letters skip Q, so column 15 is P and 16 is R. Z is column 22, which makes 23 letters,
    // and column 23 starts again at A. Rows are shown from 1, so row 9 reads 10.
    const QList<std::tuple<qint64, qint64, QString>> etiketler = {
        {0, 0, "A-1"}, {1, 0, "B-1"}, {15, 2, "P-3"}, {16, 0, "R-1"}, {22, 0, "Z-1"}, {23, 9, "A-10"}};
    for (const auto& [sutun, sira, beklenen] : etiketler)
        EXPECT_EQ(OturmaPlaniPdf::siraEtiketi(sutun, sira), beklenen);

    KartAyarlari varsayilan;
    EXPECT_EQ(varsayilan.minYukseklik(), 32);
    KartAyarlari hizali;
    hizali.isKutucuklariHizala = true;
    // Aligned boxes reserve more height (67) than the three extra fields do together, which raise
    // the default 32 to 42.
    EXPECT_EQ(hizali.minYukseklik(), 67);
    KartAyarlari hepsi;
    hepsi.isDers = hepsi.isSiraNumarasi = hepsi.isResim = true;
    EXPECT_EQ(hepsi.minYukseklik(), 42);
}
