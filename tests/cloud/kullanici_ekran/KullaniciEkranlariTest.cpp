/*
 * Drives the account screens through real widgets: a test opens a screen on a Gezgin stack, types
 * into its form fields, presses a button or calls the controller, then compares toasts, dialogs,
 * request bodies and the stored account with the expected ones. Server replies come from the
 * handler given to islem, and dialog answers from the queue sunum.cevaplar. Services such as
 * KullaniciServis are singletons, so state left by one test would reach the next; the fixture
 * resets the account, and tests that close a box reopen the boxes themselves. Requests finish
 * later than the call that starts them, so outcomes are read after bekle, QTest::qWaitFor or
 * olaylariIsle.
 */
#include "support/BulutTestOrtam.h"
#include "support/SahteGuvenliDepo.h"

#include "cloud/kullanici/KullaniciServis.h"
#include "cloud/kullanici_ekran/KullaniciAyarController.h"
#include "cloud/kullanici_ekran/KullaniciAyarEkran.h"
#include "cloud/kullanici_ekran/KullaniciGirisController.h"
#include "cloud/kullanici_ekran/KullaniciGirisEkran.h"
#include "cloud/kullanici_ekran/KullaniciGuncelleController.h"
#include "cloud/kullanici_ekran/KullaniciSifreGuncelleController.h"
#include "cloud/kullanici_ekran/KullaniciSifreGuncelleEkran.h"
#include "cloud/kullanici_ekran/KullaniciSifremiUnuttumController.h"
#include "cloud/kullanici_ekran/KullaniciGuncelleEkran.h"
#include "cloud/kullanici_ekran/KullaniciHesapOlusturController.h"
#include "cloud/kullanici_ekran/KullaniciHesapOlusturEkran.h"
#include "cloud/kullanici_ekran/KullaniciSifremiUnuttumEkran.h"
#include "cloud/kullanici_ekran/KullaniciSolMenuWidget.h"
#include "cloud/servis/HalvorenServis.h"
#include "engine/state/Gezgin.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/device/CihazData.h"
#include "foundation/util/StringExtension.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// After SetUp the stack holds one base page, so a screen opened with ac stands at depth 2. Tests
// that check whether a screen has closed rely on that page being underneath.
class KullaniciEkranlariTest : public BulutTestOrtam
{
protected:
    // The account service is reset before kur, so an account left by an earlier test is not
    // carried into this one.
    void SetUp() override
    {
        BulutTestOrtam::SetUp();
        KullaniciServis::inst().sifirla();
        KullaniciServis::inst().kur();
        // A fixed device id makes the sign-in request body predictable: the same 4711 is expected
        // there as the value of c.
        CihazData::inst().id = 4711;
        gezgin = new Gezgin;
        Gezgin::setAktif(gezgin);
        gezgin->resize(420, 760);
        // The window has to be shown: ac waits for a first drawn frame, and mesaj relies on
        // isVisible, which is false for a child of a hidden window.
        gezgin->show();
        // The main screen's place at the bottom of the stack.
        gezgin->push(new Sayfa);
    }
    // Takes things down in the reverse order of SetUp: the screens go first, while the services
    // are still set up, and the base fixture last.
    void TearDown() override
    {
        delete gezgin;
        // Objects released with deleteLater wait for an event loop that will not run again in this
        // test, so their deletion is forced here, before the services are reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KullaniciServis::inst().sifirla();
        BulutTestOrtam::TearDown();
    }
    // Opens a screen of type T on top of the stack and waits up to 10 seconds for its first frame.
    // A timeout marks the test as failed but still returns the screen, because EXPECT_TRUE does
    // not abort.
    template<typename T>
    T* ac()
    {
        auto* e = new T;
        gezgin->push(e);
        EXPECT_TRUE(QTest::qWaitFor([e] { return e->isIlkKareCizildi(); }, 10000));
        return e;
    }
    // Replaces the field's text by clearing it and sending real key events, so the edit handlers
    // run as they do for a user; setText would not emit textEdited. An empty metin sends no keys
    // and just clears the field.
    static void yaz(FormAlani* alan, const QString& metin)
    {
        alan->alan()->clear();
        QTest::keyClicks(alan->alan(), metin);
    }
    // Leaves the field, as a click elsewhere or Tab does.
    static void birak(FormAlani* alan)
    {
        // The event is delivered synchronously, so the field's reaction is complete on return.
        // Keyboard focus itself does not move.
        QFocusEvent cikis(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(alan->alan(), &cikis);
    }
    // Gives the error text as the user sees it: a hidden label counts as no message, even if it
    // still holds an older text.
    static QString mesaj(FormAlani* alan) { return alan->hataYazisi()->isVisible() ? alan->hataYazisi()->text() : QString(); }
    // Finds the button by object name, and ad must name an existing QPushButton below ekran
    // because the result is used at once. click() runs the connected slots before returning, but
    // does nothing on a disabled button.
    static void bas(QWidget* ekran, const char* ad) { ekran->findChild<QPushButton*>(QString::fromLatin1(ad))->click(); }
    // Puts a signed-in account straight into the service without a request, so tests can still
    // assert that sunucu.istekler is empty. Later checks compare against these literals, for
    // example 0555 and the address in the profile fields.
    void girisli(const QString& ad = QStringLiteral("Ayşe Öz"))
    {
        KullaniciData k;
        k.a = 7;
        k.b = QStringLiteral("OTURUM-1");
        k.c = QStringLiteral("0555");
        k.d = QStringLiteral("ayse@okul.org");
        k.e = ad;
        KullaniciServis::inst().setKullaniciData(k);
    }
    // Returns the d value of the latest request. It is JSON carried as a string, so tests compare
    // it as raw text, key order included. At least one request must have been recorded, since
    // last() needs a non-empty list.
    QString sonD() const
    {
        return QJsonDocument::fromJson(sunucu.istekler.last().govde).object().value(QStringLiteral("d")).toString();
    }

    // As a member it exists before SetUp runs and outlives TearDown, so it covers the whole test.
    SahteGuvenliDepo depo;
    // Created in SetUp and deleted in TearDown; tests push and pop on it but must not delete it.
    Gezgin* gezgin = nullptr;
};

} // namespace

// Covers the refused empty form first, then a successful sign-in, so the request count can be
// checked as zero before the first real request.
TEST_F(KullaniciEkranlariTest, SignInChecksItsFieldsAndStartsOverOnSuccess)
{
    const DilGenel& g = DilGenel::inst();
    auto* e = ac<KullaniciGirisEkran>();
    ASSERT_EQ(e->alanlar().size(), 2);
    bas(e, "anaDugme");
    EXPECT_EQ(mesaj(e->alanlar()[0]), g.bosBirakmayiniz());
    EXPECT_EQ(mesaj(e->alanlar()[1]), g.bosBirakmayiniz());
    EXPECT_EQ(sunum.toastlar, QStringList{g.gerekliAlanlariDoldurunuz()});
    EXPECT_FALSE(e->controller()->mesgul.sessizDeger());
    // Pending events are run first, so a request that was merely queued would also be caught by
    // the next check.
    olaylariIsle();
    EXPECT_TRUE(sunucu.istekler.isEmpty());

    // Blanks pass the field check and go out trimmed.
    GenelAyar::inst().ayarServis().setDeger(8, 99, -1);
    islem([](const QJsonObject&) { return json(R"({"m":1,"d":"{\"a\":7,\"b\":\"T\",\"e\":\"Ayşe\"}"})"); });
    yaz(e->alanlar()[0], QStringLiteral("   "));
    yaz(e->alanlar()[1], QStringLiteral("gizli"));
    EXPECT_EQ(mesaj(e->alanlar()[0]), QString());
    sunum.toastlar.clear();
    // The restart counter is compared with its value before the click, so the test does not depend
    // on restarts counted earlier.
    const int once = yenidenBaslatma;
    bas(e, "anaDugme");
    // Must be read before the wait below: click() has returned with the request still outstanding,
    // and the wait lets the reply in.
    EXPECT_TRUE(e->controller()->mesgul.sessizDeger());
    ASSERT_TRUE(QTest::qWaitFor([&] { return yenidenBaslatma > once; }, 10000));
    // The three typed blanks arrive as an empty a, while the password is passed on as typed.
    EXPECT_EQ(sonD(), QStringLiteral(R"({"a":"","b":"gizli","c":4711})"));
    EXPECT_EQ(sunum.toastlar, QStringList{g.girisYapildi()});
    // The value 99 stored before the sign-in has become 0, which shows that signing in rewrote
    // this setting.
    EXPECT_EQ(GenelAyar::inst().ayarServis().getAyarInt(8, -1, -1), 0);
}

// Fields 3 and 4 are the password and its repetition. Each eye is pressed once, the repetition's
// to reveal and the password's to hide, so both directions of the link are covered.
TEST_F(KullaniciEkranlariTest, EyeButtonOnlyShowsOrHidesThePassword)
{
    auto* e = ac<KullaniciHesapOlusturEkran>();
    FormAlani* sifre = e->alanlar()[3];
    FormAlani* tekrar = e->alanlar()[4];
    yaz(sifre, QStringLiteral("abc"));
    EXPECT_EQ(sifre->alan()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(tekrar->alan()->echoMode(), QLineEdit::Password);
    ASSERT_NE(tekrar->gozDugmesi(), nullptr);
    tekrar->gozDugmesi()->trigger();
    // Both fields change together, whichever eye is pressed.
    EXPECT_EQ(sifre->alan()->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(tekrar->alan()->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(sifre->alan()->text(), QStringLiteral("abc"));
    sifre->gozDugmesi()->trigger();
    EXPECT_EQ(tekrar->alan()->echoMode(), QLineEdit::Password);
    // A field that is not a password has no eye action, so callers must expect a null pointer
    // here.
    EXPECT_EQ(e->alanlar()[0]->gozDugmesi(), nullptr);
}

TEST_F(KullaniciEkranlariTest, AccountCreationFieldRules)
{
    const DilGenel& g = DilGenel::inst();
    // One row of the table: the index of the field, the text typed into it and the message
    // expected, where an empty text means that the field is accepted.
    struct Durum
    {
        int alan;
        QString metin;
        QString beklenen;
    };
    const QString e51 = QString(42, u'a') + QStringLiteral("@okul.org");   // 51 characters, a valid form
    // The limits are inclusive: 40 characters pass and 41 fail in field 0. For the address, 42
    // letters plus the 9 of the domain part make 51, which fails, and mid(1) drops one letter to
    // reach 50, which passes. Field 1 may stay empty.
    const QList<Durum> durumlar{
        {0, QString(40, u'x'), QString()},
        {0, QString(41, u'x'), g.enFazlaAdetKarakterOlabilir(40)},
        {0, QString(), g.bosBirakmayiniz()},
        {1, QString(), QString()},
        {2, e51, g.enFazlaAdetKarakterOlabilir(50)},
        {2, e51.mid(1), QString()},
        {2, QStringLiteral("kelime"), g.emailAdresiGecerliDegil()},
    };
    auto* e = ac<KullaniciHesapOlusturEkran>();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.metin.toStdString());
        yaz(e->alanlar()[d.alan], d.metin);
        // Validation is called directly, so the result does not depend on the field losing focus
        // or the form being sent.
        e->alanlar()[d.alan]->dogrula();
        EXPECT_EQ(mesaj(e->alanlar()[d.alan]), d.beklenen);
    }
    // Texts that differ only in a trailing blank are different; nothing is sent.
    yaz(e->alanlar()[0], QStringLiteral("Ali Veli"));
    yaz(e->alanlar()[1], QString());
    yaz(e->alanlar()[2], QStringLiteral("ali@okul.org"));
    yaz(e->alanlar()[3], QStringLiteral("sifre"));
    yaz(e->alanlar()[4], QStringLiteral("sifre "));
    sunum.toastlar.clear();
    bas(e, "anaDugme");
    olaylariIsle();
    EXPECT_EQ(sunum.toastlar, QStringList{g.sifrelerAyniDegil()});
    EXPECT_TRUE(sunucu.istekler.isEmpty());

    // Code 11: the dialog, and the screen stays with its texts.
    islem([](const QJsonObject&) { return json(R"({"m":11,"d":"{}"})"); });
    // The repetition now matches, so the form gets past the local check and the server's answer
    // decides the outcome.
    yaz(e->alanlar()[4], QStringLiteral("sifre"));
    EXPECT_FALSE(bekle(e->controller()->olustur()));
    EXPECT_EQ(sunum.mesajlar, QStringList{g.emailZatenMevcutBuHesaplaOturumAcabilirsiniz()});
    // A refused creation must not close the screen, otherwise the user would have to type
    // everything again.
    EXPECT_EQ(gezgin->ust(), e);
    EXPECT_EQ(e->alanlar()[0]->alan()->text(), QStringLiteral("Ali Veli"));
    // An empty phone goes out as an empty text.
    EXPECT_EQ(sonD(), QStringLiteral(R"({"a":"","b":"ali@okul.org","c":"sifre","d":"Ali Veli","e":"","f":0})"));

    // Success closes the screen; the account is signed in.
    islem([](const QJsonObject&) { return json(R"({"m":1,"d":"{\"a\":\"T\",\"b\":12}"})"); });
    EXPECT_TRUE(bekle(e->controller()->olustur()));
    olaylariIsle();
    // The pointer is just compared, not dereferenced, because the screen may already have been
    // destroyed after closing.
    EXPECT_NE(gezgin->ust(), e);
    EXPECT_TRUE(KullaniciServis::inst().getKullaniciData().isGecerli());
}

// Unlike account creation, this form accepts an empty phone and a malformed address; length is
// what it objects to here.
TEST_F(KullaniciEkranlariTest, ProfileOpensWithTheAccountAndChecksLengthsOnly)
{
    const DilGenel& g = DilGenel::inst();
    girisli();
    auto* e = ac<KullaniciGuncelleEkran>();
    EXPECT_EQ(e->alanlar()[0]->alan()->text(), QStringLiteral("Ayşe Öz"));
    EXPECT_EQ(e->alanlar()[1]->alan()->text(), QStringLiteral("0555"));
    EXPECT_EQ(e->alanlar()[2]->alan()->text(), QStringLiteral("ayse@okul.org"));

    // Eleven digits against a limit of 10. The message appears when birak takes the focus away,
    // while clearing the text below removes it at once, without leaving the field.
    yaz(e->alanlar()[1], QStringLiteral("05551234567"));
    EXPECT_EQ(mesaj(e->alanlar()[1]), QString()) << "nothing is said while typing";
    birak(e->alanlar()[1]);
    EXPECT_EQ(mesaj(e->alanlar()[1]), g.enFazlaAdetKarakterOlabilir(10));
    yaz(e->alanlar()[1], QString());
    EXPECT_EQ(mesaj(e->alanlar()[1]), QString());
    yaz(e->alanlar()[2], QStringLiteral("kelime"));
    birak(e->alanlar()[2]);
    EXPECT_EQ(mesaj(e->alanlar()[2]), QString());

    islem([](const QJsonObject&) { return json(R"({"m":1})"); });
    EXPECT_TRUE(bekle(e->controller()->guncelle()));
    EXPECT_EQ(sunum.toastlar.last(), g.itemGuncellendi(g.itemBilgileri(g.kullanici())));
    // A successful update leaves the screen open and no longer busy, whereas account creation and
    // password change close theirs on success.
    EXPECT_EQ(gezgin->ust(), e);
    EXPECT_FALSE(e->controller()->mesgul.sessizDeger());
    EXPECT_EQ(KullaniciServis::inst().getKullaniciData().d, QStringLiteral("kelime"));

    // With no account stored the fields are empty.
    KullaniciServis::inst().sifirla();
    // The stored box is emptied along with the service, so neither can supply the old account to
    // the screen opened next.
    GenelKutuServis::inst().kullanici.temizle();
    auto* bos = ac<KullaniciGuncelleEkran>();
    EXPECT_TRUE(bos->alanlar()[0]->alan()->text().isEmpty());
}

// Offline, the sign-in form filled in and sent through its own button says
// that the service cannot be reached, not that the action failed.
TEST_F(KullaniciEkranlariTest, SignInOfflineNamesTheUnreachableService)
{
    const DilGenel& g = DilGenel::inst();
    // Points the service at a local port where no server is expected, so the connection fails
    // without needing an outside network. The setting is written before the connection point is
    // reset, so the sign-in uses it.
    Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), QStringLiteral("http://127.0.0.1:1"));
    HalvorenServis::inst().baglantiNoktasiniSifirla();
    auto* e = ac<KullaniciGirisEkran>();
    yaz(e->alanlar()[0], QStringLiteral("ogretmen@okul.org"));
    yaz(e->alanlar()[1], QStringLiteral("gizli"));
    sunum.toastlar.clear();
    bas(e, "anaDugme");
    // The end of the attempt is recognised by the busy flag dropping. This works because the click
    // has already raised the flag before the wait begins.
    ASSERT_TRUE(QTest::qWaitFor([e] { return !e->controller()->mesgul.sessizDeger(); }, 5000));
    olaylariIsle();
    EXPECT_EQ(sunum.toastlar, QStringList{g.servisUlasilamiyor()});
    EXPECT_EQ(gezgin->ust(), e) << "the form stays for another try";
    EXPECT_FALSE(KullaniciServis::inst().getKullaniciData().isGecerli());
    HalvorenServis::inst().baglantiNoktasiniSifirla();
}

// The untouched form has several things missing, yet the first press names just the address, which
// shows that it is checked first.
TEST_F(KullaniciEkranlariTest, ResetScreenChecksInOrderAndOpensSignIn)
{
    const DilGenel& g = DilGenel::inst();
    auto* e = ac<KullaniciSifremiUnuttumEkran>();
    auto* c = e->controller();
    bas(e, "anaDugme");
    EXPECT_EQ(sunum.toastlar, QStringList{g.itemGecersiz(g.email())});
    EXPECT_EQ(mesaj(e->alanlar()[0]), QString());   // the form is not checked

    struct Durum
    {
        QString email, kod, sifre, tekrar, uyari;
    };
    // Each row has a single fault, so the warning can be tied to one check. In the third row the
    // two passwords are equal but empty, so equality alone is not enough; in the last they differ
    // by a trailing blank.
    const QList<Durum> durumlar{
        {"kelime", "1", "s", "s", g.itemGecersiz(g.email())},
        {"a@b.org", "", "s", "s", g.itemGecersiz(g.sifirlamaKodu())},
        {"a@b.org", "1", "", "", g.itemGecersiz(g.sifre())},
        {"a@b.org", "1", "s", "s ", g.sifrelerAyniDegil()},
    };
    for (const Durum& d : durumlar) {
        // The values are set on the controller rather than typed, so the rows test its own checks
        // independently of the form's.
        c->email.set(d.email);
        c->kod.set(d.kod);
        c->sifre.set(d.sifre);
        c->sifreTekrar.set(d.tekrar);
        sunum.toastlar.clear();
        EXPECT_FALSE(bekle(c->sifreSifirla()));
        EXPECT_EQ(sunum.toastlar, QStringList{d.uyari});
    }
    // A code request for a malformed address sends nothing.
    c->email.set(QStringLiteral("kelime"));
    bas(e, "kodGonder");
    olaylariIsle();
    EXPECT_TRUE(sunucu.istekler.isEmpty());

    // A code of blanks passes and goes out trimmed; success opens an empty sign-in screen.
    islem([](const QJsonObject&) { return json(R"({"m":1})"); });
    c->email.set(QStringLiteral("a@b.org"));
    c->kod.set(QStringLiteral("   "));
    c->sifre.set(QStringLiteral("yeni"));
    c->sifreTekrar.set(QStringLiteral("yeni"));
    sunum.toastlar.clear();
    EXPECT_TRUE(bekle(c->sifreSifirla()));
    EXPECT_EQ(sonD(), QStringLiteral(R"({"a":"a@b.org","b":"","c":"yeni"})"));
    olaylariIsle();
    // The cast yields null if another kind of screen is on top, so the ASSERT below guards the
    // later use of giris.
    auto* giris = qobject_cast<KullaniciGirisEkran*>(gezgin->ust());
    ASSERT_NE(giris, nullptr);
    EXPECT_TRUE(giris->alanlar()[0]->alan()->text().isEmpty());
    // Base page plus sign-in screen make 2. A depth of 3 would mean that the reset screen was
    // still lying underneath.
    EXPECT_EQ(gezgin->derinlik(), 2);
    EXPECT_EQ(sunum.toastlar, QStringList{g.itemGuncellendi(g.sifre())});
}

// There is one first question plus ten countdown dialogs, eleven in all. The first half declines
// at the very last one, the second half goes through with the deletion.
TEST_F(KullaniciEkranlariTest, DeletingTheAccountNeedsElevenConfirmations)
{
    const DilGenel& g = DilGenel::inst();
    girisli();
    auto* e = ac<KullaniciAyarEkran>();
    EXPECT_EQ(e->controller()->email.sessizDeger(), QStringLiteral("ayse@okul.org"));
    auto* adres = e->silGirdisi()->findChild<QLabel*>(QStringLiteral("altYazi"));
    ASSERT_NE(adres, nullptr);
    EXPECT_EQ(adres->text(), QStringLiteral("ayse@okul.org"));

    // Declining at the eleventh dialog still cancels.
    for (int i = 0; i < 10; ++i)
        sunum.cevaplar.enqueue(true);
    sunum.cevaplar.enqueue(false);
    EXPECT_FALSE(bekle(e->controller()->hesabimiSil()));
    EXPECT_EQ(sunum.dialoglar.size(), 11);
    // The extra dialogs count down from 10 to 1.
    EXPECT_EQ(sunum.mesajlar[0], g.hesabimiSilAciklama());
    // Dialog k shows 11 - k: the first extra one shows 10 and the tenth shows 1.
    for (int k = 1; k <= 10; ++k) {
        EXPECT_TRUE(sunum.mesajlar[k].startsWith(g.hesabimiSilAciklama() + QStringLiteral("\n\n")));
        EXPECT_TRUE(sunum.mesajlar[k].contains(QString::number(11 - k))) << sunum.mesajlar[k].toStdString();
    }
    // The loop's search for 1 in the last message would also match a 10, so this check rules that
    // number out.
    EXPECT_FALSE(sunum.mesajlar[10].contains(QStringLiteral("10")));
    EXPECT_EQ(sunum.toastlar, QStringList{g.iptalEdildi()});
    olaylariIsle();
    EXPECT_TRUE(sunucu.istekler.isEmpty());

    // Confirmed and deleted: the warning, signed out, the app starts over.
    islem([](const QJsonObject& t) {
        // Deletion is followed by a sign-out, so more than one kind of request arrives. Those
        // whose s is 4 get a bare success, the rest a success with an empty object in d.
        return json(t.value(QStringLiteral("s")).toInt() == 4 ? R"({"m":1})" : R"({"m":1,"d":"{}"})");
    });
    sunum.toastlar.clear();
    const int once = yenidenBaslatma;
    // No answers are queued this time. The eleven from the first run have been used, and a dialog
    // without a queued answer counts as yes.
    EXPECT_TRUE(bekle(e->controller()->hesabimiSil()));
    EXPECT_EQ(sunum.toastlar.first(), g.itemSilindi(g.hesap()));
    // Comparing with once + 1 rather than "greater than" also catches a restart triggered twice.
    EXPECT_EQ(yenidenBaslatma, once + 1);
    EXPECT_FALSE(KullaniciServis::inst().getKullaniciData().isGecerli());
    EXPECT_FALSE(KullaniciSolMenuWidget::olustur().girisli);
}

TEST_F(KullaniciEkranlariTest, SideMenuAccountBlockInBothStates)
{
    const DilGenel& g = DilGenel::inst();
    // Reduces a menu block to its entry texts, so entries and their order can be compared in one
    // step.
    auto metinler = [](const KullaniciSolMenuWidget::Blok& b) {
        QStringList l;
        for (const auto& girdi : b.girdiler)
            l << girdi.yazi;
        return l;
    };
    KullaniciSolMenuWidget::Blok b = KullaniciSolMenuWidget::olustur();
    EXPECT_FALSE(b.girisli);
    EXPECT_EQ(b.baslik, StringExtension::kelimelerinIlkHarfiniBuyut(g.itemBilgileri(g.hesap())));
    EXPECT_EQ(metinler(b), (QStringList{g.girisYap(), g.hesapOlustur()}));
    // Runs the first entry's action as a tap would; the sign-in screen is expected on top without
    // events being processed in between.
    b.girdiler[0].eylem({});
    EXPECT_NE(qobject_cast<KullaniciGirisEkran*>(gezgin->ust()), nullptr);

    // A token and an address without a user id is not signed in.
    KullaniciData yarim;
    yarim.b = QStringLiteral("T");
    yarim.d = QStringLiteral("x@y.org");
    KullaniciServis::inst().setKullaniciData(yarim);
    EXPECT_FALSE(KullaniciSolMenuWidget::olustur().girisli);

    // The half-filled account is removed from both the service and its box before a complete one
    // with an empty name is stored.
    KullaniciServis::inst().sifirla();
    GenelKutuServis::inst().kullanici.temizle();
    girisli(QString());
    b = KullaniciSolMenuWidget::olustur();
    EXPECT_TRUE(b.girisli);
    EXPECT_EQ(b.baslik, QString());   // an empty name gives an empty header
    EXPECT_EQ(metinler(b), (QStringList{StringExtension::kelimelerinIlkHarfiniBuyut(g.itemBilgileri(g.kullanici())),
                                        g.itemGuncelle(g.sifre()), g.itemAyarlari(g.kullanici()), g.cikisYap()}));

    // Sign-out answered no: nothing happens, the menu stays.
    int kapandi = 0;
    sunum.cevaplar.enqueue(false);
    // The callback stands for closing the menu. It captures kapandi by reference, which is fine
    // because bekle waits for the result while the variable is alive.
    EXPECT_FALSE(bekle(KullaniciSolMenuWidget::cikisYap([&] { ++kapandi; })));
    EXPECT_EQ(kapandi, 0);
    EXPECT_TRUE(KullaniciServis::inst().getKullaniciData().isGecerli());
    EXPECT_EQ(sunum.mesajlar.last(), g.cikisYapmakIstediginizdenEminMisiniz());

    // Yes: the menu closes, the user is signed out and the app starts over.
    islem([](const QJsonObject&) { return json(R"({"m":1,"d":"{}"})"); });
    const int once = yenidenBaslatma;
    sunum.toastlar.clear();
    // No answer is queued, so the question counts as confirmed.
    EXPECT_TRUE(bekle(KullaniciSolMenuWidget::cikisYap([&] { ++kapandi; })));
    EXPECT_EQ(kapandi, 1);
    EXPECT_EQ(yenidenBaslatma, once + 1);
    EXPECT_EQ(sunum.toastlar, QStringList{g.cikisYapildi()});
    EXPECT_FALSE(KullaniciSolMenuWidget::olustur().girisli);
}

TEST_F(KullaniciEkranlariTest, SignInPromptOpensTheScreenAndWaitsForIt)
{
    sunum.cevaplar.enqueue(false);
    // A refusal finishes the future at once, without events being processed, so a caller is not
    // left waiting.
    EXPECT_TRUE(KullaniciGirisController::oturumAcmakIstermisiniz().isFinished());
    const DilGenel& g = DilGenel::inst();
    EXPECT_EQ(sunum.mesajlar.last(), g.oturumAcmanizGerekiyor() + QStringLiteral(". ") + g.simdiOturumAcmakIstermisiniz());

    // With the queue empty the question is taken as yes. The future then stays open for as long as
    // the sign-in screen is on the stack.
    auto bitti = KullaniciGirisController::oturumAcmakIstermisiniz();
    olaylariIsle();
    EXPECT_FALSE(bitti.isFinished());
    ASSERT_NE(qobject_cast<KullaniciGirisEkran*>(gezgin->ust()), nullptr);
    // Closing the screen ends the wait even though nobody signed in, so a caller must check the
    // account itself rather than take a finished future as a sign-in.
    gezgin->pop();
    olaylariIsle();
    EXPECT_TRUE(bitti.isFinished());
}

// The trailing blank typed into the second field must count as a difference; the mismatch is
// caught locally and no request leaves.
TEST_F(KullaniciEkranlariTest, PasswordChangeComparesAsTypedAndClosesOnSuccess)
{
    const DilGenel& g = DilGenel::inst();
    girisli();
    auto* e = ac<KullaniciSifreGuncelleEkran>();
    yaz(e->alanlar()[0], QStringLiteral("yeni"));
    yaz(e->alanlar()[1], QStringLiteral("yeni "));
    bas(e, "anaDugme");
    olaylariIsle();
    EXPECT_EQ(sunum.toastlar, QStringList{g.sifrelerAyniDegil()});
    EXPECT_TRUE(sunucu.istekler.isEmpty());

    islem([](const QJsonObject&) { return json(R"({"m":1,"d":"{\"a\":\"OTURUM-2\"}"})"); });
    yaz(e->alanlar()[1], QStringLiteral("yeni"));
    sunum.toastlar.clear();
    EXPECT_TRUE(bekle(e->controller()->guncelle()));
    olaylariIsle();
    EXPECT_NE(gezgin->ust(), e);
    EXPECT_EQ(sunum.toastlar, QStringList{g.itemGuncellendi(g.sifre())});
    // The OTURUM-1 stored by girisli is replaced by the value from the reply, so the session data
    // follows the password change.
    EXPECT_EQ(KullaniciServis::inst().getKullaniciData().b, QStringLiteral("OTURUM-2"));
}

TEST_F(KullaniciEkranlariTest, SignInMenuSignsOutAndStays)
{
    const DilGenel& g = DilGenel::inst();
    auto* e = ac<KullaniciGirisEkran>();
    ASSERT_NE(e->cikisEylemi(), nullptr);
    EXPECT_EQ(e->cikisEylemi()->text(), g.cikisYap());
    // Nobody signed in: the stores are still cleared and the toast shows.
    GenelKutuServis::inst().silinen.ekle(std::make_shared<Silinen>(1, QStringLiteral("c"), 5));
    // The action returns before the sign-out is complete, so the toast is awaited before the
    // stores are checked. The record added above makes the empty box a real result.
    e->cikisEylemi()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sunum.toastlar.isEmpty(); }, 10000));
    EXPECT_EQ(sunum.toastlar, QStringList{g.cikisYapildi()});
    EXPECT_TRUE(GenelKutuServis::inst().silinen.isBos());
    EXPECT_EQ(gezgin->ust(), e);
}

// The device box cannot be read, so the device check a sign-out starts with
// fails: from the menu and from the sign-in screen's menu the failure is told
// in the user's words, the box's own text goes to the log, and the user is
// still signed in, as the menu then shows.
TEST_F(KullaniciEkranlariTest, SignOutThatFailsIsToldAndLeavesTheUserSignedIn)
{
    const DilGenel& g = DilGenel::inst();
    // If the text were undefined, the toast comparison below could pass with the same placeholder
    // on both sides, so that is excluded first.
    ASSERT_NE(g.cikisYapilamadi(), DilBase::tanimsiz());
    for (const bool menu : {true, false}) {
        SCOPED_TRACE(menu ? "menu" : "sign-in screen");
        const QString yer = menu ? QStringLiteral("KullaniciSolMenuWidget->cikisYap") : QStringLiteral("KullaniciGirisController->cikisYap");
        girisli();
        // The box is closed after the account has been stored, so signing in works and just the
        // later device check fails.
        GenelKutuServis::inst().cihaz.kutu().kapat();
        GenelKutuServis::inst().log.temizle();
        sunum.toastlar.clear();
        int kapandi = 0;
        const int once = yenidenBaslatma;
        // Starts as true, the opposite of the expected result, so the final check cannot pass on
        // the initial value.
        bool cikti = true;
        if (menu) {
            sunum.cevaplar.enqueue(true);
            cikti = bekle(KullaniciSolMenuWidget::cikisYap([&] { ++kapandi; }));
            // The menu closes once even though the sign-out fails, so closing it is no sign of
            // success.
            EXPECT_EQ(kapandi, 1);
        } else {
            auto* e = ac<KullaniciGirisEkran>();
            cikti = bekle(e->controller()->cikisYap());
        }
        olaylariIsle();
        EXPECT_FALSE(cikti);
        EXPECT_EQ(sunum.toastlar, QStringList{g.cikisYapilamadi() + QLatin1Char('\n') + g.islemBeklenmedikHatayaTakildi()});
        // The box layer's own text is in the log, at the sign-out's place.
        QStringList loglar;
        for (const auto& k : GenelKutuServis::inst().log.degerler())
            if (k->konum == yer)
                loglar << k->mesaj;
        // The log was cleared at the start of the pass, so exactly one entry at this place must
        // come from this failed sign-out.
        EXPECT_EQ(loglar.size(), 1);
        EXPECT_EQ(yenidenBaslatma, once);
        EXPECT_TRUE(KullaniciServis::inst().getKullaniciData().isGecerli());
        EXPECT_TRUE(KullaniciSolMenuWidget::olustur().girisli);
        // Closing and initialising all boxes reopens the device box; without this, the second pass
        // and later tests would meet it closed.
        GenelKutuServis::inst().kapat();
        GenelKutuServis::inst().init();
    }
}

// The account is deleted, but the sign-out that follows cannot read the
// device box: after the deletion's notice the failed sign-out is told, and
// the program does not start over as if it had signed out.
TEST_F(KullaniciEkranlariTest, AccountDeletedButSignOutFailingIsTold)
{
    const DilGenel& g = DilGenel::inst();
    ASSERT_NE(g.cikisYapilamadi(), DilBase::tanimsiz());
    girisli();
    auto* e = ac<KullaniciAyarEkran>();
    // Eleven yes answers, one for each dialog of the deletion, so the flow reaches the sign-out
    // that is meant to fail.
    for (int i = 0; i < 11; ++i)
        sunum.cevaplar.enqueue(true);
    islem([](const QJsonObject& t) {
        return json(t.value(QStringLiteral("s")).toInt() == 4 ? R"({"m":1})" : R"({"m":1,"d":"{}"})");
    });
    GenelKutuServis::inst().cihaz.kutu().kapat();
    sunum.toastlar.clear();
    const int once = yenidenBaslatma;
    // The result is false although the deletion itself went through, because it reflects the
    // sign-out as well.
    EXPECT_FALSE(bekle(e->controller()->hesabimiSil()));
    olaylariIsle();
    // The order is part of the check: the notice of the deletion comes first, then the failure
    // with its reason on a second line.
    EXPECT_EQ(sunum.toastlar, (QStringList{g.itemSilindi(g.hesap()),
                                           g.cikisYapilamadi() + QLatin1Char('\n') + g.islemBeklenmedikHatayaTakildi()}));
    EXPECT_EQ(yenidenBaslatma, once);
    GenelKutuServis::inst().kapat();
    GenelKutuServis::inst().init();
}
