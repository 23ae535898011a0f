/*
 * Checks how SalonData turns a hall's blocks and seat counts into seats, neighbours, groups and a
 * filling order. Each test builds a hall with salon() and constructs SalonData from it, and yer()
 * turns seats into text so that a whole order compares as one string.
 */
#include "DagitimKurulum.h"
#include "plans/dagitim/SalonData.h"

#include <gtest/gtest.h>

namespace {

// A null seat becomes "-", so the table below can expect a missing neighbour like any other value.
QString yer(const SiraData* s)
{
    return s ? QStringLiteral("(%1,%2)").arg(s->xSira).arg(s->ySira) : QStringLiteral("-");
}

// Without blokNolar the blocks count from 0. The hall is returned by value because k ends with the
// call.
SalonEntity salon(const QList<qint64>& siraSayilari, const QList<qint64>& blokNolar = {})
{
    DagitimKurulum k;
    return k.salonEkle(1, 9, QStringLiteral("A"), siraSayilari, blokNolar);
}

TEST(SalonData, ikiBloktanIkiGrupOlur)
{
    SalonData s(salon({4, 4}));
    ASSERT_EQ(s.gruplar().size(), 2u);
    QStringList gruplar;
    for (const auto& g : s.gruplar()) {
        QString metin = QStringLiteral("[%1,%2]").arg(g.xGrup).arg(g.yGrup);
        for (const SiraData* sira : g.siralar)
            metin += yer(sira);
        gruplar << metin;
    }
    // A group spans two blocks and two rows, so seat (x,y) falls in [x/2,y/2]: (1,3) goes to
    // [0,1].
    EXPECT_EQ(gruplar.join(' '), QStringLiteral("[0,0](0,0)(1,0)(0,1)(1,1) [0,1](0,2)(1,2)(0,3)(1,3)"));
    // the seats themselves: block by block, rows front to back
    ASSERT_EQ(s.siralar().size(), 8u);
    EXPECT_EQ(yer(&s.siralar()[4]), QStringLiteral("(1,0)"));
}

TEST(SalonData, gruplarIlkGerektikleriSiradaGelir)
{
    // blocks 2 and 3 come first in the list: their group is made first
    SalonData s(salon({3, 3, 2, 2}, {2, 3, 0, 1}));
    QStringList anahtarlar;
    for (const auto& g : s.gruplar())
        anahtarlar << QStringLiteral("%1,%2:%3").arg(g.xGrup).arg(g.yGrup).arg(g.siralar.size());
    // Blocks 2 and 3 have three rows, so their last row makes a group of only two seats.
    EXPECT_EQ(anahtarlar.join(' '), QStringLiteral("1,0:4 1,1:2 0,0:4"));
}

struct KomsuDurumu
{
    QList<qint64> siraSayilari;
    qint64 x, y;
    const char* on;
    const char* yan;
    const char* capraz;
    int konum;
};

class SalonKomsu : public ::testing::TestWithParam<KomsuDurumu>
{
};

TEST_P(SalonKomsu, komsularVeTur)
{
    const auto& d = GetParam();
    SalonData s(salon(d.siraSayilari));
    const SiraData* sira = s.getSira(d.x, d.y);
    ASSERT_NE(sira, nullptr);
    EXPECT_EQ(yer(sira->getOn()), QString::fromLatin1(d.on));
    EXPECT_EQ(yer(sira->getYan()), QString::fromLatin1(d.yan));
    EXPECT_EQ(yer(sira->getCapraz()), QString::fromLatin1(d.capraz));
    // The expected kind is 1 + x%2 + 2*(y%2): seat (2,1) gives 1 + 0 + 2 = 3.
    EXPECT_EQ(sira->konum(), d.konum);
}

INSTANTIATE_TEST_SUITE_P(Tablo, SalonKomsu, ::testing::Values(
    KomsuDurumu{{3, 3}, 0, 0, "-", "(1,0)", "-", 1},
    KomsuDurumu{{3, 3}, 1, 1, "(1,0)", "(0,1)", "(0,0)", 4},
    KomsuDurumu{{3, 3}, 0, 2, "(0,1)", "(1,2)", "(1,1)", 1},
    KomsuDurumu{{3, 3, 3}, 2, 1, "(2,0)", "-", "-", 3},  // last of an odd number of blocks: no partner
    KomsuDurumu{{3, 3, 3, 3}, 2, 1, "(2,0)", "(3,1)", "(3,0)", 3}, // pairs are 2-3, not 1-2
    KomsuDurumu{{3, 1}, 0, 2, "(0,1)", "-", "-", 1},     // the partner block is shorter
    KomsuDurumu{{1, 3}, 1, 1, "(1,0)", "-", "(0,0)", 4}));

TEST(SalonData, siraBulmaVeMasa)
{
    SalonData s(salon({2, 3}));
    EXPECT_EQ(s.getSira(0, 2), nullptr);
    EXPECT_EQ(s.getSira(1, 2)->ySira, 2);
    EXPECT_EQ(s.getSira(2, 0), nullptr);
    EXPECT_EQ(s.getSira(0, -1), nullptr);
    EXPECT_EQ(s.ogretmenMasasi().konum(), 0);
    EXPECT_EQ(s.ogretmenMasasi().getOn(), nullptr);
    EXPECT_EQ(s.ogretmenMasasi().getYan(), nullptr);
}

TEST(SalonData, turaGoreIlkBosSira)
{
    // kinds 1, then 3, then 2, then 4, each in seat order
    SalonData s(salon({3, 3}));
    OgrenciEntity o;
    QStringList sira;
    // The loop advances only because its body fills the seat it was given; an empty one would be
    // found again.
    while (SiraData* bos = s.getSiraFromKonum()) {
        sira << yer(bos);
        bos->ogrenci = &o;
    }
    EXPECT_EQ(sira.join(' '), QStringLiteral("(0,0) (0,2) (0,1) (1,0) (1,2) (1,1)"));
}

} // namespace
