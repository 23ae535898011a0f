/*
 * Checks the order of version texts and the decision whether an app is too old for something that
 * asks for a version. Versions are compared number by number from the left, so 2.4.10 lies below
 * 2.5.0 although 10 is more than 0. Both tests run a table and print the failing row.
 */
#include "foundation/util/SurumHelper.h"

#include <gtest/gtest.h>

namespace {

TEST(SurumHelperTest, ParcaParcaSayiOlarakKarsilastirir)
{
    const struct { const char* a; const char* b; int beklenen; } durumlar[] = {
        {"2.5.0", "2.4.10", 1},   // not 250 < 2410
        {"2.4.10", "2.5.0", -1},
        {"2.4", "2.4.0", 0},
        {"1.2.1+23", "1.2.1", 0}, // the build suffix does not count
        {"1.2.1+23", "1.2.2+1", -1},
        {"10.0", "9.9.9", 1},
        {"2.3.1", "2.4.0", -1},
        {"v2.4", "2.4", 0},
        {"", "1.0", -1},
    };
    for (const auto& d : durumlar) {
        const int sonuc = SurumHelper::karsilastir(QString::fromLatin1(d.a), QString::fromLatin1(d.b));
        // Only the sign counts, so karsilastir is free to return a number other than 1 or -1.
        EXPECT_EQ(sonuc < 0 ? -1 : (sonuc > 0 ? 1 : 0), d.beklenen) << d.a << " vs " << d.b;
    }
}

TEST(SurumHelperTest, RakamsizSurumHicbirZamanDahaYeniIstemez)
{
    const struct { const char* uygulama; const char* gereken; bool beklenen; } durumlar[] = {
        {"2.3.1", "2.4.0", true},
        {"2.4.10", "2.5.0", true},
        {"2.5.0", "2.4.10", false},
        {"2.4.0", "2.4.0", false},
        {"2.3.1", "beta", false},   // a tutorial without digits is always shown
        {"", "9.9.9", false},       // an app without a version shows everything
        {"1.2.1+50", "1.2.1+99", false},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(SurumHelper::isDahaYeniGerekir(QString::fromLatin1(d.uygulama), QString::fromLatin1(d.gereken)), d.beklenen)
            << d.uygulama << " / " << d.gereken;
    // What follows the plus leaves no number in the list, so 1.2.1+50 and 1.2.1+99 rank the same
    // above.
    EXPECT_EQ(SurumHelper::parcalar(QStringLiteral("1.2.1+23")), (QList<qint64>{1, 2, 1}));
    EXPECT_TRUE(SurumHelper::parcalar(QStringLiteral("beta")).isEmpty());
}

} // namespace
