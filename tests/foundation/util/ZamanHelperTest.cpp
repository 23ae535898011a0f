/*
 * Checks the conversion of second-based time stamps into dates, day numbers and text, the
 * freshness rule for stored data, the date picker's start and result, and a few number helpers.
 * Much of this depends on the process-wide time zone and default locale. Tests with a zone-bound
 * result therefore hold a YerelSaatDilimi, which sets the TZ variable for its scope.
 */
#include "foundation/util/MatematikHelper.h"
#include "foundation/util/ZamanHelper.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <limits>
#include <time.h>

namespace {

// Runs a block in another local time zone.
class YerelSaatDilimi
{
public:
    // The old value is read in the initializer list, before qputenv overwrites it. tzset makes the
    // C library take up the new zone.
    explicit YerelSaatDilimi(const char* tz) : _eski(qgetenv("TZ"))
    {
        qputenv("TZ", tz);
        tzset();
    }
    ~YerelSaatDilimi()
    {
        // qgetenv returns an empty array for a missing variable as well as for an empty one, so
        // both end as a missing variable.
        if (_eski.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", _eski);
        tzset();
    }

private:
    QByteArray _eski;
};

TEST(ZamanHelperTest, ZamanDamgasi)
{
    const QDateTime t(QDate(2026, 3, 5), QTime(9, 7, 30, 999), Qt::UTC);
    // The 999 milliseconds are cut off, not rounded up to the next second.
    EXPECT_EQ(ZamanHelper::getTimeStamp(t), 1772701650);
    EXPECT_EQ(ZamanHelper::getDateTime(1772701650).toUTC(), QDateTime(QDate(2026, 3, 5), QTime(9, 7, 30), Qt::UTC));
    // In milliseconds this is 9e18, still below the qint64 limit of about 9.22e18, so a plain
    // overflow check would not catch it.
    EXPECT_THROW(ZamanHelper::getDateTime(9000000000000000LL), std::out_of_range);
    // 30 days of 86400 seconds.
    EXPECT_EQ(ZamanHelper::getBirAy(), 2592000);
}

TEST(ZamanHelperTest, TazelikTasmadanVeGelecekSayilmadan)
{
    constexpr qint64 enBuyuk = std::numeric_limits<qint64>::max();
    constexpr qint64 enKucuk = std::numeric_limits<qint64>::min();
    struct Durum
    {
        qint64 zaman, simdi, sure;
        bool taze;
    };
    const Durum durumlar[] = {
        {1000, 1000, 600, true},
        {1000, 1599, 600, true},
        {1000, 1600, 600, false},
        {1001, 1000, 600, false},            // stored in the future
        {enBuyuk - 10, 1000, 600, false},    // zaman + 600 would overflow
        {enBuyuk, enBuyuk, 600, true},
        {enKucuk, 1000, 600, false},         // simdi - zaman would overflow
        {enKucuk, enBuyuk, 600, false},
        {-5, 100, 600, true},
        {1000, 1000, 0, false},
        {1000, 1000, -1, false},
    };
    // Data is fresh while its age is at least 0 and below sure: an age of 599 passes for 600, an
    // age of 600 does not. The rows with the extreme values need an answer without an overflowing
    // sum or difference.
    for (const Durum& d : durumlar)
        EXPECT_EQ(ZamanHelper::isTaze(d.zaman, d.simdi, d.sure), d.taze) << d.zaman << " " << d.simdi << " " << d.sure;
}

TEST(ZamanHelperTest, HaftaninGunuYerelTarihtendir)
{
    // 2026-03-04T22:30Z is Thursday 01:30 in Istanbul (UTC+3); UTC still says Wednesday.
    const qint64 saniye = QDateTime(QDate(2026, 3, 4), QTime(22, 30), Qt::UTC).toSecsSinceEpoch();
    {
        YerelSaatDilimi tz("Europe/Istanbul");
        // Days count from Monday as 1, so Thursday is 4 and Wednesday 3.
        EXPECT_EQ(ZamanHelper::getGunNo(saniye), 4);
        EXPECT_EQ(ZamanHelper::getSaatDakika(saniye), QStringLiteral("1:30"));
    }
    {
        YerelSaatDilimi tz("UTC");
        EXPECT_EQ(ZamanHelper::getGunNo(saniye), 3);
    }
}

TEST(ZamanHelperTest, GunAdlari)
{
    // Index 0 and 8 lie just outside the week and give the key for an undefined day.
    const QString beklenen[] = {"tanimsiz", "pazartesi", "sali", "carsamba", "persembe", "cuma", "cumartesi", "pazar", "tanimsiz"};
    for (int gun = 0; gun <= 8; ++gun)
        EXPECT_EQ(ZamanHelper::getGunAdAnahtar(gun), beklenen[gun]) << gun;
    ZamanHelper::setMetinKaynagi([](const QString& k) { return k == u"cuma" ? QStringLiteral("Friday") : k; });
    EXPECT_EQ(ZamanHelper::getGunAd(5), QStringLiteral("Friday"));
    // The text source is shared by the whole process, so the lambda is taken out again for later
    // tests.
    ZamanHelper::setMetinKaynagi({});
}

TEST(ZamanHelperTest, KisaVeUzunTarihYerelBicimde)
{
    YerelSaatDilimi tz("UTC");
    // The default locale decides the order and the separators: Turkish puts the day first, US
    // English the month.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const qint64 saniye = QDateTime(QDate(2026, 3, 5), QTime(9, 7), Qt::UTC).toSecsSinceEpoch();
    EXPECT_EQ(ZamanHelper::getTarihKisaFromTimeSpan(saniye), QStringLiteral("5.03.2026"));
    EXPECT_EQ(ZamanHelper::getTarihUzunFromTimeSpan(saniye), QStringLiteral("5.03.2026 09:07"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ZamanHelper::getTarihKisaFromTimeSpan(saniye), QStringLiteral("3/5/2026"));
}

TEST(ZamanHelperTest, TarihSecici)
{
    const QDate bugun = QDate::currentDate();
    // No date (0) and a date in 2019 both start the picker at today, while one in 2025 is kept to
    // the second.
    EXPECT_EQ(ZamanHelper::tarihSecBaslangic(0).toLocalTime().date(), bugun);
    const qint64 eski = QDateTime(QDate(2019, 6, 1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    EXPECT_EQ(ZamanHelper::tarihSecBaslangic(eski).toLocalTime().date(), bugun);
    const qint64 gecerli = QDateTime(QDate(2025, 6, 1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    EXPECT_EQ(ZamanHelper::tarihSecBaslangic(gecerli).toSecsSinceEpoch(), gecerli);

    YerelSaatDilimi tz("Europe/Istanbul");
    const QDateTime simdi(QDate(2026, 1, 1), QTime(14, 25, 33), Qt::LocalTime);
    const qint64 sonuc = ZamanHelper::tarihSecSonucu(QDate(2026, 5, 20), simdi);
    // The picked day gets the time of simdi without its seconds: 14:25:33 becomes 14:25 in
    // Istanbul, which is 11:25 UTC.
    EXPECT_EQ(sonuc, QDateTime(QDate(2026, 5, 20), QTime(11, 25), Qt::UTC).toSecsSinceEpoch());
}

TEST(MatematikHelperTest, Tablo)
{
    EXPECT_EQ(MatematikHelper::basinaSifirKoyarakBasamagaTamamla(7), QStringLiteral("07"));
    EXPECT_EQ(MatematikHelper::basinaSifirKoyarakBasamagaTamamla(12), QStringLiteral("12"));
    EXPECT_EQ(MatematikHelper::basinaSifirKoyarakBasamagaTamamla(123), QStringLiteral("123"));
    EXPECT_EQ(MatematikHelper::getMetinIcindekiSayi(QStringLiteral("9-A")), 9);
    // The digits are joined across the dots, so 1, 2 and 10 become 1210.
    EXPECT_EQ(MatematikHelper::getMetinIcindekiSayi(QStringLiteral("1.2.10")), 1210);
    EXPECT_FALSE(MatematikHelper::getMetinIcindekiSayi(QStringLiteral("abc")).has_value());
    // Thirty nines fit no 64-bit integer, and the result is empty instead of a wrapped number.
    EXPECT_FALSE(MatematikHelper::getMetinIcindekiSayi(QString(30, QLatin1Char('9'))).has_value());
    // The largest value never falls below 0 here, even when both items are negative.
    EXPECT_EQ(MatematikHelper::getMaxItem({-3, -1}), 0);
    EXPECT_EQ(MatematikHelper::getMaxItem({2.5, 7}), 7);
    EXPECT_EQ(MatematikHelper::getMinItem({}), 0);
    EXPECT_EQ(MatematikHelper::getMinItem({4, -2, 9}), -2);
}

} // namespace
