#include "DagitimKurulum.h"
#include "plans/dagitim/DersData.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// A course of 3 boys, 2 girls and 1 student without gender (cinsiyet 0) and
// one with an unknown code (7).
struct Ders7
{
    DagitimKurulum k;
    Ders7()
    {
        k.dersEkle(1, QStringLiteral("Mat"), 9, 0);
        for (qint64 c : {1, 1, 1, 2, 2, 0, 7})
            k.ogrenciEkle(0, c);
    }
    DersData ders(quint64 tohum = 1) const { return DersData(k.dersler[0], k.dersOgrencileri[0], tohum); }
};

TEST(DersData, ayirmaListeleriDoldurur)
{
    Ders7 d;
    DersData ders = d.ders();
    EXPECT_TRUE(ders.erkekler().isEmpty());
    ders.kisErkekAyir(true);
    EXPECT_TRUE(ders.isKizErkekAyir());
    EXPECT_EQ(ders.erkekler().size(), 3);
    EXPECT_EQ(ders.kizlar().size(), 2);
    EXPECT_EQ(ders.belirsizler().size(), 2);
    EXPECT_EQ(ders.kalanSayisi(), 7);
    ders.kisErkekAyir(true); // switching again never doubles the lists
    EXPECT_EQ(ders.erkekler().size(), 3);
    ders.kisErkekAyir(false);
    EXPECT_TRUE(ders.kizlar().isEmpty());
    EXPECT_EQ(ders.kalanSayisi(), 7);
}

struct CekmeDurumu
{
    std::optional<qint64> cinsiyet;
    // the gender codes drawn one after the other until the course is empty,
    // each drawn code given as the set it may come from
    QList<QList<qint64>> beklenen;
};

class DersCekme : public ::testing::TestWithParam<CekmeDurumu>
{
};

TEST_P(DersCekme, havuzSirasi)
{
    // Whatever the generator does, the pool a draw comes from is fixed.
    for (quint64 tohum = 1; tohum <= 20; ++tohum) {
        Ders7 d;
        DersData ders = d.ders(tohum);
        ders.kisErkekAyir(true);
        QSet<qint64> cekilen;
        for (const auto& izinli : GetParam().beklenen) {
            OgrenciEntity* o = ders.getRasgele(GetParam().cinsiyet);
            ASSERT_NE(o, nullptr);
            EXPECT_TRUE(izinli.contains(o->cinsiyet)) << "drew " << o->cinsiyet;
            EXPECT_FALSE(cekilen.contains(o->uid));
            cekilen.insert(o->uid);
            // the student leaves every list
            EXPECT_FALSE(ders.kizlar().contains(o) || ders.erkekler().contains(o) || ders.belirsizler().contains(o));
            EXPECT_EQ(ders.erkekler().size() + ders.kizlar().size() + ders.belirsizler().size(), ders.kalanSayisi());
        }
        EXPECT_EQ(ders.kalanSayisi(), 0);
        EXPECT_EQ(ders.getRasgele(GetParam().cinsiyet), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Tablo, DersCekme, ::testing::Values(
    // boys, then unknown (0 and 7), then girls
    CekmeDurumu{1, {{1}, {1}, {1}, {0, 7}, {0, 7}, {2}, {2}}},
    CekmeDurumu{2, {{2}, {2}, {0, 7}, {0, 7}, {1}, {1}, {1}}},
    CekmeDurumu{0, {{0, 7}, {0, 7}, {1}, {1}, {1}, {2}, {2}}},
    CekmeDurumu{5, {{0, 7}, {0, 7}, {1}, {1}, {1}, {2}, {2}}},
    // no gender: the larger of boys and girls (boys on a tie) unless the unknown are more
    // 3b 2g 2u -> b; 2b 2g 2u -> b; 1b 2g 2u -> g; 1b 1g 2u -> u; 1b 1g 1u -> b;
    // 0b 1g 1u -> g; 0b 0g 1u -> u
    CekmeDurumu{std::nullopt, {{1}, {1}, {2}, {0, 7}, {1}, {2}, {0, 7}}}));

TEST(DersData, ayirmadanHerkesTekHavuz)
{
    Ders7 d;
    DersData ders = d.ders(3);
    QSet<qint64> cekilen;
    while (OgrenciEntity* o = ders.getRasgele(2))
        cekilen.insert(o->uid);
    EXPECT_EQ(cekilen.size(), 7);
}

TEST(DersData, cekilisDuzgunDagilir)
{
    // Each of 4 students is drawn first about a quarter of the time.
    DagitimKurulum k;
    k.dersEkle(1, QStringLiteral("Fiz"), 9, 4);
    QHash<qint64, int> ilk;
    const int deneme = 4000;
    for (int i = 0; i < deneme; ++i) {
        DersData ders(k.dersler[0], k.dersOgrencileri[0], quint64(i) * 2654435761u);
        ilk[ders.getRasgele()->uid] += 1;
    }
    ASSERT_EQ(ilk.size(), 4);
    for (int n : ilk)
        EXPECT_NEAR(n, deneme / 4, deneme / 4 * 0.15);
}

TEST(DersData, tazeKopyaAyniOgrencilerYeniUretec)
{
    Ders7 d;
    DersData ders = d.ders(42);
    ders.kisErkekAyir(true);
    DersData kopya = ders.tazeKopya();
    EXPECT_FALSE(kopya.isKizErkekAyir());
    EXPECT_EQ(kopya.ders.uid, 1);
    EXPECT_EQ(kopya.ogrenciler(), ders.ogrenciler());
    // drawing from the copy leaves the original whole
    while (kopya.getRasgele())
        ;
    EXPECT_EQ(ders.kalanSayisi(), 7);
}

TEST(DersData, ayniTohumAyniSira)
{
    Ders7 d;
    DersData a = d.ders(42), b = d.ders(42);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(a.getRasgele()->uid, b.getRasgele()->uid);
}

TEST(DersData, cikarmaSirayiKorur)
{
    Ders7 d;
    DersData ders = d.ders();
    ders.kisErkekAyir(true);
    ders.ogrencileriCikar([&ders](std::size_t i) { return ders.ogrenciler()[i]->cinsiyet == 1; });
    EXPECT_TRUE(ders.erkekler().isEmpty());
    QList<qint64> kalan;
    for (const OgrenciEntity* o : ders.ogrenciler())
        kalan << o->cinsiyet;
    EXPECT_EQ(kalan, (QList<qint64>{2, 2, 0, 7}));
    EXPECT_EQ(ders.belirsizler().size(), 2);
}

} // namespace

namespace {

TEST(RasgeleSayi, sinirIcindeVeDuzgun)
{
    RasgeleSayi r(99);
    for (quint32 sinir : {1u, 2u, 3u, 7u, 1000u, 0x80000001u}) {
        for (int i = 0; i < 2000; ++i)
            ASSERT_LT(r.sinirli(sinir), sinir);
    }
    std::array<int, 6> kovalar{};
    const int n = 60000;
    for (int i = 0; i < n; ++i)
        ++kovalar[r.sinirli(6)];
    for (int k : kovalar)
        EXPECT_NEAR(k, n / 6, n / 6 * 0.05);
}

TEST(RasgeleSayi, tohumVeTohumsuz)
{
    RasgeleSayi a(5), b(5);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.uret(), b.uret());
    // unpredictable seeds: two generators made one after the other differ
    RasgeleSayi c, d;
    EXPECT_NE(c.uret(), d.uret());
}

} // namespace
