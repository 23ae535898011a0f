/*
 * Tests the helper behind the E-Okul screen without widgets, against a fake server that records
 * requests and can spoil chosen replies. The usual path is sign-in, which registers the device and
 * then sends the name and password, followed by a fetch that walks classes, courses and students
 * into one school. The tests pin the exact request order and bodies, and what the flags, toasts
 * and partial results look like after success, failure or cancel. The session is shared by helpers
 * for the whole run, so the fixture forgets it around each test. Several tests end by checking
 * that no secret reached the log.
 */
#include "eokul/SahteMobilSunucu.h"
#include "support/AyarTestOrtam.h"
#include "support/SenaryoSunucu.h"

#include "eokul/mobil/MobilIslemHelper.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/log/LogHelper.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Runs the event loop while waiting, since blocking on the future would keep network events in
// this thread from being handled. A failed assertion here leaves just this function, so the
// calling test goes on.
void bekle(const QFuture<void>& f)
{
    QElapsedTimer t;
    t.start();
    while (!f.isFinished() && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(f.isFinished());
}

QJsonArray dersler(std::initializer_list<std::pair<int, const char*>> liste)
{
    QJsonArray a;
    for (const auto& [kod, ad] : liste)
        a.append(QJsonObject{{"DersKodu", kod}, {"DersAdi", QString::fromUtf8(ad)}});
    return a;
}

class MobilIslemHelperTest : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        AyarTestOrtam::SetUp();
        DialogSunucu::kur(&dialoglar);
        MobilIslemHelper::oturumuUnut();
        Yapilandirma& y = Yapilandirma::inst();
        y.ayarla(QString::fromLatin1(MobilIslemHelper::adresAnahtari), sunucu.adres());
        y.ayarla(QString::fromLatin1(MobilIslemHelper::apiKeyAnahtari), QStringLiteral("ANAHTAR"));
        y.ayarla(QString::fromLatin1(MobilIslemHelper::cihazIdAnahtari), QStringLiteral("3f04c7a1d2e6b950-384617205-90531764-18402"));
        // The number after each student's name is the served photo's width, 0 for none; 300 and
        // 100 fall on either side of the thumbnail width. The course with code 0 is expected to be
        // dropped, and 10 / B has no courses, so its students must arrive without one.
        sunucu.subeler = {
            {101, QStringLiteral("9/A Şubesi"), 9, dersler({{5, "Matematik"}, {0, "Rehberlik"}, {7, "Fizik"}}),
             {{12, "Ali", "Can", 300}, {15, "Ayşe", "Yıldız", 100}, {3, "Veli", "Kaya", 0}}},
            {102, QStringLiteral("10 / B"), 10, QJsonArray(), {{40, "Zeynep", "Ak", 0}}},
        };
        // A course without a code is skipped as well.
        QJsonArray d = sunucu.subeler[0].dersler;
        d.append(QJsonObject{{"DersAdi", "Kodsuz"}});
        sunucu.subeler[0].dersler = d;
    }
    void TearDown() override
    {
        MobilIslemHelper::oturumuUnut();
        AyarTestOrtam::TearDown();
    }

    void girisYap(MobilIslemHelper& h)
    {
        // The assertion below returns from this helper alone; the test that called it still
        // continues after a failed sign-in.
        bekle(h.girisYap(QStringLiteral("kullanici"), QStringLiteral("gizliParola")));
        ASSERT_TRUE(h.isGirisYapildi.sessizDeger());
    }

    // Nothing secret may reach the log.
    void logTemiz()
    {
        // Only reads the log and clears nothing, so it covers whatever has been logged up to the
        // call and can be repeated within a test.
        const QString log = QString::fromUtf8(LogHelper::inst().getLoglarMetni());
        EXPECT_FALSE(log.contains(QStringLiteral("gizliParola")));
        EXPECT_FALSE(log.contains(sunucu.islemKodu));
        EXPECT_FALSE(log.contains(QStringLiteral("12345678901")));
        EXPECT_FALSE(log.contains(QStringLiteral("ANAHTAR")));
    }

    SahteMobilSunucu sunucu;
    SenaryoSunucu dialoglar;
};

// "12 Ali Can 9A 120" per student of a list: number, name, class, photo width.
QString yaz(const OgrenciDataListe& liste)
{
    QStringList satirlar;
    for (const OgrenciDataPtr& o : liste) {
        // The width comes from decoding the picture, so it shows the real size after any
        // shrinking. It is 0 without a photo, and also for bytes that do not decode.
        const int en = o->fotograf ? QImage::fromData(*o->fotograf).width() : 0;
        satirlar << QStringLiteral("%1 %2 %3 %4").arg(*o->numara).arg(o->adSoyad(), o->sinifSube()).arg(en);
    }
    return satirlar.join(QLatin1Char('\n'));
}

} // namespace

TEST_F(MobilIslemHelperTest, SignInSendsTheRequestsInTheirOrderAndIsKeptForTheRun)
{
    MobilIslemHelper h;
    EXPECT_FALSE(h.isGirisYapildi.sessizDeger());
    girisYap(h);
    ASSERT_EQ(sunucu.istekler().size(), 2);
    const auto& kayit = sunucu.istekler().at(0);
    EXPECT_EQ(kayit.yol, "/kurum/CihazKayit");
    // Compared byte for byte, so key order counts. QJsonObject writes its keys sorted, which would
    // put "p" before "uid"; the order expected here is a different one.
    EXPECT_EQ(kayit.govde, R"({"api_key":"ANAHTAR","uid":"3f04c7a1d2e6b950-384617205-90531764-18402","p":"2.0.7"})");
    const auto& giris = sunucu.istekler().at(1);
    EXPECT_EQ(giris.govde, QStringLiteral(R"({"api_key":"ANAHTAR","kullanici_adi":"kullanici","parola":"gizliParola",)"
                                          R"("p":"android","uid":"3f04c7a1d2e6b950-384617205-90531764-18402","pushId":"",)"
                                          R"("cihazAdi":"Android SDK built for arm64","kurumKodu":""})").toUtf8());
    EXPECT_EQ(giris.basliklar.value("content-type"), "application/json");
    // There is no session to send yet. The header is expected on the requests after sign-in.
    EXPECT_FALSE(giris.basliklar.contains("authorization"));
    EXPECT_FALSE(h.isMesgul.sessizDeger());

    MobilIslemHelper ikinci;
    EXPECT_TRUE(ikinci.isGirisYapildi.sessizDeger()) << "kept for the whole run";
    // Queues one refusal. The first sign-out takes it and changes nothing; the second finds the
    // queue empty and goes through.
    dialoglar.cevaplar.enqueue(false);
    ikinci.cikisYap();
    EXPECT_TRUE(ikinci.isGirisYapildi.sessizDeger()) << "refused sign-out";
    ikinci.cikisYap();
    EXPECT_FALSE(ikinci.isGirisYapildi.sessizDeger());
    EXPECT_EQ(dialoglar.dialoglar.last(), QStringLiteral("E-Okul Bağlantısı Sonlanacak"));
    // A helper made after the sign-out starts signed out too, so the shared session is gone and
    // not just one helper's flag.
    EXPECT_FALSE(MobilIslemHelper().isGirisYapildi.sessizDeger());
    EXPECT_EQ(sunucu.istekler().size(), 2) << "signing out sends nothing";
    logTemiz();
}

TEST_F(MobilIslemHelperTest, RejectedSignInShowsTheMessageAndKeepsNothing)
{
    // Round 0 serves an empty person name, round 1 an empty school name. Either one alone must
    // count as a rejected sign-in, even though the server did answer.
    for (int bos = 0; bos < 2; ++bos) {
        SCOPED_TRACE(bos);
        sunucu.adSoyad = bos == 0 ? QString() : QStringLiteral("Ayşe");
        sunucu.kurumAdi = bos == 1 ? QString() : QStringLiteral("Okul");
        dialoglar.toastlar.clear();
        MobilIslemHelper h;
        bekle(h.girisYap(QString(), QString()));
        EXPECT_FALSE(h.isGirisYapildi.sessizDeger());
        EXPECT_FALSE(MobilIslemHelper::isOturumVar());
        // The toast is the server's own message, word for word, and nothing else is shown.
        EXPECT_EQ(dialoglar.toastlar, QStringList{sunucu.mesaj});
        EXPECT_FALSE(h.isMesgul.sessizDeger());
    }
}

TEST_F(MobilIslemHelperTest, FetchFillsOneSchoolAsServed)
{
    MobilIslemHelper h;
    girisYap(h);
    bool kapandi = false;
    // Stores the argument instead of a plain true, so the check below needs both the call and a
    // successful result.
    h.ekraniKapat = [&](bool sonuc) { kapandi = sonuc; };
    // A leftover school, as if from an earlier fetch. If it were kept, the size check below would
    // find two.
    auto eski = std::make_shared<OkulData>(QStringLiteral("eski"));
    h.sonucData->okullar << eski;
    bekle(h.bilgileriAl());

    EXPECT_TRUE(kapandi);
    EXPECT_FALSE(h.isAliniyor.sessizDeger());
    EXPECT_FALSE(h.isMesgul.sessizDeger());
    EXPECT_FALSE(h.sonucData->isIptal);
    EXPECT_FALSE(h.sonucData->isEksik);
    EXPECT_EQ(dialoglar.toastlar.last(), QStringLiteral("İşlem tamamlandı"));
    ASSERT_EQ(h.sonucData->okullar.size(), 1) << "the fetch empties the schools first";
    const OkulData& okul = *h.sonucData->okullar.first();
    EXPECT_EQ(okul.ad, sunucu.kurumAdi);
    // The 300 wide photo comes back 120 wide and the 100 wide one is untouched. "9/A Şubesi" has
    // become 9A and "10 / B" has become 10B.
    EXPECT_EQ(yaz(okul.ogrenciler), QStringLiteral("12 Ali Can 9A 120\n15 Ayşe Yıldız 9A 100\n3 Veli Kaya 9A 0\n40 Zeynep Ak 10B 0"));
    // 9A's students are served twice, once for each of its two kept courses, yet the count is 3 +
    // 1 = 4.
    EXPECT_EQ(h.ogrenciSayisi.sessizDeger(), 4) << "each student counted once";
    ASSERT_EQ(okul.dersler.size(), 2);
    EXPECT_EQ(okul.dersler.at(0)->ad, QStringLiteral("Matematik"));
    EXPECT_EQ(okul.dersler.at(1)->ad, QStringLiteral("Fizik"));
    // Both courses belong to 9A and carry its full student list, while 10B adds none.
    for (const EokulDersDataPtr& d : okul.dersler) {
        EXPECT_EQ(d->sinifSube(), QStringLiteral("9A"));
        EXPECT_EQ(yaz(d->ogrenciler), QStringLiteral("12 Ali Can 9A 120\n15 Ayşe Yıldız 9A 100\n3 Veli Kaya 9A 0"));
    }
    // The last course message stays: 10B has no courses to announce, so its turn leaves the text
    // alone. Fizik is number 2 because the course with code 0 takes no number.
    EXPECT_EQ(h.mesaj.sessizDeger(), QStringLiteral("9A Dersleri Alınıyor\n\n2) Fizik"));
    // The 300 px photo became a JPEG thumbnail; the narrow one stayed as served.
    EXPECT_TRUE(okul.getOgrenciDataFromNumara(12)->fotograf->startsWith("\xFF\xD8"));
    EXPECT_EQ(okul.getOgrenciDataFromNumara(15)->fotograf->toBase64(), SahteMobilSunucu::foto(100).toLatin1());

    // Eight requests: two for sign-in, one for the class list, then for 9A its courses and the
    // student list twice, and for 10B its courses and the student list once.
    EXPECT_EQ(sunucu.yollar(), QStringList({"/kurum/CihazKayit", "/kurum/giris", "/kurum/sinifsubelistesiMobil",
                                            "/kurum/sinifderslistesiMobil", "/kurum/subeogrencilistesi",
                                            "/kurum/subeogrencilistesi", "/kurum/sinifderslistesiMobil",
                                            "/kurum/subeogrencilistesi"}));
    const auto& liste = sunucu.istekler().at(2);
    // "Bareer" is the spelling this test requires in the header, so correcting it in the helper
    // would break the match. The session code travels in the body as well.
    EXPECT_EQ(liste.basliklar.value("authorization"), "Bareer " + sunucu.islemKodu.toUtf8());
    EXPECT_EQ(liste.govde, R"({"api_key":"ANAHTAR","islemKodu":"OTURUM-SIRRI-42"})");
    // The class checksum is sent under two names: sinifchecksum when asking for courses and
    // subeKoduSum when asking for students.
    EXPECT_EQ(sunucu.istekler().at(3).govde,
              R"({"api_key":"ANAHTAR","islemKodu":"OTURUM-SIRRI-42","sinifSubeKodu":101,"sinifchecksum":"CS1"})");
    EXPECT_EQ(sunucu.istekler().at(4).govde,
              R"({"api_key":"ANAHTAR","islemKodu":"OTURUM-SIRRI-42","sinifSubeKodu":101,"subeKoduSum":"CS1"})");
    EXPECT_EQ(sunucu.istekler().at(7).govde,
              R"({"api_key":"ANAHTAR","islemKodu":"OTURUM-SIRRI-42","sinifSubeKodu":102,"subeKoduSum":"CS1"})");
}

TEST_F(MobilIslemHelperTest, FetchWithoutSignInWarns)
{
    MobilIslemHelper h;
    bekle(h.bilgileriAl());
    EXPECT_EQ(dialoglar.toastlar, QStringList{QStringLiteral("Giriş yapmanız gerekiyor")});
    // The missing session is noticed before anything is sent, and the fetch does not stay marked
    // as running.
    EXPECT_TRUE(sunucu.istekler().isEmpty());
    EXPECT_FALSE(h.isAliniyor.sessizDeger());
}

TEST_F(MobilIslemHelperTest, BrokenRepliesEndTheFetchWithAMessageAndMarkThePart)
{
    struct Durum {
        const char* ad;
        QByteArray yol;
        int kacinci;   // which answer on that path breaks (1 = first)
        // Returning a reply replaces the server's whole answer. Returning nullopt lets the normal
        // answer go out with whatever was changed in the object.
        std::function<std::optional<SahteHttpSunucu::Yanit>(QJsonObject&)> boz;
        // Students expected in the result after the failure, that is, those stored before the
        // broken reply.
        int beklenenOgrenci;
    };
    // Makes a function that drops one key from the first entry of a list. JSON values are copied
    // when read, so the changed entry and then the array must be put back. The inner lambda
    // captures by value because it outlives this call; the names are string literals and stay
    // valid.
    const auto anahtarSil = [](const char* liste, const char* anahtar) {
        return [=](QJsonObject& c) -> std::optional<SahteHttpSunucu::Yanit> {
            QJsonArray a = c.value(QLatin1String(liste)).toArray();
            QJsonObject ilk = a.at(0).toObject();
            ilk.remove(QLatin1String(anahtar));
            a.replace(0, ilk);
            c.insert(QLatin1String(liste), a);
            return std::nullopt;
        };
    };
    // Failures before the first student list leave 0 students. When the second student answer
    // breaks, the first has already stored 9A's three. With the bad photo on the second student,
    // Ali is already stored, so 1 remains, which shows that students are added one at a time. A
    // wrong type in Mesaj stops the answer before its students are read.
    const std::vector<Durum> durumlar{
        {"status 500", "/kurum/sinifsubelistesiMobil", 1, [](QJsonObject&) { return SahteHttpSunucu::Yanit{500, "x"}; }, 0},
        {"not JSON", "/kurum/sinifderslistesiMobil", 1, [](QJsonObject&) { return SahteHttpSunucu::Yanit{200, "<html>"}; }, 0},
        {"array instead of object", "/kurum/sinifderslistesiMobil", 1,
         [](QJsonObject&) { return SahteHttpSunucu::Yanit{200, "[1,2]"}; }, 0},
        {"Durumu missing mid-fetch", "/kurum/subeogrencilistesi", 2, anahtarSil("subeogrencileri", "Durumu"), 3},
        {"SubeKodu missing", "/kurum/sinifsubelistesiMobil", 1, anahtarSil("subeler", "SubeKodu"), 0},
        {"text as number", "/kurum/subeogrencilistesi", 1,
         [](QJsonObject& c) -> std::optional<SahteHttpSunucu::Yanit> {
             c.insert("Mesaj", 5);
             return std::nullopt;
         }, 0},
        {"photo not Base64", "/kurum/subeogrencilistesi", 1,
         [](QJsonObject& c) -> std::optional<SahteHttpSunucu::Yanit> {
             QJsonArray a = c.value("subeogrencileri").toArray();
             QJsonObject o = a.at(1).toObject();
             o.insert("Fotograf", "%%%");
             a.replace(1, o);
             c.insert("subeogrencileri", a);
             return std::nullopt;
         }, 1},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        MobilIslemHelper::oturumuUnut();
        // Session, recorded requests and toasts are reset for each case, so the toast count below
        // belongs to this case alone.
        sunucu.sunucu.istekler.clear();
        dialoglar.toastlar.clear();
        int sayac = 0;
        // The counter moves only when the path matches, so kacinci = 2 means the second answer on
        // that path, not the second request. The lambda refers to locals of this round and is
        // replaced below before they go away.
        sunucu.bozucu = [&](const QByteArray& yol, QJsonObject& c) -> std::optional<SahteHttpSunucu::Yanit> {
            if (yol == d.yol && ++sayac == d.kacinci)
                return d.boz(c);
            return std::nullopt;
        };
        MobilIslemHelper h;
        girisYap(h);
        bool kapandi = false;
        h.ekraniKapat = [&](bool) { kapandi = true; };
        bekle(h.bilgileriAl());
        // A failed fetch does not call the close callback, so the user stays on the screen and can
        // try again.
        EXPECT_FALSE(kapandi);
        ASSERT_EQ(dialoglar.toastlar.size(), 1);
        EXPECT_TRUE(dialoglar.toastlar.first().startsWith(QStringLiteral("E-Okul"))) << dialoglar.toastlar.first().toStdString();
        EXPECT_FALSE(h.isAliniyor.sessizDeger());
        EXPECT_FALSE(h.isMesgul.sessizDeger());
        EXPECT_TRUE(h.isGirisYapildi.sessizDeger()) << "ready for a new fetch";
        // isEksik marks a result cut short by an error; isIptal is kept for a cancel. The school
        // with the students gathered so far stays in the list, unlike after a cancel.
        EXPECT_TRUE(h.sonucData->isEksik) << "never handed back as complete";
        EXPECT_FALSE(h.sonucData->isIptal);
        ASSERT_EQ(h.sonucData->okullar.size(), 1);
        EXPECT_EQ(h.sonucData->okullar.first()->ogrenciler.size(), d.beklenenOgrenci);

        // A new fetch that succeeds is complete again.
        sunucu.bozucu = {};
        // Uses the same helper and session without a new sign-in. Ending with exactly 4 students
        // shows that the partial ones were dropped first.
        bekle(h.bilgileriAl());
        EXPECT_TRUE(kapandi);
        EXPECT_FALSE(h.sonucData->isEksik);
        EXPECT_EQ(h.sonucData->okullar.first()->ogrenciler.size(), 4);
    }
    logTemiz();
    const QString log = QString::fromUtf8(LogHelper::inst().getLoglarMetni());
    EXPECT_TRUE(log.contains(QStringLiteral("MobilIslemHelper:bilgileriAl")));
}

TEST_F(MobilIslemHelperTest, FailedSignInIsLoggedAndNotKept)
{
    // The registration request is answered normally; just the sign-in itself gets the 403.
    sunucu.bozucu = [](const QByteArray& yol, QJsonObject&) -> std::optional<SahteHttpSunucu::Yanit> {
        if (yol == "/kurum/giris")
            return SahteHttpSunucu::Yanit{403, "yok"};
        return std::nullopt;
    };
    MobilIslemHelper h;
    bekle(h.girisYap(QStringLiteral("kullanici"), QStringLiteral("gizliParola")));
    EXPECT_FALSE(h.isGirisYapildi.sessizDeger());
    EXPECT_FALSE(MobilIslemHelper::isOturumVar());
    EXPECT_EQ(dialoglar.toastlar, QStringList{QStringLiteral("E-Okul'a ulaşılamadı (HTTP 403)")});
    EXPECT_TRUE(QString::fromUtf8(LogHelper::inst().getLoglarMetni()).contains(QStringLiteral("MobilIslemHelper:girisYap")));
    logTemiz();

    // No address configured: fails at once, as unreachable.
    Yapilandirma::inst().ayarla(QString::fromLatin1(MobilIslemHelper::adresAnahtari), QString());
    dialoglar.toastlar.clear();
    bekle(h.girisYap(QStringLiteral("kullanici"), QStringLiteral("gizliParola")));
    EXPECT_EQ(dialoglar.toastlar, QStringList{QStringLiteral("E-Okul'a ulaşılamadı (adres ayarlanmamış)")});
    EXPECT_FALSE(h.isGirisYapildi.sessizDeger());

    // Nobody answering on the address: the reason is Turkish too.
    SahteHttpSunucu kapali;
    // The address has to be read while the server is still listening. Closing it then leaves a
    // port on this machine where a connection attempt is refused.
    const QString kapaliAdres = kapali.adres().toString();
    kapali.kapat();
    Yapilandirma::inst().ayarla(QString::fromLatin1(MobilIslemHelper::adresAnahtari), kapaliAdres);
    dialoglar.toastlar.clear();
    bekle(h.girisYap(QStringLiteral("kullanici"), QStringLiteral("gizliParola")));
    EXPECT_EQ(dialoglar.toastlar, QStringList{QStringLiteral("E-Okul'a ulaşılamadı (bağlantı kurulamadı)")});
}

TEST_F(MobilIslemHelperTest, ThePasswordGoesOnlyOverHttpsOrToThisMachine)
{
    // Supplies the port alone. The cases below combine it with other hosts and schemes.
    const QUrl yerel(sunucu.adres());
    struct Durum
    {
        QString adres;
        bool gider;
    };
    // The accepted addresses come first and must stay there. The loop does not clear the log, so a
    // refusal written by an earlier case would still be found when a later accepted one is
    // checked.
    const QList<Durum> durumlar = {
        {QStringLiteral("http://localhost:%1").arg(yerel.port()), true},
        {QStringLiteral("http://127.0.0.1:%1").arg(yerel.port()), true},
        // Plain HTTP elsewhere would carry the password in clear: nothing is sent.
        {QStringLiteral("http://eokul.example:%1").arg(yerel.port()), false},
        {QStringLiteral("ftp://127.0.0.1:%1").arg(yerel.port()), false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.adres.toStdString());
        MobilIslemHelper::oturumuUnut();
        // The request list grows over the cases, so each one compares against the count before its
        // own sign-in.
        const qsizetype once = sunucu.istekler().size();
        dialoglar.toastlar.clear();
        logTemiz();
        Yapilandirma::inst().ayarla(QString::fromLatin1(MobilIslemHelper::adresAnahtari), d.adres);
        MobilIslemHelper h;
        bekle(h.girisYap(QStringLiteral("kullanici"), QStringLiteral("gizliParola")));
        EXPECT_EQ(h.isGirisYapildi.sessizDeger(), d.gider);
        EXPECT_EQ(sunucu.istekler().size() > once, d.gider);
        // Refused before any connection, and the log says why.
        const bool reddedildi = QString::fromUtf8(LogHelper::inst().getLoglarMetni()).contains(QStringLiteral("must use HTTPS"));
        // Ties the two outcomes together: the refusal text must be absent when the sign-in went
        // out and present when it did not.
        EXPECT_EQ(reddedildi, !d.gider);
        if (!d.gider) {
            // A refused address is told to the user once.
            EXPECT_EQ(dialoglar.toastlar.size(), 1);
        }
    }
}

// The configured address may be plain HTTP on this machine; a redirect
// from there to plain HTTP elsewhere would carry the password in clear, so
// it is refused before anything (even a name lookup) goes there.
TEST_F(MobilIslemHelperTest, ARedirectToPlainHttpElsewhereTakesNoPassword)
{
    // The first request passes normally and the redirect comes on the one carrying the password.
    // Status 307 asks the client to repeat the same method and body at the new place, so following
    // it would send the password again.
    sunucu.bozucu = [](const QByteArray& yol, QJsonObject&) -> std::optional<SahteHttpSunucu::Yanit> {
        if (yol != "/kurum/giris")
            return std::nullopt;
        SahteHttpSunucu::Yanit y{307, ""};
        // Names under .invalid are reserved and do not resolve, so an attempt to follow would end
        // in a lookup error, which the "not found" check further down would notice.
        y.basliklar = {{"Location", "http://redirect-target.invalid/kurum/giris"}};
        return y;
    };
    MobilIslemHelper h;
    bekle(h.girisYap(QStringLiteral("kullanici"), QStringLiteral("gizliParola")));
    EXPECT_FALSE(h.isGirisYapildi.sessizDeger());
    EXPECT_FALSE(MobilIslemHelper::isOturumVar());
    // The two requests are those made to the local server, and no retry follows the refusal.
    EXPECT_EQ(sunucu.yollar(), (QStringList{QStringLiteral("/kurum/CihazKayit"), QStringLiteral("/kurum/giris")}));
    ASSERT_EQ(dialoglar.toastlar.size(), 1);
    // The user reads why in Turkish; the network layer's own words go to the log.
    EXPECT_TRUE(dialoglar.toastlar.first().contains(QStringLiteral("yönlendirme reddedildi")))
        << dialoglar.toastlar.first().toStdString();
    EXPECT_TRUE(QString::fromUtf8(LogHelper::inst().getLoglarMetni()).contains(QStringLiteral("Refused a redirect")));
    EXPECT_FALSE(dialoglar.toastlar.first().contains(QStringLiteral("not found")));
    logTemiz();
}

TEST_F(MobilIslemHelperTest, CancelTakesEffectBetweenRequests)
{
    MobilIslemHelper h;
    girisYap(h);
    // Sets the flag from inside the server's handler, while the helper is waiting for this very
    // reply. The running request still finishes, and the helper must see the flag before it sends
    // the next one.
    sunucu.bozucu = [&](const QByteArray& yol, QJsonObject&) -> std::optional<SahteHttpSunucu::Yanit> {
        if (yol == "/kurum/sinifderslistesiMobil")
            h.isIptal.set(true);   // pressed while this request runs
        return std::nullopt;
    };
    bool kapandi = false;
    h.ekraniKapat = [&](bool) { kapandi = true; };
    bekle(h.bilgileriAl());
    EXPECT_FALSE(kapandi);
    EXPECT_TRUE(h.sonucData->isIptal);
    // A cancel leaves no school behind, whereas a broken reply keeps the partial one.
    EXPECT_TRUE(h.sonucData->okullar.isEmpty());
    EXPECT_TRUE(h.isAliniyor.sessizDeger()) << "only the way back is left";
    EXPECT_FALSE(h.isMesgul.sessizDeger());
    EXPECT_EQ(sunucu.yollar().last(), QStringLiteral("/kurum/sinifderslistesiMobil")) << "no request after the cancel";

    // A cancel during sign-in does nothing; the next fetch clears it.
    MobilIslemHelper::oturumuUnut();
    sunucu.bozucu = {};
    MobilIslemHelper ikinci;
    // The flag is set after the sign-in has started but before the loop runs again, so it is up
    // while the replies come in. The sign-in must succeed regardless.
    auto f = ikinci.girisYap(QStringLiteral("a"), QStringLiteral("b"));
    ikinci.isIptal.set(true);
    bekle(f);
    EXPECT_TRUE(ikinci.isGirisYapildi.sessizDeger());
    bekle(ikinci.bilgileriAl());
    EXPECT_FALSE(ikinci.sonucData->isIptal);
    EXPECT_EQ(ikinci.sonucData->okullar.first()->ogrenciler.size(), 4);
}

TEST(MobilCevaplarTest, BranchFromTheClassBranchName)
{
    // The branch is what follows the slash, with surrounding spaces and the word "Şubesi" removed:
    // "11/  C  Şubesi" gives C. Without a slash, or with nothing after it, the result is an empty
    // string.
    const std::pair<const char*, const char*> durumlar[] = {
        {"9/A Şubesi", "A"}, {"9 / B", "B"}, {"10", ""}, {"11/  C  Şubesi", "C"}, {"12/", ""},
    };
    for (const auto& [ad, sube] : durumlar)
        EXPECT_EQ(SinifSube::subeAyikla(QString::fromUtf8(ad)), QString::fromUtf8(sube)) << ad;
}

TEST(MobilAyarTest, DeliveredConfigurationHoldsTheKeyAndTheDeviceId)
{
    // Reads the configuration as delivered, without the fixture that overwrites these keys with
    // test values. The checks fail if the key's length or the device id changes; for the address
    // they ask just for the entry and do not look at its text.
    Yapilandirma::inst().yukle();
    EXPECT_EQ(Yapilandirma::inst().metin(QString::fromLatin1(MobilIslemHelper::apiKeyAnahtari)).size(), 64);
    EXPECT_EQ(Yapilandirma::inst().metin(QString::fromLatin1(MobilIslemHelper::cihazIdAnahtari)),
              QStringLiteral("3f04c7a1d2e6b950-384617205-90531764-18402"));
    EXPECT_TRUE(Yapilandirma::inst().var(QString::fromLatin1(MobilIslemHelper::adresAnahtari)));
}
