#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include "foundation/settings/GenelAyar.h"

#include <QLocale>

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

// With no saved choice and no locale handed over yet, a load takes the
// device's language (its locale name up to the first "_"), not English.
TEST(DilIlkDurum, WithoutAnyLocaleTheDeviceLanguageIsChosen)
{
    ASSERT_FALSE(GenelAyar::inst().locale().has_value());
    const QString ad = QLocale::system().name();
    const QString beklenen = ad.isEmpty() ? QStringLiteral("en") : ad.section(u'_', 0, 0);
    EXPECT_EQ(DilBase::dilKoduSec(std::nullopt), beklenen);

    GenelAyar::inst().setSistemLocale(Locale(QStringLiteral("pt"), QStringLiteral("BR")));
    EXPECT_EQ(DilBase::dilKoduSec(std::nullopt), QStringLiteral("pt"));
}
