#include "DagitimKurulum.h"
#include "OturmaDenetleyici.h"
#include "plans/dagitim/DagiticiServis.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Small seatings worked out by hand from the rules. The course on each seat
// and the three course counters do not depend on which student is drawn, so
// every seed must give the same picture.
struct Altin
{
    const char* ad;
    std::function<void(DagitimKurulum&)> kur;
    const char* izgara;
    qint64 yanyana, capraz, arkaArkaya;
};

const QList<Altin>& altinlar()
{
    static const QList<Altin> liste = {
        // Two equal courses: the pair rule gives each column of the desk
        // pair to one course; every seat behind the first is a front conflict.
        {"ikiEsitDers",
         [](DagitimKurulum& k) {
             k.salonEkle(1, 9, "A", {4, 4});
             k.dersEkle(10, "Mat", 9, 4);
             k.dersEkle(11, "Fiz", 9, 4);
         },
         "9A\n"
         "MF\n"
         "MF\n"
         "MF\n"
         "MF\n",
         0, 0, 6},
        // Three blocks, the last without a partner; as many seats as students.
        {"eslesiksizKolonTamYer",
         [](DagitimKurulum& k) {
             k.salonEkle(1, 9, "A", {3, 3, 3});
             k.dersEkle(10, "Mat", 9, 4);
             k.dersEkle(11, "Fiz", 9, 3);
             k.dersEkle(12, "Kim", 9, 2);
         },
         "9A\n"
         "MF M\n"
         "MK F\n"
         "MF K\n",
         0, 0, 2},
        // Desk option, a fixed student, seats left empty. The first desk goes
        // to the first of the largest courses in the order given (Mat), not
        // to the higher grade (Fiz); the second desk to the largest left.
        {"masaSabitBosYer",
         [](DagitimKurulum& k) {
             k.plan.setIsOgretmenMasasinaOgrenciYerlestir(true);
             k.salonEkle(1, 9, "A", {2, 2});
             k.salonEkle(2, 9, "B", {2, 2});
             int mat = k.dersEkle(10, "Mat", 9, 3);
             k.ogrenciEkle(mat, 0, true, 9, "B");
             k.dersEkle(11, "Fiz", 10, 3);
         },
         "9A desk:M\n"
         "FM\n"
         "..\n"
         "9B desk:F\n"
         "MF\n"
         "M.\n",
         0, 0, 1},
        // Two fixed students one behind the other: nobody looked at that
        // pair when seating, so it is counted afterwards.
        {"sabitCiftSayilir",
         [](DagitimKurulum& k) {
             k.salonEkle(1, 9, "A", {2, 2});
             int mat = k.dersEkle(10, "Mat", 9, 1);
             k.ogrenciEkle(mat, 0, true, 9, "A");
             k.ogrenciEkle(mat, 0, true, 9, "A");
             k.dersEkle(11, "Fiz", 9, 1);
         },
         "9A\n"
         "MF\n"
         "MM\n",
         1, 0, 1},
    };
    return liste;
}

class AltinOturma : public ::testing::TestWithParam<int>
{
};

TEST_P(AltinOturma, elleCalisilanlaAyni)
{
    const Altin& a = altinlar()[GetParam()];
    const QHash<qint64, QChar> harfler{{10, 'M'}, {11, 'F'}, {12, 'K'}};
    for (quint64 tohum = 1; tohum <= 10; ++tohum) {
        SCOPED_TRACE(tohum);
        DagitimKurulum k;
        a.kur(k);
        SahteDialoglar dialoglar;
        DagiticiServis servis(k.dersDatalari(tohum), k.plan, k.salonlar, dialoglar);
        EXPECT_TRUE(servis.dagit());
        EXPECT_EQ(oturmaIzgarasi(k, k.plan.dagilimlar, harfler).toStdString(), std::string(a.izgara));
        EXPECT_EQ(servis.yanyanaSayisi(), a.yanyana);
        EXPECT_EQ(servis.caprazSayisi(), a.capraz);
        EXPECT_EQ(servis.arkaArkayaSayisi(), a.arkaArkaya);
        const bool catisma = a.yanyana + a.capraz + a.arkaArkaya > 0;
        EXPECT_EQ(dialoglar.onaySorulari.size(), catisma ? 1 : 0);
        const auto denetim = oturmayiDenetle(k, k.plan.dagilimlar, !dialoglar.onaySorulari.isEmpty());
        EXPECT_TRUE(denetim.hatalar.isEmpty()) << denetim.hatalar.join('\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tablo, AltinOturma, ::testing::Range(0, int(altinlar().size())),
                         [](const ::testing::TestParamInfo<int>& bilgi) { return std::string(altinlar()[bilgi.param].ad); });

TEST(AltinOturma, kayitSirasi)
{
    // Fixed seats first, then per hall the desk and the seats in group order.
    DagitimKurulum k;
    altinlar()[2].kur(k);
    SahteDialoglar dialoglar;
    DagiticiServis servis(k.dersDatalari(1), k.plan, k.salonlar, dialoglar);
    ASSERT_TRUE(servis.dagit());
    QStringList sira;
    for (const auto& d : k.plan.dagilimlar)
        sira << QStringLiteral("%1:%2,%3").arg(d.salonUid).arg(d.blok).arg(d.sira);
    EXPECT_EQ(sira.join(' '), QStringLiteral("2:0,0 1:-1,-1 1:0,0 1:1,0 1:0,1 1:1,1 2:-1,-1 2:1,0 2:0,1 2:1,1"));
}

} // namespace
