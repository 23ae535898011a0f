/*
 * Drives the report font picker from its settings row, through the group and family screens, to a
 * font download answered by a fake HTTP server. The fixture loads the language, sets the font
 * address and installs fake dialogs and a fake platform before it shows a navigator with the row's
 * page at depth 1. Each test starts with _fontSec() and then reads the navigator, the toasts or
 * the stored font. Screens and lists are waited for with a running event loop, so a result that
 * comes later is still seen.
 */
#include "support/AyarTestOrtam.h"
#include "support/SahteHttpSunucu.h"
#include "support/SenaryoSunucu.h"

#include "engine/state/Gezgin.h"
#include "foundation/config/Yapilandirma.h"
#include "languages/DilGenel.h"
#include "reports/fonts/FontServis.h"
#include "reports/screens/FontEkranlari.h"
#include "SeatingFixture.h"

#include <QFile>
#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class BagliPlatform : public SahtePlatform
{
public:
    bool bagli = true;
    // Read at each call, so a test can go offline or online between two taps on the row.
    bool baglantiVar() override { return bagli; }
};

class FontEkranlariTest : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        AyarTestOrtam::SetUp();
        SeatingFixture::dilYukle();
        QFile f(Yapilandirma::varlik(FontServis::dahiliFontVarligi()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The bundled font serves as the reply body, so the Uchen download gets a real font file.
        // No other path is registered, which is what makes the Prompt download fail.
        sunucu.yol("GET", "/s/uchen/v1/nKKZ-GokGZ1baIaSEQGodLxA.ttf", SahteHttpSunucu::Yanit{200, f.readAll()});
        Yapilandirma::inst().ayarla("font.adres", sunucu.adres().toString());
        DialogSunucu::kur(&dialoglar);
        PlatformServis::kur(&platform);
        gezgin = new Gezgin;
        Gezgin::setAktif(gezgin);
        gezgin->resize(480, 800);
        auto* sayfa = new Sayfa;
        satir = new FontAyarWidget(sayfa);
        gezgin->push(sayfa);
        gezgin->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gezgin));
    }
    void TearDown() override
    {
        // The screens go first, while the fake dialogs and platform they may use are still alive.
        // The next line then runs pending deleteLater() calls, which would otherwise wait for an
        // event loop.
        delete gezgin;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AyarTestOrtam::TearDown();
    }

    // Polls until the top screen is a T and returns it, or null once ms milliseconds have passed.
    template <class T>
    T* ust(int ms = 5000)
    {
        if (!QTest::qWaitFor([this] { return qobject_cast<T*>(gezgin->ust()) != nullptr; }, ms))
            return nullptr;
        return qobject_cast<T*>(gezgin->ust());
    }

    SahteHttpSunucu sunucu;
    SenaryoSunucu dialoglar;
    BagliPlatform platform;
    Gezgin* gezgin = nullptr;
    FontAyarWidget* satir = nullptr;
};

} // namespace

// Row, groups, families, download: the chosen family becomes the report
// font and the row shows its name.
TEST_F(FontEkranlariTest, ChoosingAFamilyStoresItsFont)
{
    EXPECT_FALSE(satir->altBaslik().has_value());
    satir->_fontSec();
    auto* grup = ust<GrupEkran>();
    ASSERT_TRUE(grup);
    ASSERT_TRUE(QTest::qWaitFor([grup] { return grup->controller()->gruplar.sessizDeger().size() == 27; }, 5000));
    if (!qEnvironmentVariableIsEmpty("VIRELSA_SHOT_DIR")) {
        QTest::qWait(200);
        gezgin->grab().save(QString::fromLocal8Bit(qgetenv("VIRELSA_SHOT_DIR")) + "/font_grup.png");
    }
    auto* tibetan = grup->findChild<QAbstractButton*>("tibetan");
    ASSERT_TRUE(tibetan);
    tibetan->click();
    auto* detay = ust<DetayEkran>();
    ASSERT_TRUE(detay);
    ASSERT_TRUE(QTest::qWaitFor([detay] { return detay->controller()->aileler.sessizDeger().size() == 2; }, 5000));
    if (!qEnvironmentVariableIsEmpty("VIRELSA_SHOT_DIR")) {
        QTest::qWait(200);
        gezgin->grab().save(QString::fromLocal8Bit(qgetenv("VIRELSA_SHOT_DIR")) + "/font_detay.png");
    }
    auto* uchen = detay->findChild<QAbstractButton*>("Uchen");
    ASSERT_TRUE(uchen);
    uchen->click();
    // Depth 1 means the group and family screens have both closed, leaving the page pushed in
    // SetUp.
    ASSERT_TRUE(QTest::qWaitFor([this] { return gezgin->derinlik() == 1; }, 10000));
    EXPECT_EQ(FontServis::inst().getFont()->aile, "Uchen");
    EXPECT_EQ(satir->altBaslik(), std::optional<QString>("Uchen"));
}

// A family the host does not have: the error toast, and the screen stays.
TEST_F(FontEkranlariTest, FailedDownloadStaysOnTheFamilies)
{
    satir->_fontSec();
    auto* grup = ust<GrupEkran>();
    ASSERT_TRUE(QTest::qWaitFor([grup] { return grup->controller()->gruplar.sessizDeger().size() == 27; }, 5000));
    grup->findChild<QAbstractButton*>("thai")->click();
    auto* detay = ust<DetayEkran>();
    ASSERT_TRUE(QTest::qWaitFor([detay] { return !detay->controller()->aileler.sessizDeger().isEmpty(); }, 5000));
    detay->findChild<QAbstractButton*>("Prompt")->click();
    ASSERT_TRUE(QTest::qWaitFor([detay] { return !detay->controller()->isMesgul.sessizDeger(); }, 5000));
    // Compares pointers, so the very same family screen must still be on top.
    EXPECT_EQ(gezgin->ust(), detay);
    EXPECT_EQ(dialoglar.toastlar.size(), 1);
    EXPECT_FALSE(FontServis::inst().getFont());
}

// Offline or without a font host, the row only tells why; nothing opens.
TEST_F(FontEkranlariTest, OfflineOrNoHostOpensNothing)
{
    platform.bagli = false;
    satir->_fontSec();
    EXPECT_EQ(gezgin->derinlik(), 1);
    ASSERT_EQ(dialoglar.toastlar.size(), 1);
    EXPECT_EQ(dialoglar.toastlar[0], DilGenel::inst().internetBaglantisiYok());
    // Back online, so the second refusal comes from the emptied address alone.
    platform.bagli = true;
    Yapilandirma::inst().ayarla("font.adres", {});
    satir->_fontSec();
    EXPECT_EQ(gezgin->derinlik(), 1);
    // Toasts add up over the test: one for offline plus one for no host.
    EXPECT_EQ(dialoglar.toastlar.size(), 2);
}
