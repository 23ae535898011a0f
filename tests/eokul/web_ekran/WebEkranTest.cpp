/*
 * Works the e-Okul sign-in, take-over and fetch screens through real clicks and key presses,
 * against local servers that play e-Okul. The fixture gives each test a fresh Gezgin with a bare
 * page at the bottom. A test pushes or opens its screen, usually waits with ustEkran until that
 * screen is on top and loaded, finds the widgets by object name and then waits for a label, a
 * closing value or a finished future. Replies, settings and answers to dialogs have to be in place
 * before the step that uses them. Static hooks for menus and dialogs outlast a test, so the tests
 * that set them clear them at the end.
 */
#include "../web/SahteEokul.h"

#include "eokul/web/BilgisayardanController.h"
#include "eokul/web/GirisController.h"
#include "eokul/giris/EokulHelper.h"
#include "eokul/web_ekran/BilgiAliciEkran.h"
#include "eokul/web_ekran/EokulWebKayit.h"
#include "foundation/platform/PlatformServis.h"
#include "shell/parts/ListeDialog.h"
#include "support/SenaryoSunucu.h"
#include "eokul/web_ekran/BilgisayardanEkran.h"
#include "eokul/web_ekran/GirisEkrani.h"
#include "eokul/web_ekran/QrKodEkran.h"
#include "engine/state/Gezgin.h"
#include "foundation/store/DilAyar.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/Loader.h"
#include "shell/parts/Tema.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Owns the Gezgin of one test and the helpers to reach its top screen and take pictures of it.
class WebEkranTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The initialiser of a static local runs once per process, so the languages are loaded for
        // the first test only. They must be there before a screen is built, because the tests
        // compare Turkish texts.
        static const bool dil = [] {
            DilGenel::inst().diliYukle(DilAyar(QStringLiteral("tr")));
            Dil::inst().diliYukle(DilAyar(QStringLiteral("tr")));
            return true;
        }();
        (void)dil;
        Tema::setDurum(TemaDurumu{});
        gezgin = new Gezgin;
        gezgin->resize(800, 700);
        gezgin->setAutoFillBackground(true);
        gezgin->show();
        // Screens opened through static calls, such as BilgiAliciEkran::ac, are given no Gezgin
        // and need an active one to appear in.
        Gezgin::setAktif(gezgin);
        // A page to come back to: closing the screen under test must leave something on the stack.
        gezgin->push(new Sayfa);
    }
    void TearDown() override
    {
        delete gezgin;
        Tema::setDurum(std::nullopt);
    }
    // Polls for up to five seconds until the top screen is an E and its first controller has
    // loaded. On a timeout the expectation fails and the pointer of the last poll is returned. It
    // is null when another screen is on top, so callers assert on it before using it.
    template <class E>
    E* ustEkran()
    {
        E* e = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            e = qobject_cast<E*>(gezgin->ust());
            return e && !e->controllerlar().isEmpty() && e->controllerlar().first()->isYuklendi();
        }, 5000));
        return e;
    }
    // Saves a picture of the screen only when the environment variable names a folder. Ordinary
    // runs return at once and write nothing.
    void resim(const QString& ad)
    {
        const QString klasor = qEnvironmentVariable("VIRELSA_EKRAN_KLASORU");
        if (klasor.isEmpty())
            return;
        // Lets pending layout and painting take place before the picture is taken.
        QTest::qWait(250);
        QDir().mkpath(klasor);
        QPixmap resim(gezgin->size());
        // A new QPixmap has undefined content, so it is filled before the widgets are drawn over
        // it.
        resim.fill(gezgin->palette().color(QPalette::Window));
        gezgin->render(&resim);
        resim.save(QDir(klasor).filePath(ad + QStringLiteral(".png")));
    }
    Gezgin* gezgin = nullptr;
};

// Builds a real PNG in memory, because the screen has to decode it: with made-up bytes the label's
// pixmap would stay null.
QByteArray pngResim()
{
    QImage r(160, 50, QImage::Format_RGB32);
    r.fill(Qt::white);
    QByteArray b;
    QBuffer tampon(&b);
    // The buffer has to be open for writing before the image is saved into it.
    tampon.open(QIODevice::WriteOnly);
    r.save(&tampon, "PNG");
    return b;
}

} // namespace

TEST_F(WebEkranTest, SignInScreenFromImageToClose)
{
    EokulTestOrtam o;
    KayitliSunucu sunucu;
    SahteHttpSunucu::Yanit captcha{200, "{\"d\":\"data:image/png;base64," + pngResim().toBase64() + "\"}", "application/json"};
    // The session comes with the captcha reply and not with the sign-in reply, which sets no
    // cookie. That is why s9 is the stored id at the end.
    captcha.basliklar = {{"Set-Cookie", "ASP.NET_SessionId=s9; path=/"}};
    o.eokul.yol("POST", "/logineOkul.aspx/generateCaptcha", captcha);
    o.eokul.yol("POST", "/logineOkul.aspx/EokulGiris",
                SahteHttpSunucu::Yanit{200, "{\"d\":[{\"success\":true,\"redirect\":false,\"exitapp\":false,\"error\":false,"
                                            "\"errorcode\":0,\"mebanahtar\":false}]}", "application/json"});
    o.eokul.yol("GET", "/Main.aspx", EokulTestOrtam::html("<div id=mdlOOK></div>"));

    std::optional<QVariant> sonuc;
    // The callback receives the value the screen closes with, so sonuc stays empty for as long as
    // the screen is open.
    gezgin->push(new GirisEkrani, {}, [&sonuc](const QVariant& s) { sonuc = s; });
    GirisEkrani* e = ustEkran<GirisEkrani>();
    ASSERT_TRUE(e);
    auto* yenile = e->findChild<QToolButton*>(QStringLiteral("resmiYenile"));
    // The refresh button shows once the image has arrived, which makes it the sign to wait for
    // before the image and the loader are checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return yenile->isVisible(); }, 5000));
    EXPECT_FALSE(e->findChild<QLabel*>(QStringLiteral("guvenlikResmi"))->pixmap().isNull());
    EXPECT_FALSE(e->findChild<Loader*>(QStringLiteral("yukleniyor"))->isVisible());
    EXPECT_EQ(e->findChild<QLineEdit*>(QStringLiteral("sifre"))->echoMode(), QLineEdit::Password);

    // Nothing typed: the empty field is named and nothing is posted.
    QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("girisYap")), Qt::LeftButton);
    // Gives the click time to take effect before the toast is read. All three fields are empty,
    // yet the message names the security code, so that one is checked first.
    QTest::qWait(50);
    EXPECT_EQ(sunucu.toastlar.value(0), QStringLiteral("Güvenlik kodu girmediniz"));

    QTest::keyClicks(e->findChild<QLineEdit*>(QStringLiteral("guvenlikKodu")), QStringLiteral("ab12"));
    QTest::keyClicks(e->findChild<QLineEdit*>(QStringLiteral("kullaniciAd")), QStringLiteral("ogretmen"));
    QTest::keyClicks(e->findChild<QLineEdit*>(QStringLiteral("sifre")), QStringLiteral("gizli"));
    resim(QStringLiteral("eokul_giris"));
    QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("girisYap")), Qt::LeftButton);
    // Closing with true is the end of the whole chain: typed fields, posted sign-in and accepted
    // reply.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sonuc.has_value(); }, 5000));
    EXPECT_TRUE(sonuc->toBool());
    EXPECT_EQ(o.oturum(), "ASP.NET_SessionId=s9");
}

TEST_F(WebEkranTest, SignInScreenShowsTheErrorCode)
{
    EokulTestOrtam o;
    KayitliSunucu sunucu;
    // 202 is a success status but not the 200 that a captcha reply needs, and the body has no
    // image either. The screen must end with an error and its code instead of waiting on.
    o.eokul.yol("POST", "/logineOkul.aspx/generateCaptcha", SahteHttpSunucu::Yanit{202, "{}", "application/json"});
    gezgin->push(new GirisEkrani);
    GirisEkrani* e = ustEkran<GirisEkrani>();
    ASSERT_TRUE(e);
    auto* hata = e->findChild<QLabel*>(QStringLiteral("hataMesaji"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hata->text().isEmpty(); }, 5000));
    EXPECT_TRUE(hata->text().endsWith(QStringLiteral("Hata Kodu : 3")));
    // Without an image there is no refresh button, and the loader must be gone, or the screen
    // would look busy next to its error.
    EXPECT_FALSE(e->findChild<QToolButton*>(QStringLiteral("resmiYenile"))->isVisible());
    EXPECT_FALSE(e->findChild<Loader*>(QStringLiteral("yukleniyor"))->isVisible());
    resim(QStringLiteral("eokul_giris_hata"));
}

// e-Okul out of reach: one Turkish message with its reason in red, no
// English text of the network layer.
TEST_F(WebEkranTest, SignInScreenSaysWhyEokulIsOutOfReach)
{
    // Three ways of not reaching e-Okul: a server that no longer listens, an empty address and a
    // host name that cannot be resolved, since .invalid is reserved for that. The first and the
    // last give the same text.
    const struct
    {
        const char* adres; // nullptr: the local server, closed
        QString mesaj;
    } durumlar[] = {
        {nullptr, QStringLiteral("E-Okul'a ulaşılamadı (bağlantı kurulamadı)")},
        {"", QStringLiteral("E-Okul'a ulaşılamadı (adres ayarlanmamış)")},
        {"http://eokul.invalid", QStringLiteral("E-Okul'a ulaşılamadı (bağlantı kurulamadı)")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.adres ? d.adres : "closed");
        // The environment is built first and its address or server changed afterwards, but before
        // the screen is pushed, as the screen contacts e-Okul on opening.
        EokulTestOrtam o;
        KayitliSunucu sunucu;
        if (d.adres)
            Yapilandirma::inst().ayarla(QStringLiteral("eokul.adres"), QString::fromLatin1(d.adres));
        else
            o.eokul.kapat();
        gezgin->push(new GirisEkrani);
        GirisEkrani* e = ustEkran<GirisEkrani>();
        ASSERT_TRUE(e);
        auto* hata = e->findChild<QLabel*>(QStringLiteral("hataMesaji"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !hata->text().isEmpty(); }, 5000));
        EXPECT_EQ(hata->text(), d.mesaj);
        EXPECT_TRUE(hata->isVisible());
        EXPECT_FALSE(e->findChild<Loader*>(QStringLiteral("yukleniyor"))->isVisible());
        if (!d.adres)
            resim(QStringLiteral("eokul_giris_ulasilamadi"));
        gezgin->pop();
        // The old screen must be off the stack before the next round, or ustEkran would find it
        // and its earlier message. e is only compared here and not used, since the screen may
        // already be deleted.
        ASSERT_TRUE(QTest::qWaitFor([&] { return gezgin->ust() != e; }, 10000));
    }
}

TEST_F(WebEkranTest, TakeOverScreenTypedAndScanned)
{
    EokulTestOrtam o;
    KayitliSunucu sunucu;
    // The configured name of the tool must show up in the explanation on the scanning screen.
    Yapilandirma::inst().ayarla(QStringLiteral("eokul.oturumAraciAdi"), QStringLiteral("Oturum Aracı"));
    o.eokul.yol("GET", "/Main.aspx", EokulTestOrtam::html("<div id=mdlIOO></div>"));
    std::optional<QVariant> sonuc;
    gezgin->push(new BilgisayardanEkran, {}, [&sonuc](const QVariant& s) { sonuc = s; });
    BilgisayardanEkran* e = ustEkran<BilgisayardanEkran>();
    ASSERT_TRUE(e);
    resim(QStringLiteral("eokul_bilgisayardan"));

    // The scanning screen says this computer cannot scan and yields nothing.
    QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("qrKoduTara")), Qt::LeftButton);
    QrKodEkran* qr = nullptr;
    // The condition assigns qr while it polls, so the pointer is set as soon as the scanning
    // screen is on top.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (qr = qobject_cast<QrKodEkran*>(gezgin->ust())); }, 5000));
    EXPECT_TRUE(qr->findChild<QLabel*>(QStringLiteral("qrAciklama"))->text().contains(QStringLiteral("Oturum Aracı")));
    EXPECT_FALSE(qr->findChild<QLabel*>(QStringLiteral("tarayiciYok"))->text().isEmpty());
    resim(QStringLiteral("eokul_qr"));
    gezgin->pop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gezgin->ust() == e; }, 5000));
    // Leaves time for a request that should not be made. Coming back from scanning without a code
    // must neither contact e-Okul nor close the screen below.
    QTest::qWait(50);
    EXPECT_TRUE(o.eokul.istekler.isEmpty());
    EXPECT_FALSE(sonuc.has_value());

    // The answer to the name dialog is queued before the click that asks for it. Its blanks at
    // both ends must be gone in the stored id.
    sunucu.adCevaplari.enqueue(QStringLiteral(" 1a2b3c "));
    QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("eldenGir")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sonuc.has_value(); }, 5000));
    EXPECT_TRUE(sonuc->toBool());
    EXPECT_EQ(o.oturum(), "ASP.NET_SessionId=1a2b3c");
}

TEST_F(WebEkranTest, FetchScreenFromSignedInToClose)
{
    SahteEokul o;
    KayitliSunucu sunucu;
    o.ilk = true;
    o.altbilgiSatiri = false;
    // One class, 5A, with one lesson and two pupils: the counts expected in the result below.
    o.ilkSiniflari = {{QStringLiteral("5A"), QStringLiteral("5. Sınıf / A Şubesi"), {QStringLiteral("Türkçe")},
                       {{12, QStringLiteral("Şükrü Öz"), {}, {}, {}, 0}, {13, QStringLiteral("Ayşe Kaya"), {}, {}, {}, 0}}}};
    o.setOturum(QStringLiteral("ASP.NET_SessionId=abc"));
    o.kur();
    // Answers the menus without a user. The second function notes that lessons are wanted as well
    // and returns a future that is already finished, so the fetch goes on at once.
    BilgiAliciEkran::setMenuler({[] { return 0; }, [](const std::shared_ptr<EokulAlinacakData>& a, const EokulTalepData&) {
                                     a->isDers = true;
                                     return QtFuture::makeReadyFuture();
                                 }});
    // The result object is shared with the screen, which fills it; the test reads it once the
    // future of ac has finished.
    auto sonuc = std::make_shared<EokulSonucData>();
    auto talep = std::make_shared<EokulTalepData>(EokulTalepData::uygulamaIcin(6));
    QFuture<void> kapandi = BilgiAliciEkran::ac(sonuc, talep);
    BilgiAliciEkran* e = ustEkran<BilgiAliciEkran>();
    ASSERT_TRUE(e);
    auto* al = e->findChild<QPushButton*>(QStringLiteral("ogrencileriAl"));
    // The fetch button appears once the stored session has been accepted, so clicking must wait
    // for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return al->isVisible(); }, 5000));
    // A signed-in user is offered signing out, and the way to the sign-in screen is hidden.
    EXPECT_TRUE(e->findChild<QPushButton*>(QStringLiteral("oturumuKapat"))->isVisible());
    EXPECT_FALSE(e->findChild<QPushButton*>(QStringLiteral("girisEkrani"))->isVisible());
    EXPECT_FALSE(e->findChild<Loader*>(QStringLiteral("yukleniyor"))->isVisible());
    resim(QStringLiteral("eokul_alici_hazir"));
    QTest::mouseClick(al, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kapandi.isFinished(); }, 10000));
    ASSERT_EQ(sonuc->okullar.size(), 1);
    EXPECT_EQ(sonuc->okullar[0]->ogrenciler.size(), 2);
    EXPECT_EQ(sonuc->okullar[0]->dersler.size(), 1);
    EXPECT_FALSE(sonuc->isIptal);
    // The menu functions are static and would otherwise answer for later tests as well.
    BilgiAliciEkran::setMenuler({});
}

TEST_F(WebEkranTest, FetchScreenFailureHandsBackWhatCameMarkedIncomplete)
{
    SahteEokul o;
    KayitliSunucu sunucu;
    o.ilk = true;
    o.ilkSiniflari = {{QStringLiteral("5A"), QStringLiteral("5. Sınıf / A Şubesi"), {QStringLiteral("Türkçe")},
                       {{12, QStringLiteral("Şükrü Öz"), {}, {}, {}, 0}, {13, QStringLiteral("Ayşe Nur Kaya"), {}, {}, {}, 0}}},
                      {QStringLiteral("5B"), QStringLiteral("5. Sınıf / B Şubesi"), {QStringLiteral("Türkçe")},
                       {{14, QStringLiteral("Can Er"), {}, {}, {}, 0}}}};
    o.setOturum(QStringLiteral("ASP.NET_SessionId=abc"));
    o.kur();
    // The second class's page fails after the first class came.
    auto onceki = std::make_shared<int>(0);
    o.eokul.yol("POST", "/ilkOgretim/OKL/IOK10007.aspx", [&o, onceki](const SahteHttpSunucu::Istek& i) {
        // Only the third post to this page fails: the first two get the real page and so bring in
        // class 5A, and a later one would be answered again.
        if (++*onceki == 3)
            return EokulTestOrtam::html("x", 500);
        return o.notSayfasi(i, o.ilkSiniflari, QStringLiteral("ddlSinifiSubesi"), QStringLiteral("../../ilkOgretim/OKL/"));
    });
    auto sonuc = std::make_shared<EokulSonucData>();
    auto talep = std::make_shared<EokulTalepData>(EokulTalepData::uygulamaIcin(6));
    QFuture<void> kapandi = BilgiAliciEkran::ac(sonuc, talep);
    BilgiAliciEkran* e = ustEkran<BilgiAliciEkran>();
    ASSERT_TRUE(e);
    auto* al = e->findChild<QPushButton*>(QStringLiteral("ogrencileriAl"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return al->isVisible(); }, 5000));
    QTest::mouseClick(al, Qt::LeftButton);
    // The screen closes on its own, handing back the first class marked as
    // only a part of the school, and says that the fetch stopped and why.
    ASSERT_TRUE(QTest::qWaitFor([&] { return kapandi.isFinished(); }, 5000));
    EXPECT_FALSE(sonuc->isIptal);
    // A fetch that broke off is incomplete but not cancelled, so a caller has to look at both
    // flags.
    EXPECT_TRUE(sonuc->isEksik);
    ASSERT_EQ(sonuc->okullar.size(), 1);
    // The two pupils of 5A are there, while the one of 5B, whose page failed, is not.
    EXPECT_EQ(sonuc->okullar[0]->ogrenciler.size(), 2);
    ASSERT_FALSE(sunucu.toastlar.isEmpty());
    EXPECT_TRUE(sunucu.toastlar.last().contains(QStringLiteral("yarıda kaldı")));
    EXPECT_TRUE(sunucu.toastlar.last().endsWith(QStringLiteral("Hata Kodu : 1")));
}

TEST_F(WebEkranTest, FetchScreenWithoutArgumentCloses)
{
    KayitliSunucu sunucu;
    std::optional<QVariant> sonuc;
    // The screen is pushed with no argument, so it has no request to work on. It must say so and
    // close by itself; the test checks that the callback ran, not which value it got.
    gezgin->push(new BilgiAliciEkran, {}, [&sonuc](const QVariant& s) { sonuc = s; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sonuc.has_value(); }, 5000));
    EXPECT_TRUE(sunucu.toastlar.contains(QStringLiteral("Parametre eksik")));
}

TEST_F(WebEkranTest, TheImportEntryOpensTheWebFetch)
{
    SahteEokul o;
    KayitliSunucu sunucu;
    // Reports a connection whatever the state of the machine the tests run on.
    class Cevrimici : public SahtePlatform
    {
    public:
        bool baglantiVar() override { return true; }
    } platform;
    PlatformServis::kur(&platform);
    QStringList menuler;
    // Each entry answers one list dialog with the positions to pick, counted from 0, so {1} takes
    // the second line.
    QQueue<QList<int>> secimler;
    secimler.enqueue({1});   // "Eski Yöntemler"
    // Takes the place of showing the dialog: it notes the title, picks the queued lines and
    // confirms with true. With the queue used up it returns nullopt, so a further dialog goes
    // unanswered instead of waiting for a user.
    ListeDialog::setGosterici([&](ListeDialogModel& m) -> std::optional<bool> {
        menuler << m.baslik;
        if (secimler.isEmpty())
            return std::nullopt;
        for (int i : secimler.dequeue())
            m.sec(m.elemanlar.at(i));
        return true;
    });
    sunucu.mesajCevaplari.enqueue(false);   // "Hayır" to the quick method
    o.ilk = true;
    o.altbilgiSatiri = false;
    o.ilkSiniflari = {{QStringLiteral("5A"), QStringLiteral("5. Sınıf / A Şubesi"), {QStringLiteral("Türkçe")},
                       {{12, QStringLiteral("Şükrü Öz"), {}, {}, {}, 0}}}};
    o.setOturum(QStringLiteral("ASP.NET_SessionId=abc"));
    o.kur();
    // Connects the web screens to EokulHelper, which is how bilgileriAl below comes to open a
    // BilgiAliciEkran. The empty opener at the end undoes it.
    EokulWebKayit::kaydet();

    auto sonuc = std::make_shared<EokulSonucData>();
    QFuture<bool> alindi = EokulHelper::bilgileriAl(sonuc, {});
    BilgiAliciEkran* e = ustEkran<BilgiAliciEkran>();
    ASSERT_TRUE(e);
    auto* al = e->findChild<QPushButton*>(QStringLiteral("ogrencileriAl"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return al->isVisible(); }, 5000));
    QTest::mouseClick(al, Qt::LeftButton);
    // The future covers the whole way from the method dialog to the closed screen, so it finishes
    // only after the pupils have come.
    ASSERT_TRUE(QTest::qWaitFor([&] { return alindi.isFinished(); }, 10000));
    EXPECT_TRUE(alindi.result());
    EXPECT_EQ(sonuc->okullar.value(0)->ogrenciler.size(), 1);
    EXPECT_EQ(menuler.value(0), QStringLiteral("Giriş Yöntemi"));

    // The dialog function refers to locals of this test, so it has to be removed before they go
    // out of scope. The opener and the menus are cleared with it, which leaves later tests their
    // own choice.
    EokulHelper::setWebEkranAcici({});
    BilgiAliciEkran::setMenuler({});
    ListeDialog::setGosterici({});
}
