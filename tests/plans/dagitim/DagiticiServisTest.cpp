/*
 * Runs the seating engine on small hand-built inputs and checks its answer, its outcome code, the
 * questions it asked and the seats it recorded. A table of scenarios drives one parameterised
 * test: each row fills a fresh set of inputs, a helper runs the service over it and copies the
 * results out, and the row's own check then looks at that copy. Rows are repeated over 25 seeds,
 * so an expectation must hold whichever students are drawn. The separate tests below cover the
 * checker itself, the order of question lines and students, repeatability by seed, and that
 * earlier records are kept.
 */
#include "DagitimKurulum.h"
#include "OturmaDenetleyici.h"
#include "plans/dagitim/DagiticiServis.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Sonuc = DagiticiServis::Sonuc;

// Holds what one run produced after the service itself is gone. The recorded questions point at
// students owned by the DagitimKurulum of that run, so a Kosu must not be read after its inputs
// are destroyed.
struct Kosu
{
    bool cevap = false;
    Sonuc sonuc = Sonuc::calismadi;
    QString hataMesaji;
    qint64 yanyana = 0, capraz = 0, arkaArkaya = 0, farkliCinsiyet = 0;
    SahteDialoglar dialoglar;
    QList<PlanDagilimEntity> kayitlar;
    OturmaDenetimi denetim;
};

// Performs one run and collects its results. The inputs are not left as they were: the seat list
// is replaced, and accepting the fixed-students question clears flags on the students, so a second
// call on the same `k` starts from different data.
Kosu calistir(DagitimKurulum& k, quint64 tohum, bool sabitCevap = true, bool onayCevap = true)
{
    Kosu kosu;
    kosu.dialoglar.sabitCevap = sabitCevap;
    kosu.dialoglar.onayCevap = onayCevap;
    // The engine appends to this list, so records of an earlier run would otherwise be mixed into
    // the result.
    k.plan.dagilimlar.clear();
    DagiticiServis servis(k.dersDatalari(tohum), k.plan, k.salonlar, kosu.dialoglar);
    kosu.cevap = servis.dagit();
    kosu.sonuc = servis.sonuc();
    kosu.hataMesaji = servis.hataMesaji();
    kosu.yanyana = servis.yanyanaSayisi();
    kosu.capraz = servis.caprazSayisi();
    kosu.arkaArkaya = servis.arkaArkayaSayisi();
    kosu.farkliCinsiyet = servis.farkliCinsiyetSayisi();
    kosu.kayitlar = k.plan.dagilimlar;
    // A run that went to the end (kept or turned down) left a full seating.
    if (kosu.sonuc == Sonuc::tamam || kosu.sonuc == Sonuc::onayReddedildi)
        kosu.denetim = oturmayiDenetle(k, kosu.kayitlar, !kosu.dialoglar.onaySorulari.isEmpty());
    return kosu;
}

// One table row. The two answers come after `ek`, so a row that changes them must also fill `ek`,
// with nullptr if it has no check of its own.
struct Senaryo
{
    const char* ad;
    std::function<void(DagitimKurulum&)> kur;
    bool beklenen;
    Sonuc sonuc;
    int sabitSorusu; // fixed-students questions asked
    // -1 means the number is left open and herTohumla does not compare it.
    int onaySorusu;  // confirmations asked
    std::function<void(const DagitimKurulum&, const Kosu&)> ek = nullptr;
    bool sabitCevap = true;
    bool onayCevap = true;
};

// Adds a grade 9 hall with two blocks of `sira` rows, which form one desk pair: 2 * sira seats, so
// the default gives 4.
void ikiyeIki(DagitimKurulum& k, const QString& sube, qint64 uid, qint64 sira = 2)
{
    k.salonEkle(uid, 9, sube, {sira, sira});
}

// Student uids in these inputs start at 1000, so 0 can only mean a seat without a student.
int bosKayit(const Kosu& kosu)
{
    int n = 0;
    for (const auto& d : kosu.kayitlar)
        n += d.ogrenciUid == 0 ? 1 : 0;
    return n;
}

// The list is built on first call, which makes it ready for the suite registration below, where
// its size is needed before main runs. Row order fixes the parameter index.
const QList<Senaryo>& senaryolar()
{
    static const QList<Senaryo> liste = {
        {"catismasizDialogYok",
         [](DagitimKurulum& k) {
             ikiyeIki(k, "A", 1, 4);
             // Five courses of one student each: no two students share a course, so no conflict
             // can arise and no confirmation is expected. 2 * 4 seats less 5 students leaves the 3
             // empty records.
             for (int i = 0; i < 5; ++i)
                 k.dersEkle(10 + i, QStringLiteral("D%1").arg(i), 9, 1);
         },
         true, Sonuc::tamam, 0, 0,
         [](const DagitimKurulum&, const Kosu& kosu) {
             EXPECT_EQ(kosu.kayitlar.size(), 8);
             EXPECT_EQ(bosKayit(kosu), 3); // the seats left over, course and student 0
         }},
        {"eslesiksizSonKolon",
         [](DagitimKurulum& k) {
             k.salonEkle(1, 9, "A", {3, 3, 3});
             // 5 + 4 students fill all 3 * 3 seats, so the third block, which has no partner, must
             // be used completely.
             k.dersEkle(10, "Mat", 9, 5);
             k.dersEkle(11, "Fiz", 9, 4);
         },
         true, Sonuc::tamam, 0, -1},
        {"ogretmenMasasi",
         [](DagitimKurulum& k) {
             k.plan.setIsOgretmenMasasinaOgrenciYerlestir(true);
             ikiyeIki(k, "A", 1);
             ikiyeIki(k, "B", 2);
             // Fiz is larger (5 against 3), so it must take the first desk although Mat is added
             // first.
             k.dersEkle(10, "Mat", 9, 3);
             k.dersEkle(11, "Fiz", 9, 5);
         },
         true, Sonuc::tamam, 0, -1,
         [](const DagitimKurulum&, const Kosu& kosu) {
             // each hall's desk comes first in its hall and holds the largest course
             ASSERT_GE(kosu.kayitlar.size(), 1);
             EXPECT_EQ(kosu.kayitlar[0].sira, -1);
             EXPECT_EQ(kosu.kayitlar[0].dersUid, 11);
             // The desk is recognised by block -1. Only its place as the first record of each hall
             // is checked here; which course gets the second desk is left open.
             for (qint64 salon : {1, 2}) {
                 int ilk = -1;
                 for (int i = 0; i < kosu.kayitlar.size(); ++i)
                     if (kosu.kayitlar[i].salonUid == salon) {
                         ilk = i;
                         break;
                     }
                 ASSERT_GE(ilk, 0);
                 EXPECT_EQ(kosu.kayitlar[ilk].blok, -1) << "hall " << salon;
             }
         }},
        {"masaOgrenciBitinceYok",
         [](DagitimKurulum& k) {
             k.plan.setIsOgretmenMasasinaOgrenciYerlestir(true);
             ikiyeIki(k, "A", 1);
             ikiyeIki(k, "B", 2);
             ikiyeIki(k, "C", 3);
             // Two desks take two of the three students, so one is left for the ordinary seats and
             // none for a third desk. The total is 3 * 4 seat records plus 2 desks; an unused desk
             // gets no record.
             k.dersEkle(10, "Mat", 9, 3);
         },
         true, Sonuc::tamam, 0, 0,
         [](const DagitimKurulum&, const Kosu& kosu) {
             int masa = 0;
             for (const auto& d : kosu.kayitlar) {
                 if (d.sira == -1) {
                     ++masa;
                     EXPECT_NE(d.salonUid, 3);
                 }
             }
             EXPECT_EQ(masa, 2);
             EXPECT_EQ(kosu.kayitlar.size(), 12 + 2);
         }},
        {"sabitOgrencilerIlkKolona",
         [](DagitimKurulum& k) {
             // 9B is added first on purpose: the fixed students must find 9A by grade and branch,
             // not by position in the hall list.
             ikiyeIki(k, "B", 2, 3);
             ikiyeIki(k, "A", 1, 3);
             int mat = k.dersEkle(10, "Mat", 9, 3);
             for (int i = 0; i < 3; ++i)
                 k.ogrenciEkle(mat, 0, true, 9, "a"); // branch in lower case still matches 9A
             k.dersEkle(11, "Fiz", 9, 4);
         },
         true, Sonuc::tamam, 0, -1,
         [](const DagitimKurulum&, const Kosu& kosu) {
             ASSERT_GE(kosu.kayitlar.size(), 3);
             QStringList yerler;
             for (int i = 0; i < 3; ++i)
                 yerler << QStringLiteral("%1:%2,%3").arg(kosu.kayitlar[i].salonUid).arg(kosu.kayitlar[i].blok).arg(kosu.kayitlar[i].sira);
             // Fixed students are recorded before everybody else. They take every second row of
             // the first block and then the rows between: with 3 rows that is 0, 2, then 1.
             EXPECT_EQ(yerler.join(' '), QStringLiteral("1:0,0 1:0,2 1:0,1"));
         }},
        {"sabitSalonYokOlumlu",
         [](DagitimKurulum& k) {
             ikiyeIki(k, "A", 1, 3);
             int mat = k.dersEkle(10, "Mat", 9, 2);
             // There is no hall 10C, so this student triggers the question. The default answer is
             // yes, and the run goes on. `last()` in the check finds the student because dersEkle
             // added its own two before.
             k.ogrenciEkle(mat, 0, true, 10, "C");
             k.dersEkle(11, "Fiz", 9, 3);
         },
         true, Sonuc::tamam, 1, -1,
         [](const DagitimKurulum& k, const Kosu& kosu) {
             ASSERT_EQ(kosu.dialoglar.sabitSorulari.size(), 1);
             ASSERT_EQ(kosu.dialoglar.sabitSorulari[0].ogrenciler.size(), 1);
             EXPECT_EQ(kosu.dialoglar.sabitSorulari[0].ogrenciler[0]->sinif, 10);
             // the flag is cleared in memory; the student sits like any other
             EXPECT_FALSE(k.dersOgrencileri[0].last()->isSinavlardaSabit());
         }},
        {"sabitSalonYokOlumsuz",
         [](DagitimKurulum& k) {
             ikiyeIki(k, "A", 1, 3);
             int mat = k.dersEkle(10, "Mat", 9, 2);
             k.ogrenciEkle(mat, 0, true, 10, "C");
         },
         false, Sonuc::sabitOgrenciReddedildi, 1, 0,
         [](const DagitimKurulum& k, const Kosu& kosu) {
             // A refusal ends the run before any seat is recorded and leaves the student's fixed
             // flag as it was.
             EXPECT_TRUE(kosu.kayitlar.isEmpty());
             EXPECT_TRUE(k.dersOgrencileri[0].last()->isSinavlardaSabit());
         },
         false},
        {"sabitSalonaSigmaz",
         [](DagitimKurulum& k) {
             k.salonEkle(1, 9, "A", {1, 1});
             ikiyeIki(k, "B", 2, 4);
             int mat = k.dersEkle(10, "Mat", 9, 1);
             // 9A offers 1 + 1 seats for three fixed students. The 8 free seats of 9B do not help,
             // since a fixed student may sit only in the hall of the class. The class does have a
             // hall, so no question is asked either.
             for (int i = 0; i < 3; ++i)
                 k.ogrenciEkle(mat, 0, true, 9, "A");
         },
         false, Sonuc::sabitOgrenciYerYok, 0, 0},
        {"yalnizSabitDers",
         [](DagitimKurulum& k) {
             ikiyeIki(k, "A", 1, 3);
             ikiyeIki(k, "B", 2, 3);
             // Mat gets no free students, so it takes part only through its two fixed ones. Both
             // must be in 9B, and both in the first block, whose 3 rows have room for them.
             int mat = k.dersEkle(10, "Mat", 9, 0);
             k.ogrenciEkle(mat, 0, true, 9, "B");
             k.ogrenciEkle(mat, 0, true, 9, "B");
             k.dersEkle(11, "Fiz", 9, 6);
         },
         true, Sonuc::tamam, 0, -1,
         [](const DagitimKurulum&, const Kosu& kosu) {
             int mat = 0;
             for (const auto& d : kosu.kayitlar)
                 if (d.dersUid == 10) {
                     ++mat;
                     EXPECT_EQ(d.salonUid, 2);
                     EXPECT_EQ(d.blok, 0);
                 }
             EXPECT_EQ(mat, 2);
         }},
        // 9I and 9İ are two classes with two halls: a branch typed in small
        // letters is the one its Turkish capital names, in every language.
        {"sabitIveNoktaliISalonlari",
         [](DagitimKurulum& k) {
             ikiyeIki(k, QStringLiteral("I"), 1, 3);
             ikiyeIki(k, QStringLiteral("\u0130"), 2, 3);
             int mat = k.dersEkle(10, "Mat", 9, 0);
             k.ogrenciEkle(mat, 0, true, 9, QStringLiteral("i"));
             k.ogrenciEkle(mat, 0, true, 9, QStringLiteral("\u0130"));
             int fiz = k.dersEkle(11, "Fiz", 9, 0);
             k.ogrenciEkle(fiz, 0, true, 9, QStringLiteral("I"));
             k.ogrenciEkle(fiz, 0, true, 9, QStringLiteral("\u0131"));
             k.dersEkle(12, "Kim", 9, 6);
         },
         true, Sonuc::tamam, 0, -1,
         [](const DagitimKurulum&, const Kosu& kosu) {
             QStringList yerler;
             for (const auto& d : kosu.kayitlar)
                 if (d.dersUid == 10 || d.dersUid == 11)
                     yerler << QStringLiteral("%1:%2").arg(d.dersUid).arg(d.salonUid);
             // Only the hall of each student matters here, so the order of the records is removed
             // before comparing.
             yerler.sort();
             EXPECT_EQ(yerler.join(u' '), QStringLiteral("10:2 10:2 11:1 11:1"));
         }},
        {"esitIkiDers",
         [](DagitimKurulum& k) {
             // With 4 + 4 students in 8 seats nothing can stay empty. After a row MF the next row
             // is either MF, with two pairs one behind the other, or FM, with two diagonal pairs.
             // The engine must choose the first, so only the behind counter may rise.
             ikiyeIki(k, "A", 1, 4);
             k.dersEkle(10, "Mat", 9, 4);
             k.dersEkle(11, "Fiz", 9, 4);
         },
         true, Sonuc::tamam, 0, 1,
         [](const DagitimKurulum&, const Kosu& kosu) {
             EXPECT_EQ(kosu.yanyana, 0);
             EXPECT_EQ(kosu.capraz, 0);
             EXPECT_GT(kosu.arkaArkaya, 0);
         }},
        // A course given without students is no candidate: it would "conflict
        // nowhere" and be chosen for seats it has nobody for, leaving records
        // with a course and no student. The seats beside Mat stay empty.
        {"ogrencisizDersAdayOlmaz",
         [](DagitimKurulum& k) {
             ikiyeIki(k, "A", 1, 3);
             // Kim comes first in the course order, so an engine that did not skip empty courses
             // would meet it before Mat.
             k.dersEkle(12, "Kim", 9, 0);
             k.dersEkle(10, "Mat", 9, 3);
         },
         true, Sonuc::tamam, 0, 1,
         [](const DagitimKurulum&, const Kosu& kosu) {
             EXPECT_EQ(kosu.kayitlar.size(), 6);
             for (const auto& d : kosu.kayitlar) {
                 EXPECT_NE(d.dersUid, 12);
                 // Both sides must agree: every seat of block 1 is empty and every seat of block 0
                 // is taken.
                 EXPECT_EQ(d.ogrenciUid == 0, d.blok == 1);
             }
             EXPECT_EQ(kosu.arkaArkaya, 2);
         }},
        {"fazlaYerBosKalir",
         [](DagitimKurulum& k) {
             ikiyeIki(k, "A", 1, 3);
             k.dersEkle(10, "Mat", 9, 3);
         },
         // the seats beside a Mat student stay empty; those behind one do not
         true, Sonuc::tamam, 0, 1,
         [](const DagitimKurulum&, const Kosu& kosu) {
             EXPECT_EQ(bosKayit(kosu), 3);
             for (const auto& d : kosu.kayitlar)
                 EXPECT_EQ(d.ogrenciUid == 0, d.blok == 1);
             // Three Mat students in rows 0, 1 and 2 of one column make two pairs: 0 with 1, and 1
             // with 2.
             EXPECT_EQ(kosu.arkaArkaya, 2);
             EXPECT_EQ(kosu.yanyana + kosu.capraz, 0);
         }},
        {"tamYer",
         [](DagitimKurulum& k) {
             ikiyeIki(k, "A", 1, 2);
             // As many students as seats and a single course: conflicts cannot be avoided, and the
             // engine must fill the hall and ask rather than leave someone out.
             k.dersEkle(10, "Mat", 9, 4);
         },
         true, Sonuc::tamam, 0, 1,
         [](const DagitimKurulum&, const Kosu& kosu) {
             EXPECT_EQ(bosKayit(kosu), 0);
             EXPECT_GT(kosu.yanyana + kosu.capraz + kosu.arkaArkaya, 0);
         }},
        {"kizErkekKarisikKacinilmaz",
         [](DagitimKurulum& k) {
             k.plan.setIsKizErkekYanyanaGelmesin(true);
             ikiyeIki(k, "A", 1, 4);
             int mat = k.dersEkle(10, "Mat", 9, 0);
             int fiz = k.dersEkle(11, "Fiz", 9, 0);
             // All of Mat has gender 1 and all of Fiz gender 2. Keeping the courses side by side
             // therefore gives one mixed pair in each of the 4 rows, which is the count expected
             // below.
             for (int i = 0; i < 4; ++i) {
                 k.ogrenciEkle(mat, 1);
                 k.ogrenciEkle(fiz, 2);
             }
         },
         true, Sonuc::tamam, 0, 1,
         [](const DagitimKurulum&, const Kosu& kosu) {
             EXPECT_EQ(kosu.farkliCinsiyet, 4);
             ASSERT_EQ(kosu.dialoglar.onaySorulari.size(), 1);
             const auto& satirlar = kosu.dialoglar.onaySorulari[0].satirlar;
             ASSERT_GE(satirlar.size(), 3);
             // The gender part closes the question with three lines: a spacer of height 10, a
             // heading and the count. Counting from the end keeps this independent of how many
             // same-course lines come before.
             EXPECT_EQ(satirlar[satirlar.size() - 3].tur, OnaySatiri::Tur::bosluk);
             EXPECT_EQ(satirlar[satirlar.size() - 3].yukseklik, 10);
         }},
        {"kizErkekTercihi",
         [](DagitimKurulum& k) {
             k.plan.setIsKizErkekYanyanaGelmesin(true);
             ikiyeIki(k, "A", 1, 4);
             int mat = k.dersEkle(10, "Mat", 9, 0);
             int fiz = k.dersEkle(11, "Fiz", 9, 0);
             // Each course has two students of each gender. Whatever order one column is drawn in,
             // the other has a matching student for every row, so a mixed pair would mean the
             // preference was ignored.
             for (int i = 0; i < 2; ++i)
                 for (qint64 c : {1, 2}) {
                     k.ogrenciEkle(mat, c);
                     k.ogrenciEkle(fiz, c);
                 }
         },
         // every second seat can match its partner: no mixed pair
         true, Sonuc::tamam, 0, 1,
         [](const DagitimKurulum&, const Kosu& kosu) {
             EXPECT_EQ(kosu.farkliCinsiyet, 0);
             EXPECT_FALSE(kosu.denetim.karisikCiftVar);
         }},
        {"sabitCatismalariSayilir",
         [](DagitimKurulum& k) {
             ikiyeIki(k, "A", 1, 2);
             int mat = k.dersEkle(10, "Mat", 9, 0);
             // The first block has 2 rows, so the third student moves on to (1,0). Seat (1,1)
             // stays empty and adds no pair.
             for (int i = 0; i < 3; ++i)
                 k.ogrenciEkle(mat, 0, true, 9, "A");
         },
         true, Sonuc::tamam, 0, 1,
         [](const DagitimKurulum&, const Kosu& kosu) {
             // (0,1) behind (0,0); (1,0) beside (0,0); (1,0) diagonally in front of (0,1)
             EXPECT_EQ(kosu.arkaArkaya, 1);
             EXPECT_EQ(kosu.yanyana, 1);
             EXPECT_EQ(kosu.capraz, 1);
         }},
        {"sabitOnundekiSerbestSayilir",
         [](DagitimKurulum& k) {
             // The fixed student takes (0,0) of 9A; in 9A only Mat is left for
             // (0,1) behind it... and a free Mat student that the fixed one
             // never looked at is counted.
             ikiyeIki(k, "A", 1, 2);
             // Three free students and a fixed one, all Mat, fill the 4 seats, so there is a
             // conflict to confirm with every seed.
             int mat = k.dersEkle(10, "Mat", 9, 3);
             k.ogrenciEkle(mat, 0, true, 9, "A");
         },
         true, Sonuc::tamam, 0, 1},
        {"yerYetmez",
         [](DagitimKurulum& k) {
             ikiyeIki(k, "A", 1, 2);
             k.dersEkle(10, "Mat", 9, 5);
         },
         false, Sonuc::ogrenciKaldi, 0, 0,
         [](const DagitimKurulum&, const Kosu& kosu) {
             EXPECT_FALSE(kosu.hataMesaji.isEmpty());
             // The run fails with one student left over, but the 4 seats already filled stay in
             // the list. No confirmation is asked on this path.
             EXPECT_EQ(kosu.kayitlar.size(), 4);
         }},
        {"onayReddi",
         [](DagitimKurulum& k) {
             ikiyeIki(k, "A", 1, 2);
             k.dersEkle(10, "Mat", 9, 4);
         },
         false, Sonuc::onayReddedildi, 0, 1, nullptr, true, false},
        {"bos",
         [](DagitimKurulum&) {},
         true, Sonuc::tamam, 0, 0},
        // Damaged halls: an empty block, a block with a negative row count and
        // a repeated block number still give one record per seat offered.
        {"bozukBloklar",
         [](DagitimKurulum& k) {
             // Only the blocks with 3 and 2 rows offer seats, so 5 records are expected: 4
             // students and one empty seat. The last block repeats number 0, so block and row
             // together do not name a single seat here.
             k.salonEkle(1, 9, "A", {3, 0, -2, 2}, {0, 1, 2, 0});
             k.dersEkle(10, "Mat", 9, 2);
             k.dersEkle(11, "Fiz", 9, 2);
         },
         true, Sonuc::tamam, 0, -1,
         [](const DagitimKurulum&, const Kosu& kosu) { EXPECT_EQ(kosu.kayitlar.size(), 5); }},
    };
    return liste;
}

class DagitimSenaryo : public ::testing::TestWithParam<int>
{
};

TEST_P(DagitimSenaryo, herTohumla)
{
    const Senaryo& s = senaryolar()[GetParam()];
    for (quint64 tohum = 1; tohum <= 25; ++tohum) {
        SCOPED_TRACE(tohum);
        // Inputs are rebuilt for every seed. An accepted fixed-students question clears the flag,
        // so with shared inputs the second seed would no longer ask it.
        DagitimKurulum k;
        s.kur(k);
        Kosu kosu = calistir(k, tohum, s.sabitCevap, s.onayCevap);
        EXPECT_EQ(kosu.cevap, s.beklenen);
        EXPECT_EQ(int(kosu.sonuc), int(s.sonuc));
        EXPECT_EQ(kosu.dialoglar.sabitSorulari.size(), s.sabitSorusu);
        if (s.onaySorusu >= 0) {
            EXPECT_EQ(kosu.dialoglar.onaySorulari.size(), s.onaySorusu);
        }
        // calistir runs the checker only for outcomes tamam and onayReddedildi; after an earlier
        // stop this looks at an untouched result.
        EXPECT_TRUE(kosu.denetim.hatalar.isEmpty()) << kosu.denetim.hatalar.join('\n').toStdString();
        if (s.ek)
            s.ek(k, kosu);
    }
}

// Range excludes its end, so the parameters are exactly the row indices. The row's `ad` becomes
// part of the test name, so it must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Tablo, DagitimSenaryo, ::testing::Range(0, int(senaryolar().size())),
                         [](const ::testing::TestParamInfo<int>& bilgi) { return std::string(senaryolar()[bilgi.param].ad); });

// The checker itself must catch what it is there to catch.
TEST(OturmaDenetleyici, bozukOturmayiYakalar)
{
    DagitimKurulum k;
    ikiyeIki(k, "A", 1, 2);
    k.dersEkle(10, "Mat", 9, 4);
    Kosu kosu = calistir(k, 1);
    ASSERT_TRUE(kosu.denetim.hatalar.isEmpty());
    // Makes sure there is a same-course pair; without one, a missing confirmation below would be
    // correct and the checker would have nothing to report.
    ASSERT_TRUE(kosu.denetim.ayniDersCiftiVar);

    auto kayitlar = kosu.kayitlar;
    EXPECT_FALSE(oturmayiDenetle(k, kayitlar, false).hatalar.isEmpty()); // conflicts, no confirmation
    kayitlar.removeLast();
    EXPECT_FALSE(oturmayiDenetle(k, kayitlar, true).hatalar.isEmpty()); // a student and a seat missing
    // Each kind of damage starts again from the good seating, so that one error cannot hide
    // whether the next is noticed.
    kayitlar = kosu.kayitlar;
    kayitlar.append(kayitlar.first());
    EXPECT_FALSE(oturmayiDenetle(k, kayitlar, true).hatalar.isEmpty()); // a seat twice
    kayitlar = kosu.kayitlar;
    PlanDagilimEntity masa;
    masa.salonUid = 1;
    masa.setIsOgretmenMasasi();
    kayitlar.append(masa);
    EXPECT_FALSE(oturmayiDenetle(k, kayitlar, true).hatalar.isEmpty()); // empty desk without the option
}

TEST(DagiticiServis, onaySatirlariSirasi)
{
    DagitimKurulum k;
    ikiyeIki(k, "A", 1, 2);
    k.dersEkle(10, "Mat", 9, 4);
    Kosu kosu = calistir(k, 1);
    ASSERT_EQ(kosu.dialoglar.onaySorulari.size(), 1);
    const auto& soru = kosu.dialoglar.onaySorulari[0];
    QList<OnaySatiri::Tur> turler;
    for (const auto& s : soru.satirlar)
        turler << s.tur;
    // One heading, then a count line for each counter above zero, in the order side by side,
    // diagonal, behind. The gender option is off, so no further lines may follow.
    QList<OnaySatiri::Tur> beklenen{OnaySatiri::Tur::baslik};
    for (qint64 n : {kosu.yanyana, kosu.capraz, kosu.arkaArkaya})
        if (n > 0)
            beklenen << OnaySatiri::Tur::adet;
    EXPECT_EQ(turler, beklenen);
}

TEST(DagiticiServis, tohumAyniysaAyniOturma)
{
    auto kur = [](DagitimKurulum& k) {
        k.plan.setIsKizErkekYanyanaGelmesin(true);
        k.salonEkle(1, 9, "A", {5, 5, 5, 5});
        for (int d = 0; d < 3; ++d) {
            int ders = k.dersEkle(10 + d, QStringLiteral("D%1").arg(d), 9, 0);
            for (int i = 0; i < 6; ++i)
                k.ogrenciEkle(ders, i % 3);
        }
    };
    // Builds the inputs anew for each call, so uids start at 1000 again and lists from two runs
    // can be compared. Empty seats enter as 0, so their places are compared too.
    auto ogrenciler = [&](quint64 tohum) {
        DagitimKurulum k;
        kur(k);
        Kosu kosu = calistir(k, tohum);
        EXPECT_TRUE(kosu.denetim.hatalar.isEmpty()) << kosu.denetim.hatalar.join('\n').toStdString();
        QList<qint64> sira;
        for (const auto& d : kosu.kayitlar)
            sira << d.ogrenciUid;
        return sira;
    };
    EXPECT_EQ(ogrenciler(3), ogrenciler(3));
    // each course draws with its own generator: other seeds seat other students
    int farkli = 0;
    for (quint64 t = 4; t < 14; ++t)
        farkli += ogrenciler(t) != ogrenciler(3) ? 1 : 0;
    // Two seeds may happen to draw the same seating, so 8 different ones out of 10 are enough.
    EXPECT_GE(farkli, 8);
}

TEST(DagiticiServis, sabitSorusuAdaySirasiyla)
{
    DagitimKurulum k;
    ikiyeIki(k, "A", 1, 4);
    int mat = k.dersEkle(10, "Mat", 9, 1);
    int fiz = k.dersEkle(11, "Fiz", 9, 1);
    OgrenciEntity* a = k.ogrenciEkle(fiz, 0, true, 11, "B");
    OgrenciEntity* b = k.ogrenciEkle(mat, 0, true, 10, "C");
    OgrenciEntity* c = k.ogrenciEkle(fiz, 0, true, 12, "D");
    k.ogrenciEkle(mat, 0, true, 9, "A"); // has its hall
    Kosu kosu = calistir(k, 1);
    ASSERT_EQ(kosu.dialoglar.sabitSorulari.size(), 1);
    // The order is by course first and then by entry within the course: b belongs to Mat, course
    // 0, and so comes before a and c of Fiz although a was added earlier. The fourth student has a
    // hall and must not be listed.
    EXPECT_EQ(kosu.dialoglar.sabitSorulari[0].ogrenciler, (QList<const OgrenciEntity*>{b, a, c}));
    EXPECT_TRUE(kosu.cevap);
    EXPECT_TRUE(kosu.denetim.hatalar.isEmpty()) << kosu.denetim.hatalar.join('\n').toStdString();
}

} // namespace

namespace {

// The editor clears the seat list; the engine only appends to it.
TEST(DagiticiServis, kayitlarEkleninirSilinmez)
{
    DagitimKurulum k;
    ikiyeIki(k, "A", 1, 2);
    k.dersEkle(10, "Mat", 9, 1);
    k.dersEkle(11, "Fiz", 9, 1);
    // The service is called directly because calistir would clear this record. Hall 77 is not
    // among the halls, so the record is also left out of the list given to the checker.
    PlanDagilimEntity onceki;
    onceki.salonUid = 77;
    onceki.ogrenciUid = 5;
    k.plan.dagilimlar.append(onceki);
    SahteDialoglar dialoglar;
    DagiticiServis servis(k.dersDatalari(1), k.plan, k.salonlar, dialoglar);
    ASSERT_TRUE(servis.dagit());
    ASSERT_EQ(k.plan.dagilimlar.size(), 1 + 4);
    EXPECT_EQ(k.plan.dagilimlar[0].salonUid, 77);
    EXPECT_EQ(k.plan.dagilimlar[0].ogrenciUid, 5);
    const auto denetim = oturmayiDenetle(k, k.plan.dagilimlar.mid(1), false);
    EXPECT_TRUE(denetim.hatalar.isEmpty()) << denetim.hatalar.join('\n').toStdString();
}

} // namespace
