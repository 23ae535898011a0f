/*
 * Compares the tables behind the list reports as text, without making a PDF. A test adds seats,
 * duties or records to f, takes an indexed copy of the records from kayitlar(), hands it with the
 * plan to a list type's olustur(), and turns the resulting table into one string with metin(), so
 * header, rows, order and empty cells are checked together. Seats and duties refer to records by
 * uid, so a uid that no record has plays a deleted student, hall, course or teacher. The numerals
 * in DilBicimi are shared state, set before and after each test.
 */
#include "SeatingFixture.h"

#include "foundation/util/DilBicimi.h"
#include "reports/lists/Istatistik.h"
#include "reports/lists/OgrenciSalon.h"
#include "reports/lists/OgretmenGorev.h"
#include "reports/lists/SalonYoklama.h"

#include <gtest/gtest.h>

// GoogleTest calls this to print a QString in a failure message. It has to stand in the global
// namespace, where QString is declared, as argument-dependent lookup would not search the unnamed
// namespace below.
inline void PrintTo(const QString& metin, std::ostream* os) { *os << '"' << metin.toStdString() << '"'; }

namespace {

// A table as text: one line per row, cells joined by "|".
QString metin(const TabloData& t)
{
    // The header is the first row of satirlar. An empty last cell shows as a bar at the end of the
    // line.
    QStringList satirlar;
    for (const QStringList& s : t.satirlar)
        satirlar << s.join('|');
    return satirlar.join('\n');
}

class ListelerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SeatingFixture::dilYukle();
        DilBicimi::ayarla(SayiSistemi::latin, false);
    }
    void TearDown() override { DilBicimi::ayarla(SayiSistemi::latin, false); }

    // Returns a separate set on each call, so later changes to f do not reach it. The tests keep
    // it in a named variable, which outlives the lists made from it.
    RaporKayitlari kayitlar()
    {
        RaporKayitlari k;
        k.dersler = f.dersler;
        k.salonlar = f.salonlar;
        k.ogrenciler = f.ogrenciler;
        k.ogretmenler = f.ogretmenler;
        k.indeksle();
        return k;
    }

    SeatingFixture f;
};

} // namespace

// Classes in natural order, rows by number, each naming its own hall; empty
// seats and seats of deleted students, halls or courses are skipped.
TEST_F(ListelerTest, StudentsExamHalls)
{
    f.koltuk(SeatingFixture::salon10A, 0, 1, 1003, 1);
    f.koltuk(SeatingFixture::salon9A, 0, 0, 1001, 2);
    f.koltuk(SeatingFixture::salon10A, 0, 0, 0, 0);
    f.koltuk(SeatingFixture::salon9A, 1, 0, 1016, 3);
    f.koltuk(SeatingFixture::salon9A, 2, 24, 1018, 3);
    f.koltuk(SeatingFixture::salon9A, -1, -1, 1020, 3);
    f.koltuk(SeatingFixture::salon9A, -2, -2, 1022, 3);
    f.koltuk(SeatingFixture::salon9A, 3, 0, 9999, 3);   // deleted student
    f.koltuk(4242, 0, 0, 1005, 1);                       // deleted hall
    f.koltuk(SeatingFixture::salon9A, 3, 1, 1007, 77);   // deleted course
    f.ogrenci(1001).adSoyad = "Zeynep";
    const RaporKayitlari k = kayitlar();
    const QList<OgrenciSalon> gruplar = OgrenciSalon::olustur(f.plan, k);
    QStringList siniflar;
    for (const auto& g : gruplar)
        siniflar << g.sinifAd + ":" + QString::number(g.items.size());
    // Six of the ten seats are left. Natural order puts 9B before 10A, where plain character order
    // would put 10A first.
    EXPECT_EQ(siniflar.join(' '), "9B:4 10A:2");
    // Number 1 comes before 3 although the seat of 1003 was added first. The hall is the student's
    // own, so one class can show several.
    EXPECT_EQ(metin(gruplar[1].getTabloData(false)), "No.|Number|Name and surname|Course|Hall\n"
                                                      "1|1|Zeynep|Chemistry|9A\n"
                                                      "2|3|student  NUMBER3|Physics|10A");
    // In the seat column the number is the first index plus one and the letter comes from the
    // second: (1, 0) gives A-2, (2, 24) B-3, (-1, -1) Z-0 and (-2, -2) Y--1. Negative indexes thus
    // still give a row.
    EXPECT_EQ(metin(gruplar[0].getTabloData(true)),
              "No.|Number|Name and surname|Course|Hall|No.\n"
              "1|16|student  NUMBER16|Math|9A|A-2\n"
              "2|18|student  NUMBER18|Math|9A|B-3\n"
              "3|20|student  NUMBER20|Math|9A|Z-0\n"
              "4|22|student  NUMBER22|Math|9A|Y--1");
    // One alignment for each column, the added seat column included.
    EXPECT_EQ(gruplar[0].getTabloData(true).hizalamalar.size(), 6);
}

// One hall per list, its proctor from the hall's first duty; a hall without
// a duty has none, a duty of a deleted teacher gives none.
TEST_F(ListelerTest, HallAttendance)
{
    OgretmenEntity t2;
    t2.uid = 501;
    t2.adSoyad = "Mehmet Can";
    f.ogretmenler << t2;
    OgretmenGorevEntity g;
    g.ogretmenUid = 501;
    g.salonUid = SeatingFixture::salon9A;
    f.plan.gorevler << g;   // second duty of 9A: not the proctor
    f.koltuk(SeatingFixture::salon10A, 0, 0, 1004, 1);
    f.koltuk(SeatingFixture::salon9A, 0, 0, 1017, 3);
    f.koltuk(SeatingFixture::salon10A, 0, 1, 1002, 2);
    f.koltuk(SeatingFixture::salon9A, 0, 1, 0, 0);
    f.koltuk(SeatingFixture::salon9A, -2, -2, 1016, 3);
    const RaporKayitlari k = kayitlar();
    const QList<SalonYoklama> gruplar = SalonYoklama::olustur(f.plan, k);
    ASSERT_EQ(gruplar.size(), 2);
    // 9A comes first although a seat of 10A was added before it.
    EXPECT_EQ(gruplar[0].salon->ad(), "9A");
    ASSERT_TRUE(gruplar[0].ogretmen);
    EXPECT_EQ(gruplar[0].ogretmen->adSoyad, "Ayse Kaya");
    EXPECT_EQ(gruplar[1].ogretmen, nullptr);
    // Rows go by student number and not by class: 16 of 9B stands before 17 of 9A. The empty seat
    // gives no row, the one at (-2, -2) does.
    EXPECT_EQ(metin(gruplar[0].getTabloData()), "No.|Class|Number|Name and surname|Course|Signature\n"
                                                "1|9B|16|student  NUMBER16|Math|\n"
                                                "2|9A|17|student  NUMBER17|Math|");
    EXPECT_EQ(metin(gruplar[1].getTabloData()), "No.|Class|Number|Name and surname|Course|Signature\n"
                                                "1|10B|2|student  NUMBER2|Chemistry|\n"
                                                "2|10B|4|student  NUMBER4|Physics|");

    // The duties stay in the plan and only the teachers go. The records have to be built again,
    // because k still holds its earlier copy.
    f.ogretmenler.clear();
    const RaporKayitlari ogretmensiz = kayitlar();
    EXPECT_EQ(SalonYoklama::olustur(f.plan, ogretmensiz)[0].ogretmen, nullptr);
}

// Each duty keeps its row even when a record is gone: the deleted teacher 777 leaves an empty
// name, which sorts first, and the deleted hall 4242 reads as reserve, just like hall 0.
TEST_F(ListelerTest, DutyList)
{
    OgretmenEntity t2;
    t2.uid = 501;
    t2.adSoyad = "Çetin";
    OgretmenEntity t3;
    t3.uid = 502;
    t3.adSoyad = "Zafer";
    f.ogretmenler << t2 << t3;
    const auto gorev = [&](qint64 ogretmen, qint64 salon) {
        OgretmenGorevEntity g;
        g.ogretmenUid = ogretmen;
        g.salonUid = salon;
        f.plan.gorevler << g;
    };
    gorev(501, SeatingFixture::salon10A);
    gorev(502, 0);       // reserve
    gorev(500, 4242);    // hall deleted
    gorev(777, SeatingFixture::salon10A);   // teacher deleted
    const RaporKayitlari k = kayitlar();
    // Plain character order: "Ç" comes after "Z".
    EXPECT_EQ(metin(OgretmenGorev::olustur(f.plan, k).getTabloData()),
              "No.|Name and surname|Duty place|Signature\n"
              "1||10A|\n"
              "2|Ayse Kaya|9A|\n"
              "3|Ayse Kaya|Reserve proctor|\n"
              "4|Zafer|Reserve proctor|\n"
              "5|Çetin|10A|");
    // A plan without duties still gives the header row.
    PlanEntity bos;
    EXPECT_EQ(metin(OgretmenGorev::olustur(bos, k).getTabloData()), "No.|Name and surname|Duty place|Signature");
}

// Students per course (waiting students count too), empty seats per hall;
// running numbers follow the numerals in use, counts stay in plain digits.
TEST_F(ListelerTest, StatisticsInArabicDigits)
{
    // A second "Physics", for grade 9: students must be counted by the course's uid, since
    // counting by name would merge it with the grade 10 course.
    DersEntity d9;
    d9.uid = 4;
    d9.ad = "Physics";
    d9.sinif = 9;
    f.dersler << d9;
    // Eleven students, four to a row, fill the seats from (0, 0) to (2, 2).
    for (int i = 0; i < 11; ++i)
        f.koltuk(SeatingFixture::salon10A, i / 4, i % 4, 1001 + i, 1);
    f.koltuk(SeatingFixture::salon10A, 3, 0, 0, 0);
    f.koltuk(SeatingFixture::salon9A, 0, 0, 1020, 4);
    f.koltuk(SeatingFixture::salon9A, -2, -2, 1021, 3);
    // The student of a deleted hall still counts for the course: Math gets 2, from this seat and
    // the waiting one above. The hall itself gets no row among the empty seats.
    f.koltuk(4242, 0, 0, 1022, 3);
    DilBicimi::ayarla(SayiSistemi::doguArap, false);
    const RaporKayitlari k = kayitlar();
    const Istatistik ist = Istatistik::olustur(f.plan, k);
    // The Arabic-Indic digits one, two, three and nine; ten is written as one followed by zero.
    const QString bir = QString(QChar(0x0661)), iki = QString(QChar(0x0662)), uc = QString(QChar(0x0663));
    const QString dokuz = QString(QChar(0x0669)), on = bir + QChar(0x0660);
    // Grade 9 before grade 10 also when the grades are written in Arabic digits.
    EXPECT_EQ(metin(ist.getDerslerTabloData()), "No.|Course|Number of students\n" + bir + "|Grade " + dokuz
                                                    + " Math|2\n" + iki + "|Grade " + dokuz + " Physics|1\n" + uc
                                                    + "|Grade " + on + " Physics|11");
    // 9A has no empty seat and shows "-" instead of 0; 10A has the one at (3, 0).
    EXPECT_EQ(metin(ist.getBosYerlerTabloData()), "No.|Hall|Empty seats\n" + bir + "|9A|-\n" + iki + "|10A|1");
}
