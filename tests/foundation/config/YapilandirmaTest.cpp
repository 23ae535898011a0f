/*
 * Checks how settings are layered and looked up: delivered values load first, the user file
 * replaces single keys, and a reload forgets overrides the user file no longer gives. The tests
 * share one Yapilandirma instance, so a value set in one would leak into the next without a reset.
 * The last two tests form a pair that proves this reset.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

#include "foundation/config/Yapilandirma.h"

namespace {
// ASSERT_TRUE needs a function returning void and leaves just this helper, so after a failed open
// the calling test still runs on.
void yaz(const QString& yol, const QByteArray& icerik)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(icerik);
}
} // namespace

TEST(Yapilandirma, DeliveredFileCarriesTheAesSettings)
{
    Yapilandirma::inst().yukle();
    EXPECT_EQ(Yapilandirma::inst().metin("aes.key"), "k7pw2rt0aqzyemucvb.81x4n6$#g)u+s");
    EXPECT_EQ(Yapilandirma::inst().metin("aes.iv"), "8071936452807193");
}

TEST(Yapilandirma, UserFileOverridesSingleValuesAndBrokenFileIsIgnored)
{
    yaz(Yapilandirma::kullaniciDosyasi(), R"({"aes.iv": "1111111111111111", "cloud.url": "http://127.0.0.1:1"})");
    Yapilandirma::inst().yukle();
    EXPECT_EQ(Yapilandirma::inst().metin("aes.iv"), "1111111111111111");
    EXPECT_EQ(Yapilandirma::inst().metin("aes.key"), "k7pw2rt0aqzyemucvb.81x4n6$#g)u+s");
    EXPECT_EQ(Yapilandirma::inst().metin("cloud.url"), "http://127.0.0.1:1");

    // This reload must also drop the earlier overrides: aes.iv falls back to the delivered value
    // and cloud.url is unset again.
    yaz(Yapilandirma::kullaniciDosyasi(), "{ not json");
    Yapilandirma::inst().yukle();
    EXPECT_EQ(Yapilandirma::inst().metin("aes.iv"), "8071936452807193");
    EXPECT_FALSE(Yapilandirma::inst().var("cloud.url"));
    EXPECT_EQ(Yapilandirma::inst().metin("cloud.url", "none"), "none");
    QFile::remove(Yapilandirma::kullaniciDosyasi());
}

TEST(Yapilandirma, AssetsResolveInsideTheDataFolder)
{
    EXPECT_EQ(Yapilandirma::varlik("assets/_standart/ses/silindi.mp3"),
              QDir(Yapilandirma::veriKlasoru()).filePath("assets/_standart/ses/silindi.mp3"));
    EXPECT_TRUE(QFile::exists(Yapilandirma::dagitimDosyasi()));
}

// What a test changes in memory, and the default locale, are back at their
// start values for the next test (the test listener).
TEST(YapilandirmaSifirlama, ATestChangesAValueAndTheLocale)
{
    Yapilandirma::inst().ayarla("aes.key", "baska");
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_EQ(Yapilandirma::inst().metin("aes.key"), "baska");
}

// Proves something only when it runs after the test above in the same process.
TEST(YapilandirmaSifirlama, TheNextTestFindsTheDeliveredValueAndTheStartLocale)
{
    EXPECT_EQ(Yapilandirma::inst().metin("aes.key"), "k7pw2rt0aqzyemucvb.81x4n6$#g)u+s");
    EXPECT_EQ(QLocale().name(), QLocale::system().name());
}
