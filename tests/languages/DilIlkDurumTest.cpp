#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include <gtest/gtest.h>

// Its own program: the tables are single objects, and this is their state
// before anything has loaded them.
TEST(DilIlkDurum, EveryTextIsUndefinedBeforeTheFirstLoad)
{
    EXPECT_EQ(DilGenel::inst().tamam(), QStringLiteral("UNDEFINED"));
    EXPECT_EQ(DilGenel::inst().itemSec(QStringLiteral("Salon")), QStringLiteral("Undefined"));
    EXPECT_EQ(DilGenel::inst().itemZatenMevcut(QStringLiteral("Salon")), QStringLiteral("Undefined"));
    EXPECT_EQ(DilGenel::inst().enFazlaAdetKarakterOlabilir(3), QStringLiteral("UNDEFINED"));
    EXPECT_EQ(Dil::inst().ogrenci(), QStringLiteral("UNDEFINED"));
    EXPECT_EQ(Dil::inst().adetOgrenciYanyanaGeldi(2), QStringLiteral("UNDEFINED"));
    EXPECT_EQ(&DilGenel::inst(), &DilGenel::inst());
}
