#include "shell/root/AnaUygulama.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "foundation/settings/GenelAyar.h"
#include "help/ekran/OgreticiAsistanWidget.h"
#include "help/servis/DistanKaydirmaListener.h"
#include "help/servis/YardimServis.h"
#include "help/servis/YuzenDugmeServis.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPointingDevice>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <utility>

namespace {

class YuzenKatmanlarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GenelAyar::inst().init(nullptr, {}, {});
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/tercihler.ini"));
        YuzenDugmeServis& d = YuzenDugmeServis::inst();
        d.mesajDugmeGorunur = d.ogreticiDugmeGorunur = false;
        d.asistanGorunur = true;
        d.sonOgretici.reset();
        DistanKaydirmaListener::sifirla();
        gezgin.resize(1000, 700);
        kok = new AnaUygulama(&gezgin);
        gezgin.push(new Sayfa);
        gezgin.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&gezgin));
        Gezgin::setAktif(&gezgin);
    }
    void TearDown() override
    {
        OgreticiAsistanKatmani::kapat();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete kok;
        YardimServis::inst().mesajEkraniAc = {};
    }
    Gezgin gezgin;
    AnaUygulama* kok = nullptr;
};

// The buttons come and go with the service's flags, stand at their default
// places, and a drag past the edge is pulled back and kept.
TEST_F(YuzenKatmanlarTest, DugmelerBayraklaraGoreVeSurukleninceYerKalir)
{
    YuzenDugmeServis& d = YuzenDugmeServis::inst();
    d.mesajDugmeGoster(false);
    d.ogreticiDugmeGoster();
    ASSERT_NE(kok->mesajDugme(), nullptr);
    ASSERT_NE(kok->ogreticiDugme(), nullptr);
    EXPECT_EQ(kok->mesajDugme()->pos(), QPoint(920, 250));
    EXPECT_EQ(kok->ogreticiDugme()->pos(), QPoint(920, 390));

    QWidget* b = kok->ogreticiDugme();
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(36, 36));
    QTest::mouseMove(b, QPoint(20, 36));
    QTest::mouseMove(b, QPoint(-2000, 5000));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-2000, 5000));
    EXPECT_EQ(b->pos(), QPoint(20, 620));
    EXPECT_EQ(d.ogreticiDugmeX, 20.0);
    EXPECT_EQ(d.ogreticiDugmeY, 620.0);
    EXPECT_TRUE(d.ogreticiDugmeGorunur) << "a drag is no click";

    // A click on the red mark hides it.
    QTest::mouseClick(kok->mesajDugme(), Qt::LeftButton, {}, QPoint(10, 10));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(d.mesajDugmeGorunur);
    EXPECT_EQ(kok->mesajDugme(), nullptr);
}

// With the assistant kept outside the screen, a drag in from the right edge
// opens the panel at its seventh move, whichever button is held and with a
// finger too; at 0 the same drag does nothing.
TEST_F(YuzenKatmanlarTest, KenardanKaydirmaPaneliAcar)
{
    int acilan = 0;
    // The panel is closed again after each drag: one open panel takes no
    // second one.
    std::function<void()> kapandi;
    YuzenDugmeServis::inst().ekranlar.asistanPaneli = [&](std::function<void()> k) {
        ++acilan;
        kapandi = std::move(k);
    };
    auto paneliKapat = [&] {
        if (kapandi)
            std::exchange(kapandi, {})();
    };
    QWidget* pencere = gezgin.window();
    auto surukle = [&](Qt::MouseButton dugme) {
        DistanKaydirmaListener::sifirla();
        QTest::mousePress(pencere, dugme, {}, QPoint(995, 300));
        for (int i = 0; i <= 7; ++i)
            QTest::mouseMove(pencere, QPoint(995 - i * 8, 300 + i));
        QTest::mouseRelease(pencere, dugme, {}, QPoint(939, 307));
    };
    static QPointingDevice* ekran = QTest::createTouchDevice();
    auto parmakla = [&] {
        DistanKaydirmaListener::sifirla();
        QTest::touchEvent(pencere, ekran).press(0, QPoint(998, 300));
        // A finger's moves carry the clock's time: a few milliseconds apart,
        // as a hand makes them.
        for (int i = 0; i <= 7; ++i) {
            QTest::qWait(8);
            QTest::touchEvent(pencere, ekran).move(0, QPoint(995 - i * 8, 300 + i));
        }
        QTest::touchEvent(pencere, ekran).release(0, QPoint(939, 307));
    };
    GenelAyar::inst().ayarServis().setAsistan(0);
    surukle(Qt::LeftButton);
    EXPECT_EQ(acilan, 0);
    GenelAyar::inst().ayarServis().setAsistan(1);
    YuzenDugmeServis::inst().durumDegisti();
    EXPECT_EQ(kok->asistan(), nullptr) << "no tab while the swipe is on";
    int beklenen = 0;
    for (const Qt::MouseButton dugme : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(int(dugme));
        surukle(dugme);
        EXPECT_EQ(acilan, ++beklenen) << "one panel for one drag";
        paneliKapat();
    }
    parmakla();
    EXPECT_EQ(acilan, ++beklenen) << "a finger's drag";
}

// The assistant's tab stands in a strip of its own beside the screens: the
// screen on top ends where the tab begins (on the left in a right-to-left
// screen), and takes the whole width again once the tab is gone.
TEST_F(YuzenKatmanlarTest, AsistanSekmesiEkranlarinYaninda)
{
    GenelAyar::inst().ayarServis().setAsistan(0);
    YuzenDugmeServis::inst().durumDegisti();
    QWidget* sekme = kok->asistan();
    ASSERT_NE(sekme, nullptr);
    ASSERT_TRUE(sekme->isVisible());
    auto alani = [](QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); };
    QCoreApplication::processEvents();
    Sayfa* ust = gezgin.ust();
    EXPECT_EQ(alani(ust).right(), alani(sekme).left() - 1);
    EXPECT_EQ(alani(sekme).right(), gezgin.width() - 1);
    EXPECT_FALSE(alani(ust).intersects(alani(sekme)));

    gezgin.setLayoutDirection(Qt::RightToLeft);
    QCoreApplication::processEvents();
    EXPECT_EQ(alani(sekme).left(), 0);
    EXPECT_FALSE(alani(ust).intersects(alani(sekme)));
    gezgin.setLayoutDirection(Qt::LeftToRight);

    GenelAyar::inst().ayarServis().setAsistan(1);
    YuzenDugmeServis::inst().durumDegisti();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(kok->asistan(), nullptr);
    EXPECT_EQ(ust->width(), gezgin.width());
}

} // namespace

// The about screen and a low rating reach support through the help service;
// the root gives it the message screen, as it does the floating button.
TEST_F(YuzenKatmanlarTest, YardimServisiMesajEkraninaBaglanir)
{
    EXPECT_TRUE(static_cast<bool>(YuzenDugmeServis::inst().ekranlar.mesajEkrani));
    EXPECT_TRUE(static_cast<bool>(YardimServis::inst().mesajEkraniAc));
}
