/*
 * Plays the E-Okul screen on real widgets against a local fake server: signing in, fetching
 * students and closing with an answer. The fixture points the configured address at that server,
 * records toasts through the scripted dialogs and keeps what the screen hands back in cevap. The
 * sign-in outlives a screen and a helper, so it is forgotten before and after each test. The
 * fetched school arrives in the result object passed as the argument, while the answer itself is
 * just a flag.
 */
#include "eokul/SahteMobilSunucu.h"
#include "support/AyarTestOrtam.h"
#include "support/SenaryoSunucu.h"

#include "eokul/mobil/MobilIslemController.h"
#include "eokul/mobil/MobilIslemEkran.h"
#include "engine/state/Gezgin.h"
#include "foundation/config/Yapilandirma.h"
#include "shell/parts/AnimasyonluListe.h"
#include "support/TestGezgin.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MobilIslemEkranTest : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        AyarTestOrtam::SetUp();
        DialogSunucu::kur(&dialoglar);
        // Has to come before a screen is opened: a session left by an earlier test would make it
        // start on the signed-in card.
        MobilIslemHelper::oturumuUnut();
        Yapilandirma::inst().ayarla(QString::fromLatin1(MobilIslemHelper::adresAnahtari), sunucu.adres());
        // One class with one course and two students, the second without a photo. The order Ali,
        // Efe matters to the test that checks which row is on top.
        sunucu.subeler = {{7, QStringLiteral("9/A Şubesi"), 9, QJsonArray{QJsonObject{{"DersKodu", 3}, {"DersAdi", "Tarih"}}},
                           {{1, "Ali", "Can", 200}, {2, "Efe", "Er", 0}}}};
        ASSERT_NO_FATAL_FAILURE(gezginiGoster(gezgin, QSize(420, 760), true));
    }
    void TearDown() override
    {
        gezginiKapat(gezgin);
        MobilIslemHelper::oturumuUnut();
        AyarTestOrtam::TearDown();
    }

    MobilIslemEkran* ac(const QVariant& arguman)
    {
        auto* ekran = new MobilIslemEkran;
        // Cleared before the push, because a screen opened without its argument may answer while
        // ac() is still running.
        cevap.reset();
        gezgin->push(ekran, arguman, [this](const QVariant& v) { cevap = v; });
        QTest::qWait(50);
        return ekran;
    }
    template <class T>
    static T* bul(QWidget* ekran, const char* ad)
    {
        return ekran->findChild<T*>(QString::fromLatin1(ad));
    }

    Gezgin* gezgin = nullptr;
    SahteMobilSunucu sunucu;
    SenaryoSunucu dialoglar;
    std::optional<QVariant> cevap;
};

} // namespace

TEST_F(MobilIslemEkranTest, SignInFetchAndCloseOnRealWidgets)
{
    auto sonuc = std::make_shared<EokulSonucData>();
    MobilIslemEkran* ekran = ac(QVariant::fromValue(MobilIslemControllerArgument{sonuc}));
    QWidget* girisKarti = bul<QWidget>(ekran, "girisKarti");
    QWidget* girildiKarti = bul<QWidget>(ekran, "girildiKarti");
    EXPECT_TRUE(girisKarti->isVisible());
    EXPECT_FALSE(girildiKarti->isVisible());
    EXPECT_EQ(bul<QLabel>(ekran, "baslik")->text(), QStringLiteral("E-Okul"));
    EXPECT_EQ(bul<QLineEdit>(ekran, "parola")->echoMode(), QLineEdit::Password);

    QTest::keyClicks(bul<QLineEdit>(ekran, "kullaniciAdi"), QStringLiteral("ogretmen"));
    QTest::keyClicks(bul<QLineEdit>(ekran, "parola"), QStringLiteral("s1r"));
    QTest::mouseClick(bul<QPushButton>(ekran, "girisYap"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return girildiKarti->isVisible(); }, 10000));
    EXPECT_FALSE(girisKarti->isVisible());
    // Request 0 is the device registration, so the typed name and password are looked for in
    // request 1.
    EXPECT_TRUE(sunucu.istekler().at(1).govde.contains(R"("kullanici_adi":"ogretmen","parola":"s1r")"));

    QTest::mouseClick(bul<QPushButton>(ekran, "ogrencileriAl"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevap.has_value(); }, 10000));
    EXPECT_EQ(*cevap, QVariant(true));
    // The test keeps its own pointer to the result, so it can read the school after the screen has
    // closed.
    ASSERT_EQ(sonuc->okullar.size(), 1);
    EXPECT_EQ(sonuc->okullar.first()->ogrenciler.size(), 2);
    EXPECT_EQ(dialoglar.toastlar.last(), QStringLiteral("İşlem tamamlandı"));

    // Opened again in the same run: signed in at once.
    MobilIslemEkran* ikinci = ac(QVariant::fromValue(MobilIslemControllerArgument{std::make_shared<EokulSonucData>()}));
    EXPECT_FALSE(bul<QWidget>(ikinci, "girisKarti")->isVisible());
    EXPECT_TRUE(bul<QWidget>(ikinci, "girildiKarti")->isVisible());
}

TEST_F(MobilIslemEkranTest, RowsArriveNewestFirstAndTheTitleCounts)
{
    MobilIslemHelper onceki;
    bool bitti = false;
    // Signs in through a separate helper. The session is shared, so the screen opened below starts
    // signed in and its fetch button can be clicked at once.
    onceki.girisYap(QStringLiteral("a"), QStringLiteral("b")).then([&] { bitti = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti; }, 10000));
    auto sonuc = std::make_shared<EokulSonucData>();
    MobilIslemEkran* ekran = ac(QVariant::fromValue(MobilIslemControllerArgument{sonuc}));
    // Keep the screen open after the fetch to look at it.
    ekran->controller()->helper.ekraniKapat = {};
    QTest::mouseClick(bul<QPushButton>(ekran, "ogrencileriAl"), Qt::LeftButton);
    // Waits for the flag to fall, so the click must have raised it by the time it returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ekran->controller()->helper.isAliniyor.sessizDeger(); }, 10000));
    QTest::qWait(50);
    auto* liste = bul<AnimasyonluListe>(ekran, "ogrenciListesi");
    ASSERT_EQ(liste->state()->liste().size(), 2);
    // Ali (1) is served before Efe (2). The list shows 2 first, so later arrivals go on top.
    EXPECT_EQ(std::dynamic_pointer_cast<OgrenciData>(liste->state()->liste().first())->numara, 2) << "newest on top";
    EXPECT_EQ(bul<QLabel>(ekran, "baslik")->text(), QStringLiteral("2 Öğrenci Alındı"));
}

TEST_F(MobilIslemEkranTest, MissingArgumentClosesAtOnce)
{
    ac(QVariant());
    ASSERT_TRUE(cevap.has_value());
    // Without a result object there is nothing to fill: the screen closes with an invalid answer
    // and a toast gives the reason.
    EXPECT_FALSE(cevap->isValid());
    EXPECT_EQ(dialoglar.toastlar, QStringList{QStringLiteral("Parametre eksik")});
}
