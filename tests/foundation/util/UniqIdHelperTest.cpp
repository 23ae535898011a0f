/*
 * Checks ids made of a time part, counted in hundredths of a second, times cihazCarpani, plus the
 * device number. The helper keeps its device number, clock and last value in static state, so the
 * fixture sets a device and a clock before each test. The tests then move that clock, or set the
 * last value, and take the id apart again by division and remainder.
 */
#include "foundation/util/UniqIdHelper.h"

#include <gtest/gtest.h>

namespace {

// 2026-03-05T09:07:00Z in microseconds.
constexpr qint64 ornekMikro = 1772701620LL * 1000000;

class UniqIdHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UniqIdHelper::setCihazNo(4321);
        // The clock function reads the field at each call, so a test moves time by changing saat.
        UniqIdHelper::setSaatKaynagi([this] { return saat; });
    }
    qint64 saat = ornekMikro;
};

TEST_F(UniqIdHelperTest, ZamanBolumuVeCihazNumarasi)
{
    const qint64 id = UniqIdHelper::getUniqueInt();
    EXPECT_EQ(id % UniqIdHelper::cihazCarpani, 4321);
    // With the sample time this is 177270162000 - 170406720000 = 6863442000.
    EXPECT_EQ(id / UniqIdHelper::cihazCarpani, ornekMikro / 10000 - 170406720000);
}

TEST_F(UniqIdHelperTest, AyniYuzdelikteArtarak)
{
    const qint64 a = UniqIdHelper::getUniqueInt();
    saat += 5000; // half a hundredth later
    const qint64 b = UniqIdHelper::getUniqueInt();
    // 5000 microseconds do not fill a hundredth, so the clock part is unchanged and the helper has
    // to count up by one itself.
    EXPECT_EQ(b - a, UniqIdHelper::cihazCarpani);
}

TEST_F(UniqIdHelperTest, GeriAlinanSaatteDeArtar)
{
    qint64 onceki = UniqIdHelper::getUniqueInt();
    // The clock goes back an hour, then forward a little: ids keep growing.
    const qint64 adimlar[] = {-3600LL * 1000000, 10000, 20000, 3600LL * 1000000 + 50000};
    // In hundredths after the start, the ids stand at 1, 2 and 3 while the clock is an hour
    // behind. The last step puts the clock at 1 + 2 + 5 = 8, past 3, so the id is taken from the
    // clock again.
    for (qint64 adim : adimlar) {
        saat += adim;
        const qint64 id = UniqIdHelper::getUniqueInt();
        EXPECT_GT(id, onceki);
        onceki = id;
    }
    // Once the clock has passed every id handed out, ids follow the clock again.
    EXPECT_EQ(onceki / UniqIdHelper::cihazCarpani, saat / 10000 - 170406720000);
}

TEST_F(UniqIdHelperTest, GelecektekiSonDegerdenDevamEder)
{
    const qint64 gelecek = ornekMikro / 10000 - 170406720000 + 100000;
    UniqIdHelper::setSonDeger(gelecek);
    // The last value lies 1000 seconds ahead of the clock, so the next id counts on from it.
    EXPECT_EQ(UniqIdHelper::getUniqueInt() / UniqIdHelper::cihazCarpani, gelecek + 1);
}

TEST_F(UniqIdHelperTest, CihazNumarasizUyariBirKezGosterilir)
{
    int uyari = 0;
    UniqIdHelper::setUyariGosterici([&] { ++uyari; });
    UniqIdHelper::setHataMetniKaynagi([] { return QStringLiteral("Turn on the internet and restart"); });
    UniqIdHelper::setCihazNo(0);
    try {
        UniqIdHelper::getUniqueInt();
        FAIL() << "no exception";
    } catch (const UniqIdHatasi& e) {
        EXPECT_STREQ(e.what(), "Turn on the internet and restart");
    }
    // The second request fails as well but does not raise the notice again.
    EXPECT_THROW(UniqIdHelper::getUniqueInt(), UniqIdHatasi);
    EXPECT_EQ(uyari, 1);
    EXPECT_EQ(UniqIdHelper::sonDeger(), 0);
}

TEST_F(UniqIdHelperTest, AralikDisiCihazNumarasiReddedilir)
{
    for (qint64 no : {-5LL, 100000000LL, 123456789LL}) {
        UniqIdHelper::setCihazNo(no);
        EXPECT_THROW(UniqIdHelper::getUniqueInt(), UniqIdHatasi) << no;
    }
    // The largest number in use here: one more is refused in the loop above.
    UniqIdHelper::setCihazNo(99999999);
    EXPECT_EQ(UniqIdHelper::getUniqueInt() % UniqIdHelper::cihazCarpani, 99999999);
}

} // namespace
