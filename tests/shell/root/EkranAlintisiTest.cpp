#include "support/AyarTestOrtam.h"
#include "support/BulutTestOrtam.h"
#include "support/DoluDiskKutusu.h"
#include "support/SenaryoSunucu.h"

#include "cloud/mesaj/IkiParmakListener.h"
#include "cloud/mesaj/MesajServis.h"
#include "cloud/mesaj_ekran/MesajEkran.h"
#include "engine/state/Gezgin.h"
#include "foundation/device/CihazData.h"
#include "foundation/log/LogHelper.h"
#include "foundation/util/UniqIdHelper.h"
#include "languages/DilGenel.h"
#include "shell/root/EkranAlintisiDinleyici.h"
#include "support/TestGezgin.h"

#include <QPointingDevice>
#include <QPromise>
#include <QPalette>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

class EkranAlintisiTest : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        AyarTestOrtam::SetUp();
        DialogSunucu::kur(&sunum);
        PlatformServis::kur(&platform);
        IkiParmakListener::sifirla();
        ASSERT_NO_FATAL_FAILURE(gezginiGoster(gezgin, QSize(400, 300), true));
        MesajServis::inst().setResimCizici([this](const QByteArray& b) {
            cizilen << b;
            return QtFuture::makeReadyFuture(std::optional<QByteArray>());
        });
        dinleyici = new EkranAlintisiDinleyici(gezgin);
    }
    void TearDown() override
    {
        delete dinleyici;
        MesajServis::inst().setResimCizici({});
        gezginiKapat(gezgin);
        IkiParmakListener::sifirla();
        AyarTestOrtam::TearDown();
    }
    // Two fingers moving down together by 10.
    void kaydir(qint64 zamanUs)
    {
        dinleyici->hareket({2, zamanUs, 100, 10});
        dinleyici->hareket({3, zamanUs, 160, 10});
    }

    SenaryoSunucu sunum;
    SahtePlatform platform;
    Gezgin* gezgin = nullptr;
    EkranAlintisiDinleyici* dinleyici = nullptr;
    QList<QByteArray> cizilen;
};

// The same listener before a fake cloud service on 127.0.0.1 that takes
// every upload.
class EkranAlintisiBulutTest : public BulutTestOrtam
{
protected:
    void SetUp() override
    {
        BulutTestOrtam::SetUp();
        cevrimiciCihaz(platform, 7001);
        IkiParmakListener::sifirla();
        ASSERT_NO_FATAL_FAILURE(gezginiGoster(gezgin, QSize(400, 300), true));
        MesajServis::inst().setResimCizici([](const QByteArray& b) { return QtFuture::makeReadyFuture(std::optional<QByteArray>(b)); });
        islem([](const QJsonObject&) { return json(R"({"m":1})"); });
        sunucu.yol("POST", "/servis/DosyaYukle", [this](const SahteHttpSunucu::Istek&) {
            ++yuklemeler;
            const QByteArray c = QJsonDocument(QJsonObject{{"a", 5001}, {"b", 1700000900}, {"c", "alinti.png"}})
                                     .toJson(QJsonDocument::Compact);
            return json(QJsonDocument(QJsonObject{{"m", 1}, {"d", QString::fromUtf8(c)}}).toJson());
        });
        dinleyici = new EkranAlintisiDinleyici(gezgin);
    }
    void TearDown() override
    {
        delete dinleyici;
        MesajServis::inst().setResimCizici({});
        gezginiKapat(gezgin);
        IkiParmakListener::sifirla();
        BulutTestOrtam::TearDown();
    }

    SahtePlatform platform;
    Gezgin* gezgin = nullptr;
    EkranAlintisiDinleyici* dinleyici = nullptr;
    int yuklemeler = 0;
};

} // namespace

// The screenshot is uploaded, and its bytes cannot be kept (the attachment
// box is on a full disk): the failure is shown, and the next two-finger
// swipe takes a screenshot again.
TEST_F(EkranAlintisiBulutTest, EkSaklanamazsaHataGosterirVeYeniAlintiyaHazirKalir)
{
    diskiDoldur(GenelKutuServis::inst().mesajDosya);
    dinleyici->hareket({2, 5'000'000'000, 100, 10});
    dinleyici->hareket({3, 5'000'000'000, 160, 10});
    ASSERT_TRUE(kosulBekle([] { return IkiParmakListener::isHazir; }));
    EXPECT_EQ(yuklemeler, 1);
    // In the user's words; the system's text and the box name go to the log.
    ASSERT_NE(DilGenel::inst().diskDoluVeriKaydedilemedi(), DilBase::tanimsiz());
    EXPECT_EQ(sunum.toastlar, QStringList{DilGenel::inst().diskDoluVeriKaydedilemedi()});
    EXPECT_TRUE(LogHelper::inst().getLoglarMetni().contains("\"md\" failed: No space left on device"));
    EXPECT_EQ(qobject_cast<MesajEkran*>(gezgin->ust()), nullptr);
}

// The picture is the screen on top, without what floats over it: a button
// over the screen's middle is not in it.
TEST_F(EkranAlintisiTest, IkiParmakEkranAlintisiniCizimeVeMesajlaraGoturur)
{
    auto* yuzen = new QWidget(gezgin);
    yuzen->setAutoFillBackground(true);
    QPalette kirmizi = yuzen->palette();
    kirmizi.setColor(QPalette::Window, Qt::red);
    yuzen->setPalette(kirmizi);
    yuzen->setGeometry(150, 100, 100, 100);
    yuzen->show();
    yuzen->raise();
    kaydir(5'000'000'000);
    ASSERT_EQ(cizilen.size(), 1);
    QImage resim;
    ASSERT_TRUE(resim.loadFromData(cizilen[0], "PNG"));
    ASSERT_NE(gezgin->ust(), nullptr);
    EXPECT_EQ(resim.size(), gezgin->ust()->size());
    EXPECT_NE(resim.pixelColor(200, 150), QColor(Qt::red));
    delete yuzen;
    // The drawing screen was closed: nothing is sent, the message screen opens anyway.
    ASSERT_TRUE(QTest::qWaitFor([this] { return qobject_cast<MesajEkran*>(gezgin->ust()) != nullptr; }, 10000));
    EXPECT_TRUE(IkiParmakListener::isHazir);
}

TEST_F(EkranAlintisiTest, AyarKapaliykenHicbirSeyOlmaz)
{
    servis().setEkranAlintisi(1);
    kaydir(5'000'000'000);
    QTest::qWait(50);
    EXPECT_TRUE(cizilen.isEmpty());
    EXPECT_EQ(qobject_cast<MesajEkran*>(gezgin->ust()), nullptr);
}

TEST_F(EkranAlintisiTest, GonderilirkenIkinciKaydirmaYokSayilir)
{
    IkiParmakListener::isHazir = false;
    kaydir(5'000'000'000);
    EXPECT_TRUE(cizilen.isEmpty());
}

TEST_F(EkranAlintisiTest, DokunmaOlaylariIkiParmakOlarakOkunur)
{
    // The drawing screen stays open meanwhile.
    auto cizim = std::make_shared<QPromise<std::optional<QByteArray>>>();
    cizim->start();
    MesajServis::inst().setResimCizici([this, cizim](const QByteArray& b) {
        cizilen << b;
        return cizim->future();
    });
    qApp->installEventFilter(dinleyici);
    // The test owns the touch device it makes.
    std::unique_ptr<QPointingDevice> dokunmatik(QTest::createTouchDevice());
    QPointingDevice* ekran = dokunmatik.get();
    QWindow* pencere = gezgin->window()->windowHandle();
    QTest::touchEvent(pencere, ekran).press(0, QPoint(100, 100)).press(1, QPoint(200, 120));
    // Both fingers down by 10 in the same event.
    QTest::touchEvent(pencere, ekran).move(0, QPoint(100, 110)).move(1, QPoint(200, 130));
    EXPECT_EQ(cizilen.size(), 1);
    EXPECT_FALSE(IkiParmakListener::isHazir);
    // Moving on while the screenshot is being sent makes no second one.
    QTest::touchEvent(pencere, ekran).move(0, QPoint(100, 120)).move(1, QPoint(200, 140));
    EXPECT_EQ(cizilen.size(), 1);
    QTest::touchEvent(pencere, ekran).release(0, QPoint(100, 120)).release(1, QPoint(200, 140));
    qApp->removeEventFilter(dinleyici);
    cizim->addResult(std::nullopt);
    cizim->finish();
    EXPECT_TRUE(QTest::qWaitFor([] { return IkiParmakListener::isHazir; }, 10000));
}
