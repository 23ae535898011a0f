/*
 * Drives the cloud service client against a local fake HTTP server and checks what went over the
 * wire, what came back and what the user was shown. A typical test sets a reply for a path with
 * sunucu.yol, makes a call, waits for its future with bekle, then reads sunucu.istekler, sunum's
 * toasts and dialogs, and the log. The service object, its settled address and the time of the
 * last unavailability report outlive a single call, so tests that depend on them reset them first.
 * Dialogs are checked only after olaylariIsle has run the pending events.
 */
#include "support/BulutTestOrtam.h"
#include "support/SahteGzip.h"

#include "cloud/servis/Cevap.h"
#include "cloud/servis/Talep.h"
#include "languages/DilGenel.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// Adds shorthands for the service under test to the shared environment, which supplies the fake
// server, the recorded toasts and dialogs, the adjustable clock saat and the log.
class HalvorenServisTest : public BulutTestOrtam
{
protected:
    HalvorenServis& servis() { return HalvorenServis::inst(); }
    // Blocks until the reply is in, so a test can read the result directly. Declaring this
    // overload hides the inherited json that builds server replies, which is why the using
    // declaration below brings that one back.
    std::optional<Cevap> json(int islem, int servisNo, RestApiBase::JsonSecenekleri s = {})
    {
        return bekle(servis().postJson(islem, servisNo, s));
    }
    using BulutTestOrtam::json;
    // Rebuilds the full dialog text, so the tests also pin the blank line and the status code
    // after the translated sentence. For 503 it ends in "Status code 503".
    QString kullanilamiyor(int kod) const
    {
        return DilGenel::inst().servislerGeciciOlarakKullanilamiyor() + QStringLiteral("\n\nStatus code ") + QString::number(kod);
    }
};

} // namespace

TEST_F(HalvorenServisTest, EnvelopeKeepsItsKeyOrderAndNulls)
{
    // The service number comes first here and the operation second: {2, 1} gives "s":2,"i":1.
    // postJson takes them the other way round.
    EXPECT_EQ(Talep({2, 1, std::nullopt, std::nullopt}).getJson(), R"({"s":2,"i":1,"d":null,"o":null})");
    // The data travels as a string holding JSON, not as a nested object, so its quotes are escaped
    // while the letter ş stays as it is.
    EXPECT_EQ(Talep({4, 3, QStringLiteral(R"({"a":"Ayşe"})"), QStringLiteral("t")}).getJson(),
              R"({"s":4,"i":3,"d":"{\"a\":\"Ayşe\"}","o":"t"})");
}

TEST_F(HalvorenServisTest, JsonCallPostsTheEnvelopeToTheOperationAddress)
{
    // The reply wraps its data the same way, so c->d below is the inner JSON text with one level
    // of escaping removed.
    sunucu.yol("POST", "/servis/islem", json(R"({"m":1,"d":"{\"a\":4711}"})"));
    const auto c = json(1, 1, {.data = QStringLiteral(R"({"a":0})")});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->m, 1);
    EXPECT_EQ(c->d, QStringLiteral(R"({"a":4711})"));
    ASSERT_EQ(sunucu.istekler.size(), 1);
    EXPECT_EQ(sunucu.istekler[0].govde, R"({"s":1,"i":1,"d":"{\"a\":0}","o":null})");
    EXPECT_EQ(sunucu.istekler[0].basliklar.value("content-type"), "application/json");
    // The settled address ends at /servis; the path of the operation, such as /islem, is added per
    // call.
    EXPECT_EQ(servis().baglantiNoktasi(), sunucu.adres().toString() + QStringLiteral("/servis"));

    // Without session and record, both are null.
    json(2, 4);
    // Shows the argument order: json(2, 4) is operation 2 of service 4, hence "s":4,"i":2.
    EXPECT_EQ(sunucu.istekler[1].govde, R"({"s":4,"i":2,"d":null,"o":null})");
    EXPECT_TRUE(sunum.toastlar.isEmpty());
    EXPECT_TRUE(sunum.dialoglar.isEmpty());
}

TEST_F(HalvorenServisTest, RepliesOfEveryShape)
{
    // One reply body with its expected outcome. cevapVar says whether the call yields a value at
    // all; m and d are compared only when it does.
    struct Durum
    {
        QByteArray govde;
        bool cevapVar;
        int m;
        std::optional<QString> d;
        QStringList toast;   // with pop-ups on
        bool loglandi;
    };
    // A missing m reads as 0 and still counts as a reply, while a body of plain null yields no
    // value and a toast but no log entry. Malformed bodies are the reverse: logged, with no toast.
    // Among the range cases, 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits;
    // -2147483648 is the smallest int and must still pass.
    const QList<Durum> durumlar{
        {R"({"m":2})", true, 2, std::nullopt, {QStringLiteral("Server Error no data")}, false},
        {R"({"m":2,"d":"Bakımdayız"})", true, 2, QStringLiteral("Bakımdayız"), {QStringLiteral("Bakımdayız")}, false},
        {R"({})", true, 0, std::nullopt, {}, false},
        {R"({"m":7,"d":null})", true, 7, std::nullopt, {}, false},
        {"null", false, 0, std::nullopt, {QStringLiteral("HTTP Error no data")}, false},
        {R"([1,2])", false, 0, std::nullopt, {}, true},
        {"<html>", false, 0, std::nullopt, {}, true},
        {R"({"m":"1"})", false, 0, std::nullopt, {}, true},
        {R"({"m":1.5})", false, 0, std::nullopt, {}, true},
        {R"({"m":1,"d":{"a":1}})", false, 0, std::nullopt, {}, true},
        // Out of range: never narrowed into a success code, a malformed reply.
        {R"({"m":4294967297})", false, 0, std::nullopt, {}, true},
        {R"({"m":9007199254740992})", false, 0, std::nullopt, {}, true},
        {R"({"m":1e19})", false, 0, std::nullopt, {}, true},
        {R"({"m":-1e19})", false, 0, std::nullopt, {}, true},
        {R"({"m":-2147483648})", true, -2147483648, std::nullopt, {}, false},
    };
    for (const Durum& d : durumlar) {
        // Each body runs with pop-ups on and off. Only the toast may differ; the returned value
        // and the logging must be the same.
        for (const bool goster : {true, false}) {
            SCOPED_TRACE(d.govde.toStdString() + (goster ? " shown" : " quiet"));
            sunum.toastlar.clear();
            // The log keeps growing over the loop, so each run compares against its own starting
            // size.
            const qsizetype logOnce = loglar().size();
            sunucu.yol("POST", "/servis/islem", json(d.govde));
            const auto c = json(1, 2, {.isHataGoster = goster});
            ASSERT_EQ(c.has_value(), d.cevapVar);
            if (c) {
                EXPECT_EQ(c->m, d.m);
                EXPECT_EQ(c->d, d.d);
            }
            EXPECT_EQ(sunum.toastlar, goster ? d.toast : QStringList());
            EXPECT_EQ(loglar().size() > logOnce, d.loglandi);
            EXPECT_TRUE(sunum.dialoglar.isEmpty());
        }
    }
}

TEST_F(HalvorenServisTest, ReplyWithoutCharsetIsReadAsUtf8)
{
    sunucu.yol("POST", "/servis/islem", SahteHttpSunucu::Yanit{200, R"({"m":1,"d":"Öğretmen Şükrü"})", "application/json"});
    EXPECT_EQ(json(1, 1)->d, QStringLiteral("Öğretmen Şükrü"));
    // In Latin-1 the Ö is the single byte 0xD6, which is not valid UTF-8 before a z. The text
    // comes out right only if the declared charset is honoured over the UTF-8 default.
    sunucu.yol("POST", "/servis/islem",
               SahteHttpSunucu::Yanit{200, QStringLiteral(R"({"m":1,"d":"Öz"})").toLatin1(), "application/json; charset=ISO-8859-1"});
    EXPECT_EQ(json(1, 1)->d, QStringLiteral("Öz"));
}

// The clock is moved by hand, so the gap between dialogs is tested without waiting.
TEST_F(HalvorenServisTest, UnavailableDialogKeepsItsGap)
{
    sunucu.yol("POST", "/servis/islem", json("", 503));
    EXPECT_FALSE(json(1, 1));
    olaylariIsle();
    ASSERT_EQ(sunum.dialoglar.size(), 1);
    EXPECT_EQ(sunum.dialoglar[0], DilGenel::inst().uyari());
    EXPECT_EQ(sunum.mesajlar[0], kullanilamiyor(503));

    saat += 5;   // a second failure within five seconds: no dialog
    EXPECT_FALSE(json(1, 1));
    olaylariIsle();
    EXPECT_EQ(sunum.dialoglar.size(), 1);

    // The first dialog is now 14 seconds old, but the last report only 9, and it is the last
    // report that counts.
    saat += 9;   // nine seconds after the previous report: still none
    EXPECT_FALSE(json(1, 1));
    olaylariIsle();
    EXPECT_EQ(sunum.dialoglar.size(), 1);

    // Twelve seconds after the last report the gap is over and a second dialog opens.
    saat += 12;
    EXPECT_FALSE(json(1, 1));
    olaylariIsle();
    EXPECT_EQ(sunum.dialoglar.size(), 2);

    // Pop-ups off: no dialog, and the time is not taken either.
    saat += 30;
    // Thirty seconds is well past the gap that sufficed above, so only the pop-up switch can be
    // holding the dialog back.
    EXPECT_FALSE(json(1, 1, {.isHataGoster = false}));
    olaylariIsle();
    EXPECT_EQ(sunum.dialoglar.size(), 2);
    EXPECT_TRUE(sunum.toastlar.isEmpty());
}

TEST_F(HalvorenServisTest, UnavailableDialogIsSingleWhileOpen)
{
    sunucu.yol("POST", "/servis/islem", json("", 500));
    int acik = 0;
    // Runs a hook before passing the message on, which lets the test act at a moment when the
    // dialog counts as open.
    class BekleyenSunum : public SenaryoSunucu
    {
    public:
        std::function<void()> acikken;
        std::optional<bool> mesajGoster(const MesajDialogIstegi& i) override
        {
            if (acikken)
                acikken();
            return SenaryoSunucu::mesajGoster(i);
        }
    } bekleyen;
    // From here on messages go to bekleyen instead of the fixture's sunum, so the final check
    // reads bekleyen.mesajlar.
    DialogSunucu::kur(&bekleyen);
    bekleyen.acikken = [&] {
        ++acik;
        // A later report while the dialog is open only moves the time.
        saat += 20;
        // The clock has moved 20 seconds, past the gap, so only the open dialog can suppress this
        // one. If a second dialog did open, the hook would run again and acik would exceed 1.
        EXPECT_FALSE(json(1, 1));
        olaylariIsle();
    };
    EXPECT_FALSE(json(1, 1));
    olaylariIsle();
    EXPECT_EQ(acik, 1);
    EXPECT_EQ(bekleyen.mesajlar, QStringList{kullanilamiyor(500)});
}

TEST_F(HalvorenServisTest, NoAddressFailsAtOnceWithoutDialog)
{
    Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), QString());
    // The address is kept once settled; without this reset the emptied setting would not be read.
    servis().baglantiNoktasiniSifirla();
    // Held as a future rather than passed to bekle, to show that it is finished on return, before
    // any event is processed.
    const auto gelecek = servis().postJson(1, 1);
    EXPECT_TRUE(gelecek.isFinished());
    EXPECT_FALSE(gelecek.result());
    EXPECT_FALSE(bekle(servis().dosyaIndir(QStringLiteral("{}"), 8, 2)));
    EXPECT_FALSE(bekle(servis().postDosya(QStringLiteral("a"), 12, 1, QStringLiteral("{}"), "x")));
    olaylariIsle();
    EXPECT_TRUE(sunum.dialoglar.isEmpty());
    EXPECT_TRUE(sunum.toastlar.isEmpty());
    EXPECT_TRUE(sunucu.istekler.isEmpty());
}

// A bare host gets https, a trailing slash is dropped and /servis is appended. Plain http is
// accepted for the local machine only; a refused or empty setting leaves the address empty.
TEST_F(HalvorenServisTest, AddressRules)
{
    struct Durum
    {
        QString ayar;
        QString adres;
    };
    const QList<Durum> durumlar{
        {QStringLiteral("bulut.ornek.org"), QStringLiteral("https://bulut.ornek.org/servis")},
        {QStringLiteral("https://bulut.ornek.org/"), QStringLiteral("https://bulut.ornek.org/servis")},
        {QStringLiteral("http://127.0.0.1:8080"), QStringLiteral("http://127.0.0.1:8080/servis")},
        {QStringLiteral("http://localhost:8080"), QStringLiteral("http://localhost:8080/servis")},
        // Plain HTTP to another computer would carry tokens in clear.
        {QStringLiteral("http://bulut.ornek.org"), QString()},
        {QString(), QString()},
    };
    for (const Durum& d : durumlar) {
        Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), d.ayar);
        // setBaglantiNoktasi does not replace a settled address, so each row has to clear the one
        // before it.
        servis().baglantiNoktasiniSifirla();
        servis().setBaglantiNoktasi();
        EXPECT_EQ(servis().baglantiNoktasi(), d.adres) << d.ayar.toStdString();
    }
    // Settled once: a later change of the setting does not move it.
    Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), QStringLiteral("a.org"));
    servis().baglantiNoktasiniSifirla();
    servis().setBaglantiNoktasi();
    Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), QStringLiteral("b.org"));
    servis().setBaglantiNoktasi();
    EXPECT_EQ(servis().baglantiNoktasi(), QStringLiteral("https://a.org/servis"));
}

// With the server closed there is no HTTP status at all. Unlike a 503, this must leave one log
// entry and show the user nothing.
TEST_F(HalvorenServisTest, TransportFailureIsLoggedQuietly)
{
    sunucu.kapat();
    const qsizetype once = loglar().size();
    EXPECT_FALSE(json(1, 1));
    olaylariIsle();
    EXPECT_EQ(loglar().size(), once + 1);
    EXPECT_TRUE(sunum.dialoglar.isEmpty());
    EXPECT_TRUE(sunum.toastlar.isEmpty());
}

// A reply packed with gzip that never ends (or unpacks to gigabytes) is a
// failed transfer: the call answers nothing, ended by the cap rather than
// the idle limit, and the log says why. Before, it ran to the idle limit and
// read as an empty success.
TEST_F(HalvorenServisTest, AGzipBombIsAFailedTransfer)
{
    // The generator is shared with the lambda, which keeps it alive for as long as the server may
    // ask for more. Each request is for 64 << 10, or 65536, bytes.
    auto akis = std::make_shared<SahteGzip>(-1);
    sunucu.yol("POST", "/servis/islem",
               SahteHttpSunucu::uretilenYanit("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Encoding: gzip\r\n"
                                              "Transfer-Encoding: chunked\r\n\r\n",
                                              [akis] { return akis->sonraki(64 << 10); }, true));
    EXPECT_FALSE(json(1, 1));
    olaylariIsle();
    EXPECT_EQ(loglar().filter(QStringLiteral("The answer is larger than")).size(), 2);   // the client's and the call's
    EXPECT_TRUE(loglar().filter(QStringLiteral("answer within")).isEmpty()) << loglar().join(u'\n').toStdString();
    EXPECT_TRUE(sunum.dialoglar.isEmpty());
    EXPECT_TRUE(sunum.toastlar.isEmpty());
}

TEST_F(HalvorenServisTest, UploadSendsTheFileUnderItsNameAndRemovesTheTemporaryCopy)
{
    const QString gecici = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // Lists the folder anew on each call. The counts below hold only if no other file there has
    // this text in its name.
    auto geciciler = [&] { return QDir(gecici).entryList({QStringLiteral("*genel_pt_PT*")}, QDir::Files); };
    QStringList yuklemedeGecici;
    // The folder is listed while the server handles the request, the moment at which the temporary
    // copy must still exist.
    sunucu.yol("POST", "/servis/DosyaYukle", [&](const SahteHttpSunucu::Istek&) {
        yuklemedeGecici = geciciler();
        return json(R"({"m":1,"d":"{}"})");
    });
    const QByteArray icerik(50000, 'k');
    qint64 son = 0;
    const auto c = bekle(servis().postDosya(QStringLiteral("a/genel_pt_PT"), 12, 1, QStringLiteral(R"({"a":5})"), icerik, {},
                                            [&](qint64 g, qint64) { son = g; }));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->m, 1);
    // Upload progress counts the whole multipart body, so the last value exceeds the 50000 bytes
    // of the file itself.
    EXPECT_GT(son, icerik.size());
    // The temporary copy carries a unique number before the name, without the slash.
    ASSERT_EQ(yuklemedeGecici.size(), 1);
    EXPECT_TRUE(yuklemedeGecici[0].endsWith(QStringLiteral("agenel_pt_PT")));
    // "agenel_pt_PT" is 12 characters long, so what is left must be the number alone; toLongLong
    // gives 0 for anything else.
    EXPECT_TRUE(yuklemedeGecici[0].chopped(12).toLongLong() > 0);
    EXPECT_TRUE(geciciler().isEmpty());

    const auto alanlar = SahteHttpSunucu::multipartAlanlari(sunucu.istekler.last());
    ASSERT_EQ(alanlar.size(), 2);
    EXPECT_EQ(alanlar[0].ad, "talep");
    EXPECT_EQ(alanlar[0].deger, R"({"s":1,"i":12,"d":"{\"a\":5}","o":null})");
    EXPECT_EQ(alanlar[1].ad, "file");
    // The slash is dropped only from the copy on disk; the server still receives the name as the
    // caller gave it.
    EXPECT_EQ(alanlar[1].dosyaAdi, "a/genel_pt_PT");
    EXPECT_EQ(alanlar[1].deger, icerik);

    // A failed transfer removes the copy as well.
    sunucu.yol("POST", "/servis/DosyaYukle", json("", 500));
    EXPECT_FALSE(bekle(servis().postDosya(QStringLiteral("genel_pt_PT"), 12, 1, QStringLiteral("{}"), icerik)));
    EXPECT_TRUE(geciciler().isEmpty());
}

// File transfers treat statuses differently from JSON calls: 202 opens the unavailable dialog,
// whereas 500 and 404 are only logged. In a JSON call, 500 opens the dialog.
TEST_F(HalvorenServisTest, UploadAndDownloadStatusRules)
{
    struct Durum
    {
        int durum;
        bool dialog;
        bool log;
    };
    const QList<Durum> durumlar{{202, true, false}, {500, false, true}, {404, false, true}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.durum);
        RestApiBase::servisKullanilamiyorSifirla();
        sunum.dialoglar.clear();
        // The body is a valid success envelope on purpose: with these statuses the upload must
        // still answer nothing.
        sunucu.yol("POST", "/servis/DosyaYukle", json(R"({"m":1})", d.durum));
        sunucu.yol("POST", "/servis/DosyaIndir", json("baytlar", d.durum));
        qsizetype once = loglar().size();
        EXPECT_FALSE(bekle(servis().postDosya(QStringLiteral("x"), 2, 2, QStringLiteral("{}"), "1")));
        olaylariIsle();
        EXPECT_EQ(sunum.dialoglar.size(), d.dialog ? 1 : 0);
        EXPECT_EQ(loglar().size() > once, d.log);

        // The clock stands still here, so without a second reset the upload's dialog would
        // suppress the download's.
        RestApiBase::servisKullanilamiyorSifirla();
        sunum.dialoglar.clear();
        once = loglar().size();
        EXPECT_FALSE(bekle(servis().dosyaIndir(QStringLiteral("{}"), 8, 2)));
        olaylariIsle();
        EXPECT_EQ(sunum.dialoglar.size(), d.dialog ? 1 : 0);
        EXPECT_EQ(loglar().size() > once, d.log);
    }
    // Code 2 to an upload always shows its text.
    sunucu.yol("POST", "/servis/DosyaYukle", json(R"({"m":2,"d":"Dosya çok büyük"})"));
    EXPECT_EQ(bekle(servis().postDosya(QStringLiteral("x"), 2, 2, QStringLiteral("{}"), "1"))->m, 2);
    EXPECT_EQ(sunum.toastlar.last(), QStringLiteral("Dosya çok büyük"));
}

TEST_F(HalvorenServisTest, DownloadIsTheFirstExchangeAndAnswersRawBytes)
{
    QByteArray veri(120000, '\0');
    // The pattern contains zero bytes, which must not end the data early. Its period of 251 does
    // not divide a power of two, so a lost or repeated buffer of such a size would shift it and
    // show up.
    for (int i = 0; i < veri.size(); ++i)
        veri[i] = char(i % 251);
    sunucu.yol("POST", "/servis/DosyaIndir", SahteHttpSunucu::Yanit{200, veri});
    qint64 son = 0;
    const auto b = bekle(servis().dosyaIndir(QStringLiteral(R"({"a":9})"), 8, 2, {}, [&](qint64 g, qint64) { son = g; }));
    ASSERT_TRUE(b);
    EXPECT_EQ(*b, veri);
    // Download progress ends at exactly the body size, unlike the upload's, which includes the
    // multipart wrapping.
    EXPECT_EQ(son, veri.size());
    const auto alanlar = SahteHttpSunucu::multipartAlanlari(sunucu.istekler.last());
    ASSERT_EQ(alanlar.size(), 1);
    EXPECT_EQ(alanlar[0].ad, "talep");
    EXPECT_EQ(alanlar[0].deger, R"({"s":2,"i":8,"d":"{\"a\":9}","o":null})");

    // An empty body is nothing.
    sunucu.yol("POST", "/servis/DosyaIndir", SahteHttpSunucu::Yanit{200, ""});
    // Status 200 alone is not success here: no bytes means no value, so callers need not check for
    // an empty array.
    EXPECT_FALSE(bekle(servis().dosyaIndir(QStringLiteral("{}"), 8, 2)));
}

TEST_F(HalvorenServisTest, CancelledTransfersAnswerNothingAndAreLogged)
{
    SahteHttpSunucu::Yanit asili;
    asili.cevapVerme = true;
    sunucu.yol("POST", "/servis/DosyaIndir", asili);
    sunucu.yol("POST", "/servis/DosyaYukle", asili);
    for (const bool yukleme : {false, true}) {
        HttpIptal iptal;
        const qsizetype istekOnce = sunucu.istekler.size();
        const qsizetype logOnce = loglar().size();
        // Both futures are mapped to a bool, since the two branches need one common type.
        auto bitti = yukleme ? servis().postDosya(QStringLiteral("x"), 2, 2, QStringLiteral("{}"), "1", iptal)
                                   .then([](const std::optional<Cevap>& c) { return c.has_value(); })
                             : servis().dosyaIndir(QStringLiteral("{}"), 8, 2, iptal)
                                   .then([](const std::optional<QByteArray>& b) { return b.has_value(); });
        // Waits until the request has reached the server, so that the cancel hits a transfer under
        // way and not one yet to start.
        while (sunucu.istekler.size() == istekOnce)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        iptal.iptalEt();
        EXPECT_FALSE(bekle(bitti));
        EXPECT_EQ(loglar().size(), logOnce + 1);
    }
    olaylariIsle();
    EXPECT_TRUE(sunum.dialoglar.isEmpty());
}

TEST_F(HalvorenServisTest, GeneralReadingOfReplies)
{
    DilGenel& g = DilGenel::inst();
    struct Durum
    {
        std::optional<int> m;
        bool sonuc;
        QString uyari;
    };
    // Codes 1, 2, 8 and 15 count as success and show nothing; an empty uyari stands for no toast.
    // Code 4 is tested apart because it needs a sign-out handler.
    const QList<Durum> durumlar{
        {std::nullopt, false, g.servisUlasilamiyor()},
        {0, false, g.islemGerceklestirilemedi()},
        {1, true, {}},
        {2, true, {}},
        {3, false, g.islemIcinYetkinizYok()},
        {5, false, g.itemBulunamadi(g.kullanici())},
        {6, false, g.destekEkibiIleIletisimeGecin()},
        {7, false, g.itemBulunamadi(g.kayit())},
        {8, true, {}},
        {15, true, {}},
    };
    for (const Durum& d : durumlar) {
        sunum.toastlar.clear();
        const std::optional<Cevap> c = d.m ? std::optional<Cevap>(Cevap{*d.m, std::nullopt}) : std::nullopt;
        // The -1 only labels the row without a reply in a failure message.
        EXPECT_EQ(bekle(Cevap::isBasarili(c)), d.sonuc) << d.m.value_or(-1);
        EXPECT_EQ(sunum.toastlar, d.uyari.isEmpty() ? QStringList() : QStringList{d.uyari});
    }

    // Code 4 signs out first and warns after it.
    QStringList sira;
    // The handler returns a future that is already finished, so the reading can go on to its
    // warning without a real sign-out.
    Cevap::setOturumSonlandirici([&] {
        sira << QStringLiteral("cikis");
        return QtFuture::makeReadyFuture();
    });
    sunum.toastlar.clear();
    EXPECT_FALSE(bekle(Cevap::isBasarili(Cevap{4, std::nullopt})));
    // The handler is static state and refers to the local sira, so it must be removed before the
    // test ends.
    Cevap::setOturumSonlandirici({});
    EXPECT_EQ(sira, QStringList{QStringLiteral("cikis")});
    EXPECT_EQ(sunum.toastlar, QStringList{g.oturumAcmanizGerekiyor()});
}
