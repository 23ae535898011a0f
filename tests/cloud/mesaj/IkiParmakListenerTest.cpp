/*
 * Feeds single finger moves to the static two-finger swipe detector and checks its answer after
 * each step that matters. Even finger ids land in `sol` and odd ones in `sag`, and a swipe is
 * reported when a move finds a matching partner in the other list. Those lists outlive a test, so
 * each test clears them with `sifirla` before and after.
 */
#include "cloud/mesaj/IkiParmakListener.h"

#include <gtest/gtest.h>

namespace {

// Two fingers (ids 2 and 3) moving at once: the even one first, then the odd one.
bool ikiParmak(qint64 zamanA, double yA, double dyA, qint64 zamanB, double yB, double dyB)
{
    // The answer is dropped: after a reset no odd finger is stored yet, so only the second call
    // can complete a pair.
    IkiParmakListener::isIkiParmakKaydirildi({2, zamanA, yA, dyA});
    return IkiParmakListener::isIkiParmakKaydirildi({3, zamanB, yB, dyB});
}

struct Durum
{
    // Printed on failure; its spaces and commas could not form a gtest case name, so cases are
    // named by index.
    const char* ad;
    qint64 zamanA;
    double yA, dyA;
    qint64 zamanB;
    double yB, dyB;
    bool beklenen;
};

// Ends on a whole millisecond, so T + 500 stays in it while T + 1000 is already the next.
constexpr qint64 T = 5'000'123'000; // microseconds, inside one millisecond below

class IkiParmakTest : public ::testing::TestWithParam<Durum>
{
protected:
    void SetUp() override { IkiParmakListener::sifirla(); }
    void TearDown() override { IkiParmakListener::sifirla(); }
};

} // namespace

TEST_P(IkiParmakTest, KenarTablosu)
{
    const Durum d = GetParam();
    EXPECT_EQ(ikiParmak(d.zamanA, d.yA, d.dyA, d.zamanB, d.yB, d.dyB), d.beklenen) << d.ad;
}

// Pins the limits: distance up to 200 inclusive, and each downward step above 8 and up to 20. So y
// 300 and 500 pair, 300 and 500.5 do not.
INSTANTIATE_TEST_SUITE_P(
    Tablo, IkiParmakTest,
    ::testing::Values(Durum{"10 down each, 150 apart", T, 300, 10, T + 500, 450, 10, true},
                      Durum{"exactly 200 apart", T, 300, 10, T, 500, 10, true},
                      Durum{"200.5 apart", T, 300, 10, T, 500.5, 10, false},
                      Durum{"exactly 20 on both", T, 300, 20, T, 400, 20, true},
                      Durum{"20.5 on one", T, 300, 20.5, T, 400, 10, false},
                      Durum{"exactly 8 on one", T, 300, 8, T, 400, 10, false},
                      Durum{"8.5 on both", T, 300, 8.5, T, 400, 8.5, true},
                      Durum{"1 ms apart", T, 300, 10, T + 1000, 400, 10, false},
                      Durum{"moving up", T, 300, -10, T, 400, -10, false},
                      Durum{"one up, one down", T, 300, 10, T, 400, -10, false}),
    [](const auto& info) { return "d" + std::to_string(info.index); });

TEST(IkiParmakListenerTest, TekParmakAslaTanimaz)
{
    IkiParmakListener::sifirla();
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(IkiParmakListener::isIkiParmakKaydirildi({4, T + i * 1000, 300.0 + i * 10, 10}));
    EXPECT_TRUE(IkiParmakListener::sag().isEmpty());
    // A later finger of the other parity moving in another millisecond does not pair up either.
    EXPECT_FALSE(IkiParmakListener::isIkiParmakKaydirildi({5, T + 50'000, 300, 10}));
    IkiParmakListener::sifirla();
}

TEST(IkiParmakListenerTest, HazirDegilkenYanitYanlisVeListelerDegismez)
{
    IkiParmakListener::sifirla();
    IkiParmakListener::isIkiParmakKaydirildi({2, T, 300, 10});
    IkiParmakListener::isHazir = false;
    EXPECT_FALSE(IkiParmakListener::isIkiParmakKaydirildi({3, T, 400, 10}));
    // The refused move was not stored, yet finger 2's earlier one was kept, so repeating the call
    // below succeeds.
    EXPECT_EQ(IkiParmakListener::sol().size(), 1);
    EXPECT_TRUE(IkiParmakListener::sag().isEmpty());
    IkiParmakListener::isHazir = true;
    EXPECT_TRUE(IkiParmakListener::isIkiParmakKaydirildi({3, T, 400, 10}));
    IkiParmakListener::sifirla();
}

TEST(IkiParmakListenerTest, YeniSaniyeEskileriSiler)
{
    IkiParmakListener::sifirla();
    IkiParmakListener::isIkiParmakKaydirildi({2, T, 300, 10});
    IkiParmakListener::isIkiParmakKaydirildi({3, T, 400, 10});
    // Still second 5000 (5000.1231), so the first move stays and `sol` grows to 2.
    IkiParmakListener::isIkiParmakKaydirildi({2, T + 100, 310, 10});
    EXPECT_EQ(IkiParmakListener::sol().size(), 2);
    // The next second: both lists lose the older moves before this one is added.
    EXPECT_FALSE(IkiParmakListener::isIkiParmakKaydirildi({2, T + 1'000'000, 320, 10}));
    EXPECT_EQ(IkiParmakListener::sol().size(), 1);
    EXPECT_TRUE(IkiParmakListener::sag().isEmpty());
    IkiParmakListener::sifirla();
}
