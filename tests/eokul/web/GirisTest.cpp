/*
 * Drives GirisController and BilgisayardanController through whole sign-ins against the local
 * servers and checks what was sent, stored and shown. GirisOrtam starts with a captcha already
 * fetched and the form filled, so the captcha is request 0, the sign-in request 1 and the MEB key
 * request 2. Tests replace a route to change a reply, queue dialog answers beforehand and run the
 * action with calistir. Two outcomes of a failure are kept apart: DurumType::hata when the captcha
 * or the main page cannot be had, and DurumType::bitti with a message or toast when the form stays
 * for another try.
 */
#include "EokulTestOrtam.h"

#include "eokul/web/BilgisayardanController.h"
#include "eokul/web/GirisController.h"

#include "support/AyarTestOrtam.h"

#include "foundation/log/LogHelper.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Eight signature bytes and the five letters of "resim" make the length 13. The tests compare
// these bytes and do not decode them as a picture.
const QByteArray png = QByteArray("\x89PNG\r\n\x1a\nresim", 13);

SahteHttpSunucu::Yanit captcha(QList<std::pair<QByteArray, QByteArray>> basliklar)
{
    SahteHttpSunucu::Yanit y{200, "{\"d\":\"data:image/png;base64," + png.toBase64() + "\"}", "application/json; charset=utf-8"};
    // A list of pairs and not a map, because a reply may carry Set-Cookie twice.
    y.basliklar = std::move(basliklar);
    return y;
}

QByteArray cevap(const QByteArray& uyeler)
{
    // The caller supplies success, error, message, errorcode and mebanahtar, so a test can leave
    // one out or give it another type.
    return "{\"d\":[{\"redirect\":false,\"exitapp\":false,\"url\":null,\"output\":null,\"filename\":null,"
           "\"uploadPath\":null," + uyeler + "}]}";
}

// These two replies differ in mebanahtar alone: the first leads straight to the main page, the
// second to the question for the MEB key.
const QByteArray basarili = cevap("\"success\":true,\"error\":false,\"message\":null,\"errorcode\":0,\"mebanahtar\":false");
const QByteArray mebIster = cevap("\"success\":true,\"error\":false,\"message\":null,\"errorcode\":0,\"mebanahtar\":true");

int sayi(const SahteHttpSunucu& s, const QByteArray& yol)
{
    int n = 0;
    // Compares the path and not the method, so a GET and a POST to one path would be counted
    // together.
    for (const auto& i : s.istekler)
        n += i.yol == yol;
    return n;
}

// The base is built first and destroyed last, so the servers and the store are there for as long
// as the controller lives.
struct GirisOrtam : EokulTestOrtam
{
    KayitliSunucu sunucu;
    GirisController c;

    GirisOrtam()
    {
        eokul.yol("POST", "/logineOkul.aspx/generateCaptcha",
                  captcha({{"Set-Cookie", "ASP.NET_SessionId=s1; path=/; HttpOnly"}, {"Set-Cookie", "ikinci=2"}}));
        eokul.yol("GET", "/Main.aspx", html("<div id=mdlIOO></div>"));
        // This fetch is included in later counts: a test that expects 2 calls of generateCaptcha
        // means this one and one more.
        calistir(c.girisGuvenlikResminiAl());
        c.setGuvenlikKodu(QStringLiteral("k1"));
        c.setKullaniciAd(QStringLiteral("kullanici"));
        c.setSifre(QStringLiteral("sifre"));
    }
};

} // namespace

TEST(GirisTest, CaptchaKeepsOnlyTheFirstCookie)
{
    GirisOrtam o;
    // The attributes after the first semicolon and the whole second cookie are dropped.
    EXPECT_EQ(o.oturum(), "ASP.NET_SessionId=s1");
    EXPECT_EQ(o.c.form.sessizDeger().guvenlikResmi, std::optional<QByteArray>(png));
    EXPECT_EQ(o.c.durum.sessizDeger(), DurumType::bitti);

    o.eokul.yol("POST", "/logineOkul.aspx/generateCaptcha", captcha({}));
    calistir(o.c.girisGuvenlikResminiAl());
    // A reply without a cookie empties the stored session; the earlier s1 must not live on beside
    // a new picture.
    EXPECT_EQ(o.oturum(), "");
}

TEST(GirisTest, CaptchaFailuresShowCodeThree)
{
    // 203 is a success code in HTTP, yet it has to fail here just as 500 does.
    for (int durum : {203, 500}) {
        EokulTestOrtam o;
        GirisController c;
        o.eokul.yol("POST", "/logineOkul.aspx/generateCaptcha", SahteHttpSunucu::Yanit{durum, "{}", "application/json"});
        calistir(c.girisGuvenlikResminiAl());
        EXPECT_EQ(c.durum.sessizDeger(), DurumType::hata);
        EXPECT_TRUE(c.hataMesaji.sessizDeger().endsWith(QStringLiteral("Hata Kodu : 3")));
        EXPECT_FALSE(c.form.sessizDeger().guvenlikResmi.has_value());
    }
}

namespace {

// e-Okul out of reach, as the sign-in meets it: the message is Turkish with
// a Turkish reason; the network layer's English text is in the log only.
class GirisUlasimTest : public AyarTestOrtam
{
protected:
    // One way of being unreachable: boz breaks a working environment, and mesaj is the exact text
    // the user must then see.
    struct Durum
    {
        const char* ad;
        std::function<void(EokulTestOrtam&)> boz;
        QString mesaj;
    };
    static QList<Durum> durumlar()
    {
        const QString baglanti = QStringLiteral("E-Okul'a ulaşılamadı (bağlantı kurulamadı)");
        return {
            {"refused", [](EokulTestOrtam& o) { o.eokul.kapat(); }, baglanti},
            {"hangs up without an answer",
             [](EokulTestOrtam& o) {
                 SahteHttpSunucu::Yanit y;
                 // Drops the connection instead of writing a reply. Both routes get it because one
                 // test meets the failure at the captcha and the other at the sign-in.
                 y.akis = [](QTcpSocket* s) { s->abort(); };
                 o.eokul.yol("POST", "/logineOkul.aspx/generateCaptcha", y);
                 o.eokul.yol("POST", "/logineOkul.aspx/EokulGiris", y);
             },
             baglanti},
            {"no address", [](EokulTestOrtam&) { Yapilandirma::inst().ayarla(QStringLiteral("eokul.adres"), QString()); },
             QStringLiteral("E-Okul'a ulaşılamadı (adres ayarlanmamış)")},
            {"host without an address",
             [](EokulTestOrtam&) {
                 // Names under .invalid are reserved and do not resolve, so the failure comes from
                 // the host lookup and not from a refused connection.
                 Yapilandirma::inst().ayarla(QStringLiteral("eokul.adres"), QStringLiteral("http://eokul.invalid"));
             },
             baglanti},
        };
    }
    static QString log() { return QString::fromUtf8(LogHelper::inst().getLoglarMetni()); }
    // No word of the network layer's own texts.
    static void turkceMi(const QString& mesaj)
    {
        // The match ignores case and looks inside words. The Turkish "adres" still passes, since
        // "address" has a double d.
        for (const char* ingilizce : {"address", "refused", "Connection", "closed", "not found", "Host", "Protocol", "HTTP"})
            EXPECT_FALSE(mesaj.contains(QLatin1String(ingilizce), Qt::CaseInsensitive)) << mesaj.toStdString();
    }
};

} // namespace

TEST_F(GirisUlasimTest, TheFirstCaptchaSaysWhyInTurkish)
{
    for (const Durum& d : durumlar()) {
        SCOPED_TRACE(d.ad);
        EokulTestOrtam o;
        // Comes after the environment is built, because its constructor sets the address that some
        // cases overwrite.
        d.boz(o);
        GirisController c;
        calistir(c.girisGuvenlikResminiAl());
        EXPECT_EQ(c.hataMesaji.sessizDeger(), d.mesaj);
        turkceMi(c.hataMesaji.sessizDeger());
        EXPECT_EQ(c.durum.sessizDeger(), DurumType::hata);
        EXPECT_FALSE(c.form.sessizDeger().guvenlikResmi.has_value());
    }
    const QString l = log();
    // Four cases, each logged once under the method's name. The English reason that the screen
    // must not show has to be found here.
    EXPECT_EQ(l.count(QStringLiteral("GirisController->girisGuvenlikResminiAl")), 4) << l.toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("Connection refused"))) << l.toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("eokul.invalid"))) << l.toStdString();
}

TEST_F(GirisUlasimTest, TheSignInSaysWhyInTurkishAndKeepsTheForm)
{
    for (const Durum& d : durumlar()) {
        SCOPED_TRACE(d.ad);
        GirisOrtam o;
        // The captcha was fetched while the server still answered, so it is the sign-in request
        // that fails.
        d.boz(o);
        calistir(o.c.girisYap());
        EXPECT_EQ(o.c.hataMesaji.sessizDeger(), d.mesaj);
        turkceMi(o.c.hataMesaji.sessizDeger());
        // Unlike a failed first captcha, which ends in hata, a failed sign-in leaves the form on
        // screen with what was typed.
        EXPECT_EQ(o.c.durum.sessizDeger(), DurumType::bitti);
        EXPECT_EQ(o.c.form.sessizDeger().kullaniciAd, "kullanici");
        EXPECT_EQ(o.c.form.sessizDeger().guvenlikKodu, "k1");
        // The reason is shown through hataMesaji; a toast as well would tell the user twice.
        EXPECT_TRUE(o.sunucu.toastlar.isEmpty());
    }
    const QString l = log();
    EXPECT_EQ(l.count(QStringLiteral("GirisController->girisYap")), 4) << l.toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("Connection refused"))) << l.toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("eokul.invalid"))) << l.toStdString();
}

// A captcha reply of another shape, met again inside the sign-in, says so
// in Turkish too.
TEST_F(GirisUlasimTest, AnUnreadableCaptchaIsNamedInTurkish)
{
    GirisOrtam o;
    // Here d is a number where the picture's text belongs. The refused sign-in below asks for a
    // new captcha and so runs into this reply.
    o.eokul.yol("POST", "/logineOkul.aspx/generateCaptcha", SahteHttpSunucu::Yanit{200, "{\"d\":5}", "application/json"});
    o.eokul.yol("POST", "/logineOkul.aspx/EokulGiris",
                SahteHttpSunucu::Yanit{200, cevap("\"success\":false,\"error\":true,\"errorcode\":5,\"mebanahtar\":false"),
                                       "application/json"});
    calistir(o.c.girisYap());
    EXPECT_EQ(o.c.hataMesaji.sessizDeger(), QStringLiteral("İşlem gerçekleştirilemedi"));
    EXPECT_EQ(o.c.durum.sessizDeger(), DurumType::bitti);
    // This method returns a future that is already running, not a Gorev, so it is waited for with
    // bekleBitsin.
    bekleBitsin(o.c.guvenlikResminiYenile());
    EXPECT_EQ(o.c.hataMesaji.sessizDeger(), QStringLiteral("İşlem gerçekleştirilemedi"));
    EXPECT_TRUE(log().contains(QStringLiteral("The security image could not be read")));
}

TEST(GirisTest, SignInWithoutMebKeyGoesToTheMainPage)
{
    GirisOrtam o;
    o.eokul.yol("POST", "/logineOkul.aspx/EokulGiris", SahteHttpSunucu::Yanit{200, basarili, "application/json"});
    QSignalSpy kapandi(&o.c, &GirisController::girisYapildi);
    calistir(o.c.girisYap());
    EXPECT_EQ(kapandi.size(), 1);
    // The main page of GirisOrtam holds mdlIOO alone, hence a single school type.
    EXPECT_EQ(o.c.girisBilgileri.okulTypeListe, QList<OkulType>{OkulType::ilkOgretim});
    const auto& post = o.eokul.istekler[1];
    // Keys and Degerler are parallel arrays: the value at each position belongs to the key at the
    // same position, so their order is part of the check.
    EXPECT_EQ(post.govde, R"({"Keys":["gkod","txtKullaniciAd","sifre"],"Degerler":["k1","kullanici","sifre"]})");
    EXPECT_TRUE(post.basliklar.value("content-type").startsWith("application/json"));
    EXPECT_EQ(post.basliklar.value("cookie"), "ASP.NET_SessionId=s1");
    // The last request is the main page; it has to carry the same session as the sign-in.
    EXPECT_EQ(o.eokul.istekler.last().basliklar.value("cookie"), "ASP.NET_SessionId=s1");
}

// The cases cover a refusal with and without a message, a missing errorcode, an errorcode of the
// wrong type, an empty list and a body that is not JSON. An errorcode "0" in quotes is not taken
// for the number 0, even though success is true.
TEST(GirisTest, RefusedOrUnreadableRepliesFetchANewCaptcha)
{
    struct Durum
    {
        const char* ad;
        QByteArray govde;
        QString toast;
    };
    const QList<Durum> durumlar = {
        {"refused, no message", cevap("\"success\":false,\"error\":true,\"errorcode\":5,\"mebanahtar\":false"), QString()},
        {"refused with message", cevap("\"success\":false,\"error\":false,\"message\":\"Kod yanlış\",\"errorcode\":5,\"mebanahtar\":false"),
         QStringLiteral("Kod yanlış")},
        {"no errorcode", cevap("\"success\":true,\"error\":false,\"message\":null,\"mebanahtar\":false"),
         QStringLiteral("İşlem gerçekleştirilemedi")},
        {"errorcode as text", cevap("\"success\":true,\"error\":false,\"errorcode\":\"0\",\"mebanahtar\":false"),
         QStringLiteral("İşlem gerçekleştirilemedi")},
        {"empty list", "{\"d\":[]}", QStringLiteral("İşlem gerçekleştirilemedi")},
        {"html", "<html>", QStringLiteral("İşlem gerçekleştirilemedi")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        GirisOrtam o;
        o.eokul.yol("POST", "/logineOkul.aspx/EokulGiris", SahteHttpSunucu::Yanit{200, d.govde, "application/json"});
        calistir(o.c.girisYap());
        // Exactly one toast each time. A refusal without a message still gives one, with empty
        // text.
        EXPECT_EQ(o.sunucu.toastlar, QStringList{d.toast});
        // One captcha from GirisOrtam and one fetched after the refusal.
        EXPECT_EQ(sayi(o.eokul, "/logineOkul.aspx/generateCaptcha"), 2);
        EXPECT_EQ(sayi(o.eokul, "/Main.aspx"), 0);
        EXPECT_EQ(o.c.durum.sessizDeger(), DurumType::bitti);
        EXPECT_EQ(o.c.form.sessizDeger().kullaniciAd, "kullanici");
        EXPECT_EQ(o.c.form.sessizDeger().guvenlikKodu, "k1");
    }
}

TEST(GirisTest, MebKeyIsPostedAsANumberWithTheRememberFlag)
{
    GirisOrtam o;
    o.eokul.yol("POST", "/logineOkul.aspx/EokulGiris", SahteHttpSunucu::Yanit{200, mebIster, "application/json"});
    o.eokul.yol("POST", "/logineOkul.aspx/MebAnahtar", SahteHttpSunucu::Yanit{200, basarili, "application/json"});
    // The dialog hands over an int, so the leading zero is gone before the controller sees the
    // value; the body below has 123 without quotes.
    o.sunucu.adetCevaplari.enqueue(123);   // typed as "0123"
    o.sunucu.mesajCevaplari.enqueue(true); // "Tekrar Sorma"
    QSignalSpy kapandi(&o.c, &GirisController::girisYapildi);
    calistir(o.c.girisYap());
    EXPECT_EQ(kapandi.size(), 1);
    EXPECT_EQ(o.sunucu.adBasliklari, QStringList{QStringLiteral("Meb Anahtar")});
    // Request 2, after the captcha and the sign-in. The true in the middle is the answer queued
    // for the device dialog.
    EXPECT_EQ(o.eokul.istekler[2].govde, R"({"Keys":["MebAnahtar","benihatirla","User_Name"],"Degerler":[123,true,"kullanici"]})");
    ASSERT_EQ(o.sunucu.dialoglar.size(), 1);
    EXPECT_TRUE(o.sunucu.dialoglar[0].startsWith(QStringLiteral("Cihazı Kaydet: ")));
}

TEST(GirisTest, MebKeyMissingOrRefused)
{
    {
        GirisOrtam o;
        o.eokul.yol("POST", "/logineOkul.aspx/EokulGiris", SahteHttpSunucu::Yanit{200, mebIster, "application/json"});
        // No number is queued, so the dialog counts as cancelled: the key is not posted, but a new
        // captcha is still fetched.
        calistir(o.c.girisYap());
        EXPECT_EQ(o.sunucu.toastlar, QStringList{QStringLiteral("Meb Anahtar girilmedi")});
        EXPECT_EQ(sayi(o.eokul, "/logineOkul.aspx/MebAnahtar"), 0);
        EXPECT_EQ(sayi(o.eokul, "/logineOkul.aspx/generateCaptcha"), 2);
    }
    {
        GirisOrtam o;
        o.eokul.yol("POST", "/logineOkul.aspx/EokulGiris", SahteHttpSunucu::Yanit{200, mebIster, "application/json"});
        o.eokul.yol("POST", "/logineOkul.aspx/MebAnahtar",
                    SahteHttpSunucu::Yanit{200, cevap("\"success\":true,\"error\":true,\"message\":\"Anahtar hatalı\",\"errorcode\":1,\"mebanahtar\":true"), "application/json"});
        o.sunucu.adetCevaplari.enqueue(5);
        calistir(o.c.girisYap());
        // The first dialog asks about saving the device and finds no queued answer; the key is
        // posted all the same, and its refusal brings the second dialog.
        ASSERT_EQ(o.sunucu.dialoglar.size(), 2);
        EXPECT_EQ(o.sunucu.dialoglar[1], QStringLiteral("Uyarı: Anahtar hatalı") + GirisController::mebAnahtarUyarisi);
        EXPECT_EQ(sayi(o.eokul, "/Main.aspx"), 0);
        EXPECT_EQ(sayi(o.eokul, "/logineOkul.aspx/generateCaptcha"), 2);
        EXPECT_EQ(o.c.durum.sessizDeger(), DurumType::bitti);
    }
}

TEST(GirisTest, StatusesAndFailuresOfTheSignIn)
{
    {
        GirisOrtam o;
        o.eokul.yol("POST", "/logineOkul.aspx/EokulGiris", SahteHttpSunucu::Yanit{200, basarili, "application/json"});
        // Replaces the main page GirisOrtam set up. The sign-in itself is accepted, and 204 on the
        // page after it ends in hata with code 4.
        o.eokul.yol("GET", "/Main.aspx", EokulTestOrtam::html("<p>", 204));
        calistir(o.c.girisYap());
        EXPECT_TRUE(o.c.hataMesaji.sessizDeger().endsWith(QStringLiteral("Hata Kodu : 4")));
        EXPECT_EQ(o.c.durum.sessizDeger(), DurumType::hata);
    }
    {
        GirisOrtam o;
        // A bad status on the sign-in request is milder: the form stays, and the message comes
        // without the common error prefix.
        o.eokul.yol("POST", "/logineOkul.aspx/EokulGiris", SahteHttpSunucu::Yanit{500, "x", "text/plain"});
        calistir(o.c.girisYap());
        EXPECT_EQ(o.c.durum.sessizDeger(), DurumType::bitti);
        EXPECT_FALSE(o.c.hataMesaji.sessizDeger().isEmpty());
        EXPECT_FALSE(o.c.hataMesaji.sessizDeger().startsWith(EokulBaseController::hataOnEki));
    }
    {
        GirisOrtam o;
        // An empty password is caught before any request, so the user gets a toast and the server
        // sees no sign-in.
        o.c.setSifre(QString());
        calistir(o.c.girisYap());
        EXPECT_EQ(o.sunucu.toastlar, QStringList{QStringLiteral("Şifre girmediniz")});
        EXPECT_EQ(sayi(o.eokul, "/logineOkul.aspx/EokulGiris"), 0);
    }
}

TEST(BilgisayardanTest, TypedSessionId)
{
    EokulTestOrtam o;
    KayitliSunucu sunucu;
    // The page depends on the cookie: the module marker mdlOOK is there for the id "iyi" alone,
    // and that marker decides whether the session counts as open.
    o.eokul.yol("GET", "/Main.aspx", [](const SahteHttpSunucu::Istek& i) {
        return EokulTestOrtam::html(i.basliklar.value("cookie") == "ASP.NET_SessionId=iyi" ? "<p id=mdlOOK>" : "<p>");
    });
    BilgisayardanController c;
    QSignalSpy acildi(&c, &BilgisayardanController::oturumAcildi);

    // Cancelled, blanks only, or an id that would break the header: nothing is sent.
    sunucu.adCevaplari = QQueue<std::optional<QString>>(QList<std::optional<QString>>{std::nullopt, QStringLiteral("   "), QStringLiteral("a;b"), QStringLiteral("a\nb")});
    // One run for each of the four queued answers; each run takes one from the queue.
    for (int i = 0; i < 4; ++i)
        calistir(c.oturumuManuelKaydet());
    EXPECT_TRUE(o.eokul.istekler.isEmpty());
    EXPECT_FALSE(o.depo.contains(WebOturumDeposu::anahtar));

    sunucu.adCevaplari = QQueue<std::optional<QString>>(QList<std::optional<QString>>{QStringLiteral("kotu")});
    calistir(c.oturumuManuelKaydet());
    EXPECT_EQ(acildi.size(), 0);
    EXPECT_EQ(sunucu.toastlar.last(), QStringLiteral("E-okula oturumu açılamadı"));
    // The id is stored even though the page did not accept it, which is why the next prompt can
    // offer it again.
    EXPECT_EQ(o.oturum(), "ASP.NET_SessionId=kotu");
    EXPECT_FALSE(c.isYukleniyor.sessizDeger());

    sunucu.adCevaplari = QQueue<std::optional<QString>>(QList<std::optional<QString>>{QStringLiteral("  iyi ")});
    calistir(c.oturumuManuelKaydet());
    // The prompt starts with the stored id without its cookie name: "kotu", not
    // "ASP.NET_SessionId=kotu".
    EXPECT_EQ(sunucu.adOnDegerleri.last(), "kotu");
    EXPECT_EQ(sunucu.adBasliklari.last(), "SessionId Değerini Giriniz");
    // The blanks around "  iyi " are trimmed before the id is stored and sent.
    EXPECT_EQ(o.oturum(), "ASP.NET_SessionId=iyi");
    EXPECT_EQ(acildi.size(), 1);

    // No reply at all: the busy overlay goes and the user is told.
    o.eokul.kapat();
    sunucu.adCevaplari = QQueue<std::optional<QString>>(QList<std::optional<QString>>{QStringLiteral("baska")});
    calistir(c.oturumuManuelKaydet());
    EXPECT_FALSE(c.isYukleniyor.sessizDeger());
    EXPECT_EQ(sunucu.toastlar.last(), QStringLiteral("E-okula oturumu açılamadı"));
}

TEST(BilgisayardanTest, TheScannerRouteYieldsNothingHere)
{
    EokulTestOrtam o;
    KayitliSunucu sunucu;
    BilgisayardanController c;
    // Replaces the scanner screen with one that ends at once without a code; the controller must
    // take that as a cancel, with no request and no toast.
    c.qrEkraniAc = [] { return QtFuture::makeReadyFuture(std::optional<QString>()); };
    calistir(c.oturumuQrDanKaydet());
    EXPECT_TRUE(o.eokul.istekler.isEmpty());
    EXPECT_TRUE(sunucu.toastlar.isEmpty());
}
