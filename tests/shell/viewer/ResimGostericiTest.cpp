/*
 * Opens the picture viewer on a real navigator, with a scripted dialog presenter and a fake
 * platform in place of the real ones. One test passes a title and JPEG bytes, waits for loading,
 * shares the picture and drives the zoom to its limits; the other passes nothing and expects the
 * screen to leave with a message.
 */
#include "support/SenaryoSunucu.h"

#include "engine/state/Gezgin.h"
#include "languages/DilGenel.h"
#include "shell/viewer/ResimGostericiEkran.h"
#include "support/TestGezgin.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray jpeg()
{
    QImage resim(40, 30, QImage::Format_RGB32);
    resim.fill(Qt::red);
    QByteArray bytes;
    QBuffer tampon(&bytes);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "JPG");
    return bytes;
}

class ResimGostericiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DialogSunucu::kur(&sunucu);
        PlatformServis::kur(&platform);
        // Passes a fatal failure inside the helper on, so SetUp() stops there.
        ASSERT_NO_FATAL_FAILURE(gezginiGoster(gezgin, QSize(400, 600), true));
    }
    void TearDown() override
    {
        gezginiKapat(gezgin);
    }
    SenaryoSunucu sunucu;
    SahtePlatform platform;
    Gezgin* gezgin = nullptr;
};

TEST_F(ResimGostericiTest, ArgumanlaResimVeBaslikPngOlarakKaydedilir)
{
    QTemporaryDir hedef;
    platform.klasor = hedef.path();
    auto* ekran = new ResimGostericiEkran;
    gezgin->push(ekran, QVariant::fromValue(ResimGostericiControllerArgument{QStringLiteral("Ada Yılmaz"), jpeg()}));
    // Sharing has to wait until the controller is no longer busy with the picture.
    ASSERT_TRUE(QTest::qWaitFor([ekran] { return !ekran->controller()->mesgul.sessizDeger(); }, 10000));
    EXPECT_EQ(ekran->controller()->baslik.sessizDeger(), QStringLiteral("Ada Yılmaz"));
    ekran->controller()->paylas();
    EXPECT_TRUE(QFile::exists(QDir(hedef.path()).filePath(QStringLiteral("Ada Yılmaz.png"))))
        << QDir(hedef.path()).entryList(QDir::Files).join(u' ').toStdString();

    // Zoom stays within half and four times.
    for (int i = 0; i < 20; ++i)
        ekran->yakinlastir(1.25);
    EXPECT_DOUBLE_EQ(ekran->olcek(), 4.0);
    for (int i = 0; i < 20; ++i)
        ekran->yakinlastir(0.8);
    // From 4.0, twenty steps of 0.8 would reach about 0.05, so 0.5 shows the lower limit holding.
    EXPECT_DOUBLE_EQ(ekran->olcek(), 0.5);
}

TEST_F(ResimGostericiTest, ArgumansizKapanirVeUyarir)
{
    auto* ekran = new ResimGostericiEkran;
    gezgin->push(ekran);
    // Polls the navigator rather than the screen, which may be deleted once it is popped.
    ASSERT_TRUE(QTest::qWaitFor([this] { return gezgin->derinlik() == 1; }, 10000));
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().itemSecmediniz(DilGenel::inst().resim())});
}

} // namespace
