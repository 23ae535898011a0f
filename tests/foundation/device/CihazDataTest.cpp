/*
 * Checks the device data held by the CihazData singleton and its static helpers for platform
 * texts. The singleton outlives a test, so the tests that change its fields call sifirla() at the
 * end to keep values from reaching the next one.
 */
#include "foundation/device/CihazData.h"

#include <QLocale>
#include <gtest/gtest.h>

// The digits are joined in order and all else is dropped: "v2.0.1+7" gives 2, 0, 1, 7 and so 2017.
// Text without digits gives 0.
TEST(CihazDataTest, VersionNumberFromDigits)
{
    struct Durum {
        const char* surum;
        qint64 sayi;
    };
    for (const Durum& d : {Durum{"1.2.10", 1210}, Durum{"v2.0.1+7", 2017}, Durum{"beta", 0}, Durum{"", 0}}) {
        CihazData::inst().surum = QString::fromLatin1(d.surum);
        EXPECT_EQ(CihazData::inst().getSurumSayi(), d.sayi) << d.surum;
    }
    CihazData::inst().sifirla();
}

TEST(CihazDataTest, StartsEmptyAndUsesTheLocalNumberUntilRegistered)
{
    CihazData& d = CihazData::inst();
    d.sifirla();
    EXPECT_EQ(d.id, 0);
    EXPECT_TRUE(d.uid.isEmpty());
    EXPECT_EQ(d.cihazNo(), 0);
    d.yerelNo = 4242;
    EXPECT_EQ(d.cihazNo(), 4242);
    // A nonzero id takes precedence over yerelNo, which is still 4242 here.
    d.id = 17;
    EXPECT_EQ(d.cihazNo(), 17);
    d.sifirla();
}

TEST(CihazDataTest, PlatformTexts)
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const auto kod = CihazData::getCihazSistemLanguageCode();
    ASSERT_TRUE(kod.has_value());
    EXPECT_FALSE(kod->contains(QLatin1Char('_')));
    EXPECT_FALSE(CihazData::getCihazId().isEmpty());
    EXPECT_TRUE(CihazData::getCihazDetay().startsWith(QStringLiteral("OS:")));
    EXPECT_TRUE(CihazData::getCihazDetay().contains(QStringLiteral(" SP:0.0 MEM:")));
}

TEST(CihazDataTest, SystemLanguageCodeIsThePartBeforeTheFirstUnderscore)
{
    struct Durum {
        const char* ad;
        std::optional<QString> kod;
    };
    const Durum durumlar[] = {
        {"tr_TR", QStringLiteral("tr")},
        {"tr-TR", QStringLiteral("tr-TR")}, // no "_": answered whole
        {"zh_Hans_CN", QStringLiteral("zh")},
        {"en", QStringLiteral("en")},
        {"", std::nullopt},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(CihazData::languageCodeOf(QString::fromLatin1(d.ad)), d.kod) << d.ad;
    // Ties the two together: the system code is languageCodeOf() applied to getCihazDil().
    EXPECT_EQ(CihazData::getCihazSistemLanguageCode(), CihazData::languageCodeOf(CihazData::getCihazDil()));
}
