#include "support/SahteGzip.h"
#include "support/SahteHttpSunucu.h"
#include "support/SelSunucu.h"

#include "foundation/net/HttpIstemci.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxyFactory>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>

namespace {

HttpCevap bekle(QFuture<HttpCevap> f)
{
    while (!f.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return f.result();
}

} // namespace

TEST(HttpIstemciTest, GetPostStatusesAndFailures)
{
    SahteHttpSunucu sunucu;
    sunucu.yol("GET", "/a", SahteHttpSunucu::Yanit{200, "merhaba"});
    sunucu.yol("POST", "/j", [](const SahteHttpSunucu::Istek& i) { return SahteHttpSunucu::Yanit{201, i.govde}; });
    sunucu.yol("GET", "/yonlen", SahteHttpSunucu::Yanit{302, ""});
    HttpIstemci istemci;

    const HttpCevap a = bekle(istemci.get(sunucu.adres("/a")));
    EXPECT_TRUE(a.isBasarili());
    EXPECT_EQ(a.govde, "merhaba");

    const HttpCevap j = bekle(istemci.postJson(sunucu.adres("/j"), JsonDeger::nesne({{"z", 1}, {"a", "b"}})));
    EXPECT_EQ(j.durum, 201);
    EXPECT_EQ(j.govde, R"({"z":1,"a":"b"})");
    EXPECT_EQ(sunucu.istekler.last().basliklar.value("content-type"), "application/json; charset=utf-8");

    const HttpCevap yok = bekle(istemci.get(sunucu.adres("/yok")));
    EXPECT_FALSE(yok.isBasarili());
    EXPECT_EQ(yok.durum, 404);
    EXPECT_EQ(yok.hataMetni(), "HTTP 404");

    HttpIstemci::Secenekler elle;
    elle.yonlendirmeyiIzle = false;
    EXPECT_EQ(bekle(istemci.get(sunucu.adres("/yonlen"), elle)).durum, 302);

    EXPECT_FALSE(bekle(istemci.get(QUrl())).hata.isEmpty());
    sunucu.kapat();
    const HttpCevap kapali = bekle(istemci.get(sunucu.adres("/a")));
    EXPECT_FALSE(kapali.isBasarili());
    EXPECT_FALSE(kapali.hata.isEmpty());
}

TEST(HttpIstemciTest, FormFieldsKeepTheirOrderAndAreEscaped)
{
    SahteHttpSunucu sunucu;
    sunucu.yol("POST", "/f", SahteHttpSunucu::Yanit{200, "ok"});
    HttpIstemci istemci;
    HttpIstemci::Secenekler s;
    s.basliklar.insert("Referer", "http://127.0.0.1/giris");
    const QList<std::pair<QString, QString>> alanlar{
        {QStringLiteral("z"), QStringLiteral("1")},
        {QStringLiteral("__VIEWSTATE"), QStringLiteral("a+b/c=d&e")},
        {QStringLiteral("ad"), QStringLiteral("Ayşe Öz")}};
    EXPECT_TRUE(bekle(istemci.postForm(sunucu.adres("/f"), alanlar, s)).isBasarili());
    const auto& istek = sunucu.istekler.last();
    EXPECT_EQ(istek.basliklar.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(istek.basliklar.value("referer"), "http://127.0.0.1/giris");
    EXPECT_EQ(istek.govde, "z=1&__VIEWSTATE=a%2Bb%2Fc%3Dd%26e&ad=Ay%C5%9Fe+%C3%96z");
}

TEST(HttpIstemciTest, MultipartUploadReportsProgressAndKeepsFields)
{
    SahteHttpSunucu sunucu;
    sunucu.yol("POST", "/yukle", SahteHttpSunucu::Yanit{200, "{}"});
    HttpIstemci istemci;
    QByteArray icerik(200000, 'x');
    icerik[0] = '\0';
    qint64 son = 0, toplam = 0;
    int adim = 0;
    HttpIstemci::Secenekler s;
    s.gonderimIlerlemesi = [&](qint64 g, qint64 t) {
        EXPECT_GE(g, son);
        son = g;
        toplam = t;
        ++adim;
    };
    const HttpCevap c = bekle(istemci.postMultipart(
        sunucu.adres("/yukle"),
        {{QStringLiteral("talep"), "{\"s\":1}"}, {QStringLiteral("file"), icerik, QStringLiteral("genel_pt_PT")}}, s));
    EXPECT_TRUE(c.isBasarili());
    EXPECT_GE(adim, 1);
    EXPECT_GT(toplam, icerik.size());
    EXPECT_EQ(son, toplam);
    const auto alanlar = SahteHttpSunucu::multipartAlanlari(sunucu.istekler.last());
    ASSERT_EQ(alanlar.size(), 2);
    EXPECT_EQ(alanlar[0].ad, "talep");
    EXPECT_EQ(alanlar[0].deger, "{\"s\":1}");
    EXPECT_TRUE(alanlar[0].dosyaAdi.isEmpty());
    EXPECT_EQ(alanlar[1].ad, "file");
    EXPECT_EQ(alanlar[1].deger, icerik);
    EXPECT_EQ(alanlar[1].dosyaAdi, "genel_pt_PT");
    EXPECT_EQ(alanlar[1].tur, "application/octet-stream");
}

TEST(HttpIstemciTest, DownloadProgressAndRepeatedHeaders)
{
    SahteHttpSunucu sunucu;
    const QByteArray veri(300000, '\x7f');
    SahteHttpSunucu::Yanit y{200, veri};
    y.basliklar = {{"Set-Cookie", "ASP.NET_SessionId=abc; path=/"}, {"Set-Cookie", "oturum=xyz; HttpOnly"}, {"X-Bir", "1"}};
    sunucu.yol("GET", "/indir", y);
    HttpIstemci istemci;
    qint64 son = 0;
    HttpIstemci::Secenekler s;
    s.alimIlerlemesi = [&](qint64 g, qint64) { son = g; };
    const HttpCevap c = bekle(istemci.get(sunucu.adres("/indir"), s));
    ASSERT_TRUE(c.isBasarili());
    EXPECT_EQ(c.govde, veri);
    EXPECT_EQ(son, veri.size());
    EXPECT_EQ(c.basliklarHepsi("Set-Cookie"),
              (QList<QByteArray>{"ASP.NET_SessionId=abc; path=/", "oturum=xyz; HttpOnly"}));
    EXPECT_EQ(c.basliklarHepsi("x-bir"), QList<QByteArray>{"1"});
    EXPECT_TRUE(c.basliklarHepsi("x-yok").isEmpty());
}

TEST(HttpIstemciTest, CancelAndTimeLimitEndTheCallAsFailures)
{
    SahteHttpSunucu sunucu;
    SahteHttpSunucu::Yanit asili;
    asili.cevapVerme = true;
    sunucu.yol("GET", "/asili", asili);
    HttpIstemci istemci;

    HttpIstemci::Secenekler s;
    auto gelecek = istemci.get(sunucu.adres("/asili"), s);
    while (sunucu.istekler.isEmpty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    s.iptal.iptalEt();
    const HttpCevap iptal = bekle(gelecek);
    EXPECT_TRUE(iptal.iptalEdildi);
    EXPECT_FALSE(iptal.isBasarili());
    EXPECT_FALSE(iptal.zamanAsimi);

    // A token that is already cancelled sends nothing.
    const qsizetype once = sunucu.istekler.size();
    EXPECT_TRUE(bekle(istemci.get(sunucu.adres("/asili"), s)).iptalEdildi);
    EXPECT_EQ(sunucu.istekler.size(), once);

    HttpIstemci::Secenekler kisa;
    kisa.zamanAsimiMs = 300;
    const HttpCevap zaman = bekle(istemci.get(sunucu.adres("/asili"), kisa));
    EXPECT_TRUE(zaman.zamanAsimi);
    EXPECT_FALSE(zaman.iptalEdildi);
    EXPECT_FALSE(zaman.isBasarili());
    EXPECT_FALSE(zaman.hata.isEmpty());
}

TEST(HttpIstemciTest, ServerWithUntrustedCertificateIsRefused)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    QTemporaryDir klasor;
    const QString anahtar = klasor.filePath(QStringLiteral("k.pem"));
    const QString sertifika = klasor.filePath(QStringLiteral("c.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                                              QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                                              anahtar, QStringLiteral("-out"), sertifika, QStringLiteral("-days"),
                                              QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        GTEST_SKIP() << "openssl could not make a certificate";

    QFile k(anahtar), c(sertifika);
    ASSERT_TRUE(k.open(QIODevice::ReadOnly) && c.open(QIODevice::ReadOnly));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPrivateKey(QSslKey(k.readAll(), QSsl::Rsa));
    tls.setLocalCertificate(QSslCertificate(c.readAll()));
    QSslServer sunucu;
    sunucu.setSslConfiguration(tls);
    int cevaplanan = 0;
    QObject::connect(&sunucu, &QSslServer::pendingConnectionAvailable, &sunucu, [&] {
        while (QTcpSocket* s = sunucu.nextPendingConnection()) {
            QObject::connect(s, &QTcpSocket::readyRead, s, [s, &cevaplanan] {
                ++cevaplanan;
                s->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
                s->disconnectFromHost();
            });
        }
    });
    QObject::connect(&sunucu, &QSslServer::errorOccurred, &sunucu, [](QSslSocket*, QAbstractSocket::SocketError) {});
    ASSERT_TRUE(sunucu.listen(QHostAddress::LocalHost, 0));

    HttpIstemci istemci;
    const HttpCevap cevap = bekle(istemci.get(QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(sunucu.serverPort()))));
    EXPECT_FALSE(cevap.isBasarili());
    EXPECT_FALSE(cevap.hata.isEmpty());
    EXPECT_EQ(cevaplanan, 0) << cevap.hata.toStdString();
    EXPECT_TRUE(cevap.hata.contains(QStringLiteral("SSL"), Qt::CaseInsensitive)) << cevap.hata.toStdString();
}

// Hostile replies: an endless body, one announcing more than the cap, and
// one that trickles a byte at a time within the idle limit. Each call ends
// as a failure with its reason and without the body.
TEST(HttpIstemciTest, BodyCapAndTotalDeadlineEndHostileReplies)
{
    SahteHttpSunucu sunucu;
    sunucu.yol("GET", "/sonsuz", SahteHttpSunucu::akanYanit("HTTP/1.1 200 X\r\nContent-Type: application/json\r\n\r\n", 1,
                                                            QByteArray(64 << 10, 'a')));
    sunucu.yol("GET", "/uc-gb",
               SahteHttpSunucu::akanYanit("HTTP/1.1 200 X\r\nContent-Length: 3000000000\r\n\r\n", 1, QByteArray(1024, 'b')));
    sunucu.yol("GET", "/damla", SahteHttpSunucu::akanYanit("HTTP/1.1 200 X\r\nContent-Length: 1000\r\n\r\n", 100, "c"));
    sunucu.yol("GET", "/tam", SahteHttpSunucu::Yanit{200, QByteArray(1 << 20, 'd')});
    HttpIstemci istemci;

    HttpIstemci::Secenekler s;
    s.enFazlaBoyut = 1 << 20;
    const HttpCevap sonsuz = bekle(istemci.get(sunucu.adres("/sonsuz"), s));
    EXPECT_TRUE(sonsuz.boyutAsimi);
    EXPECT_FALSE(sonsuz.zamanAsimi);
    EXPECT_FALSE(sonsuz.isBasarili());
    EXPECT_TRUE(sonsuz.govde.isEmpty());
    EXPECT_EQ(sonsuz.hata, "The answer is larger than 1048576 bytes");

    // Refused on the announced length, before a byte of the body is taken.
    qint64 alinan = 0;
    s.alimIlerlemesi = [&alinan](qint64 g, qint64) { alinan = g; };
    const HttpCevap ucGb = bekle(istemci.get(sunucu.adres("/uc-gb"), s));
    EXPECT_TRUE(ucGb.boyutAsimi);
    EXPECT_FALSE(ucGb.zamanAsimi);
    EXPECT_TRUE(ucGb.govde.isEmpty());
    EXPECT_EQ(ucGb.hata, "The answer is larger than 1048576 bytes");
    EXPECT_LT(alinan, 1 << 20);
    s.alimIlerlemesi = {};

    // Exactly the cap is still an answer.
    const HttpCevap tam = bekle(istemci.get(sunucu.adres("/tam"), s));
    EXPECT_TRUE(tam.isBasarili());
    EXPECT_EQ(tam.govde.size(), 1 << 20);

    // A byte every 100 ms never trips the idle limit; the deadline ends it.
    HttpIstemci::Secenekler yavas;
    yavas.zamanAsimiMs = 1000;
    yavas.toplamSureMs = 700;
    QElapsedTimer sure;
    sure.start();
    const HttpCevap damla = bekle(istemci.get(sunucu.adres("/damla"), yavas));
    EXPECT_TRUE(damla.zamanAsimi);
    EXPECT_FALSE(damla.boyutAsimi);
    EXPECT_FALSE(damla.isBasarili());
    EXPECT_TRUE(damla.govde.isEmpty());
    EXPECT_EQ(damla.hata, QStringLiteral("No complete answer within 0.7 seconds"));
    // Not before the deadline; how soon after it is bench_net's figure.
    EXPECT_GE(sure.elapsed(), 650);
}

namespace {

// A line of /proc/self/status in KiB ("VmRSS", "VmHWM").
qint64 bellekKb(const QByteArray& ad)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& satir : f.readAll().split('\n'))
        if (satir.startsWith(ad + ':'))
            return satir.mid(ad.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Peak resident memory ("VmHWM") counts from now on; answers the resident
// memory now, in KiB.
qint64 tepeyiSifirla()
{
    const qint64 simdi = bellekKb("VmRSS");
    QFile sifirla(QStringLiteral("/proc/self/clear_refs"));
    if (sifirla.open(QIODevice::WriteOnly))
        sifirla.write("5");
    return simdi;
}

// The call ended at its cap as a failure: no status, no body.
void sinirdaBitti(const HttpCevap& c)
{
    EXPECT_TRUE(c.boyutAsimi) << c.hata.toStdString();
    EXPECT_FALSE(c.zamanAsimi);
    EXPECT_FALSE(c.isBasarili());
    EXPECT_EQ(c.durum, 0);
    EXPECT_TRUE(c.govde.isEmpty());
}

// The figures of a hostile reply, for the record of a run.
void rakamlariYaz(const std::string& ad, qint64 sinir, qint64 gecenMs, qint64 tepeKb, qint64 alinan)
{
    std::cout << "[ figures  ] " << ad << ", cap " << (sinir >> 20) << " MiB: failed after " << gecenMs
              << " ms, peak resident memory +" << tepeKb / 1024 << " MiB, progress at most " << alinan << " bytes"
              << std::endl;
}

// A call against a hostile reply: the cap, an idle limit of 5 s, and the
// most bytes the progress ever told of, in `alinan`.
HttpIstemci::Secenekler dusmanaKarsi(qint64 sinir, qint64& alinan)
{
    HttpIstemci::Secenekler s;
    s.enFazlaBoyut = sinir;
    s.zamanAsimiMs = 5000;
    s.alimIlerlemesi = [&alinan](qint64 gecen, qint64) { alinan = std::max(alinan, gecen); };
    return s;
}

} // namespace

// A fast body that never ends, chunked or without a length, while the
// interface thread is busy for a moment (drawing, a data base write): the
// network thread must not read on ahead, so the call ends at its cap, not at
// its idle limit, and what the connection took stays near the cap. Without a
// read limit the reply took hundreds of megabytes in that moment. A call with
// a body to send is started by Qt later than a GET, and took them every time.
TEST(HttpIstemciTest, EndlessBodiesEndAtTheCapHoldingLittleMoreThanIt)
{
    const qint64 sinir = HttpIstemci::JSON_SINIRI;
    for (const SelSunucu::Sel& d : SelSunucu::seller()) {
        SCOPED_TRACE(d.ad);
        SelSunucu sunucu(d.bas, d.parca);
        HttpIstemci istemci;
        qint64 alinan = 0;
        const HttpIstemci::Secenekler s = dusmanaKarsi(sinir, alinan);
        const qint64 once = tepeyiSifirla();
        QElapsedTimer sure;
        sure.start();
        QFuture<HttpCevap> f = d.gonderim ? istemci.post(sunucu.adres(), R"({"s":1})", "application/json", s)
                                          : istemci.get(sunucu.adres(), s);
        SelSunucu::arayuzuMesgulEt(150);
        const HttpCevap c = bekle(f);
        const qint64 gecen = sure.elapsed();
        rakamlariYaz(std::string("plain, ") + d.ad, sinir, gecen, bellekKb("VmHWM") - once, alinan);
        sinirdaBitti(c);
        EXPECT_EQ(c.hata, QStringLiteral("The answer is larger than %1 bytes").arg(sinir));
        // The progress tells of no more than the cap.
        EXPECT_LE(alinan, sinir);
#if !defined(__SANITIZE_ADDRESS__)
        // Resident memory is only a fair measure without the sanitizer's
        // shadow and quarantine.
        const qint64 tepe = bellekKb("VmHWM");
        if (once > 0 && tepe > 0) {
            EXPECT_LT(tepe - once, (2 * sinir + (16 << 20)) / 1024) << "peak " << tepe << " KiB from " << once << " KiB";
        }
#else
        Q_UNUSED(once);
#endif
    }
}

// A reply that sent its head and part of its body and then nothing: the
// idle limit ends it as a failure without a status, never as "200" with a
// part of a body.
TEST(HttpIstemciTest, IdleLimitAfterPartOfTheBodyIsNoAnswer)
{
    SahteHttpSunucu sunucu;
    SahteHttpSunucu::Yanit y;
    y.akis = [](QTcpSocket* s) { s->write("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n" + QByteArray(65536, 'x')); };
    sunucu.yol("GET", "/yarim", y);
    HttpIstemci istemci;
    HttpIstemci::Secenekler s;
    s.zamanAsimiMs = 300;
    const HttpCevap c = bekle(istemci.get(sunucu.adres("/yarim"), s));
    EXPECT_TRUE(c.zamanAsimi);
    EXPECT_FALSE(c.isBasarili());
    EXPECT_EQ(c.durum, 0);
    EXPECT_TRUE(c.govde.isEmpty());
}

// Every redirect hop is checked before anything is sent to it: from plain
// HTTP on this machine a hop may stay on this machine or go to HTTPS, never
// to plain HTTP elsewhere, where the body (a password) would go in clear.
// The refused host's name is never even looked up.
TEST(HttpIstemciTest, RedirectHopsAreNeverLessSafe)
{
    SahteHttpSunucu sunucu;
    const QByteArray yerel = "http://localhost:" + QByteArray::number(sunucu.adres().port());
    struct Durum
    {
        QByteArray hedef;
        bool izlenir;
    };
    const QList<Durum> durumlar = {
        {"http://redirect-target.invalid/kurum/giris", false},
        {"HTTP://redirect-target.invalid:80/kurum/giris?a=1", false},
        {"//redirect-target.invalid/kurum/giris", false},
        {"/hedef", true},
        {yerel + "/hedef", true},
    };
    sunucu.yol("POST", "/hedef", [](const SahteHttpSunucu::Istek& i) { return SahteHttpSunucu::Yanit{200, "geldi:" + i.govde}; });
    // Every request to another host, a redirected one too, asks for its
    // proxy before its host is looked up (this machine's are not asked for).
    struct Vekiller : QNetworkProxyFactory
    {
        explicit Vekiller(QStringList* hostlar) : _hostlar(hostlar) {}
        QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& sorgu) override
        {
            *_hostlar << sorgu.peerHostName();
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        }
        QStringList* _hostlar;
    };
    QStringList hostlar;
    QNetworkProxyFactory::setApplicationProxyFactory(new Vekiller(&hostlar));
    QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(QUrl(QStringLiteral("http://redirect-target.invalid/"))));
    ASSERT_EQ(hostlar, QStringList{QStringLiteral("redirect-target.invalid")});
    hostlar.clear();
    HttpIstemci istemci;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.hedef.toStdString());
        SahteHttpSunucu::Yanit yonlen{307, ""};
        yonlen.basliklar = {{"Location", d.hedef}};
        sunucu.yol("POST", "/giris", yonlen);
        sunucu.istekler.clear();
        const HttpCevap c = bekle(istemci.postJson(sunucu.adres("/giris"), JsonDeger::nesne({{"parola", "gizliParola"}})));
        if (d.izlenir) {
            EXPECT_TRUE(c.isBasarili()) << c.hata.toStdString();
            EXPECT_EQ(c.govde, R"(geldi:{"parola":"gizliParola"})");
            EXPECT_EQ(sunucu.istekler.size(), 2);
            continue;
        }
        EXPECT_TRUE(c.guvensizYonlendirme) << c.hata.toStdString();
        EXPECT_FALSE(c.isBasarili());
        EXPECT_EQ(c.durum, 0);
        EXPECT_TRUE(c.hata.startsWith(QStringLiteral("Refused a redirect"))) << c.hata.toStdString();
        EXPECT_FALSE(c.hata.contains(QStringLiteral("kurum"))) << "no path or query in the message";
        EXPECT_EQ(sunucu.istekler.size(), 1);
    }
    EXPECT_TRUE(hostlar.isEmpty()) << hostlar.join(u' ').toStdString();
    QNetworkProxyFactory::setApplicationProxyFactory(nullptr);

    // Following stays off when asked: the 307 is the answer.
    HttpIstemci::Secenekler elle;
    elle.yonlendirmeyiIzle = false;
    sunucu.yol("POST", "/giris", [](const SahteHttpSunucu::Istek&) {
        SahteHttpSunucu::Yanit y{307, ""};
        y.basliklar = {{"Location", "http://redirect-target.invalid/"}};
        return y;
    });
    const HttpCevap elleCevap = bekle(istemci.post(sunucu.adres("/giris"), "{}", "application/json", elle));
    EXPECT_EQ(elleCevap.durum, 307);
    EXPECT_FALSE(elleCevap.guvensizYonlendirme);
}

// Qt reads a reply's head byte by byte on the client's network thread and
// sees an abort only after it; a head of 200,000 lines kept that thread,
// and so the next call of the same client, busy for about 15 s after the
// first call had timed out. The next call is answered in full within a
// deadline of its own, many times its usual time (17 ms, about 100 ms on a
// busy machine: bench_net's figure), so a held call fails here.
TEST(HttpIstemciTest, AHugeHeadThatTimesOutDoesNotHoldTheNextCall)
{
    SahteHttpSunucu sunucu;
    sunucu.yol("GET", "/bas", SahteHttpSunucu::bitmeyenBasYaniti(200000));
    sunucu.yol("GET", "/a", SahteHttpSunucu::Yanit{200, "merhaba"});
    HttpIstemci istemci;
    HttpIstemci::Secenekler s;
    s.zamanAsimiMs = 500;
    const HttpCevap ilk = bekle(istemci.get(sunucu.adres("/bas"), s));
    EXPECT_TRUE(ilk.zamanAsimi);
    EXPECT_EQ(ilk.durum, 0);

    HttpIstemci::Secenekler sinirli;
    sinirli.toplamSureMs = 5000;
    const HttpCevap sonraki = bekle(istemci.get(sunucu.adres("/a"), sinirli));
    EXPECT_FALSE(sonraki.zamanAsimi) << "the next call was held past its deadline";
    EXPECT_TRUE(sonraki.isBasarili()) << sonraki.hata.toStdString();
    EXPECT_EQ(sonraki.govde, "merhaba");
}

namespace {

SahteHttpSunucu::Yanit paketliYanit(int durum, const QByteArray& kodlama, const QByteArray& govde)
{
    SahteHttpSunucu::Yanit y{durum, govde, "text/html"};
    y.basliklar = {{"Content-Encoding", kodlama}};
    return y;
}

} // namespace

// The client asks for gzip and deflate and unpacks them itself; what it
// cannot unpack, or what ends before the packed stream does, is no answer.
TEST(HttpIstemciTest, PackedBodiesAreUnpackedOrRefused)
{
    const QByteArray sayfa = QByteArray("<html>Öğrenci listesi</html>").repeated(500);
    const QByteArray gzip = SahteGzip::paketle(sayfa, SahteGzip::Tur::gzip);
    struct Durum
    {
        const char* ad;
        SahteHttpSunucu::Yanit yanit;
        int durum;              // 0: a failure
        QByteArray govde;
        const char* hata;       // a part of the failure text
    };
    const QList<Durum> durumlar = {
        {"gzip", paketliYanit(200, "gzip", gzip), 200, sayfa, nullptr},
        {"x-gzip", paketliYanit(200, "x-gzip", gzip), 200, sayfa, nullptr},
        {"gzip in capitals", paketliYanit(200, "GZIP", gzip), 200, sayfa, nullptr},
        {"deflate in zlib", paketliYanit(200, "deflate", SahteGzip::paketle(sayfa, SahteGzip::Tur::zlib)), 200, sayfa, nullptr},
        {"raw deflate", paketliYanit(200, "deflate", SahteGzip::paketle(sayfa, SahteGzip::Tur::ham)), 200, sayfa, nullptr},
        {"two gzip members", paketliYanit(200, "gzip", gzip + SahteGzip::paketle("son", SahteGzip::Tur::gzip)), 200,
         sayfa + "son", nullptr},
        {"identity", paketliYanit(200, "identity", "duz"), 200, "duz", nullptr},
        {"empty gzip body", paketliYanit(204, "gzip", ""), 204, "", nullptr},
        {"an error page in gzip", paketliYanit(404, "gzip", gzip), 404, sayfa, nullptr},
        {"cut short", paketliYanit(200, "gzip", gzip.left(gzip.size() / 2)), 0, "", "packed"},
        {"without its trailer", paketliYanit(200, "gzip", gzip.left(gzip.size() - 4)), 0, "", "packed"},
        {"not gzip", paketliYanit(200, "gzip", "<html>duz metin</html>"), 0, "", "packed"},
        {"brotli", paketliYanit(200, "br", "xyz"), 0, "", "br"},
        {"gzip twice", paketliYanit(200, "gzip, gzip", SahteGzip::paketle(gzip, SahteGzip::Tur::gzip)), 0, "", "gzip, gzip"},
    };
    SahteHttpSunucu sunucu;
    HttpIstemci istemci;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        sunucu.yol("GET", "/p", d.yanit);
        const HttpCevap c = bekle(istemci.get(sunucu.adres("/p")));
        EXPECT_EQ(sunucu.istekler.last().basliklar.value("accept-encoding"), "gzip, deflate");
        EXPECT_EQ(c.durum, d.durum) << c.hata.toStdString();
        EXPECT_EQ(c.govde, d.govde);
        if (d.hata) {
            EXPECT_FALSE(c.isBasarili());
            EXPECT_TRUE(c.hata.contains(QLatin1String(d.hata))) << c.hata.toStdString();
        } else {
            EXPECT_TRUE(c.hata.isEmpty()) << c.hata.toStdString();
        }
    }

    // The cap counts the unpacked bytes: exactly the cap is an answer, a byte more is not.
    HttpIstemci::Secenekler s;
    s.enFazlaBoyut = sayfa.size();
    sunucu.yol("GET", "/p", paketliYanit(200, "gzip", gzip));
    EXPECT_EQ(bekle(istemci.get(sunucu.adres("/p"), s)).govde, sayfa);
    s.enFazlaBoyut = sayfa.size() - 1;
    const HttpCevap fazla = bekle(istemci.get(sunucu.adres("/p"), s));
    EXPECT_TRUE(fazla.boyutAsimi);
    EXPECT_FALSE(fazla.isBasarili());
    EXPECT_TRUE(fazla.govde.isEmpty());
}

// A gzip answer that unpacks past the cap (1 GiB announced with its packed
// length of about 1 MiB, or an endless stream, chunked or without a length)
// ends at the cap, not at the idle limit, holding little more than the cap,
// and the progress never tells of more than the cap. Qt's own unpacking let
// such a body run to the idle limit and ended it as "200" with no body.
TEST(HttpIstemciTest, GzipBombsEndAtTheCapHoldingLittleMoreThanIt)
{
    struct Durum
    {
        const char* cerceve;
        qint64 mib;
    };
    const QList<Durum> durumlar = {{"length", 1024}, {"chunked", -1}, {"none", -1}};
    // The JSON cap, and a cap past the 10 MiB at which Qt's own check starts.
    const QList<qint64> sinirlar = {HttpIstemci::JSON_SINIRI, HttpIstemci::RESIM_SINIRI};
    for (const qint64 sinir : sinirlar) {
        for (const Durum& d : durumlar) {
            SCOPED_TRACE(std::string(d.cerceve) + ", cap " + std::to_string(sinir));
            SahteHttpSunucu sunucu;
            sunucu.yol("GET", "/bomba", SahteGzip::yanit(d.cerceve, d.mib));
            HttpIstemci istemci;
            qint64 alinan = 0;
            const HttpIstemci::Secenekler s = dusmanaKarsi(sinir, alinan);
            const qint64 once = tepeyiSifirla();
            QElapsedTimer sure;
            sure.start();
            const HttpCevap c = bekle(istemci.get(sunucu.adres("/bomba"), s));
            const qint64 gecen = sure.elapsed();
            const qint64 tepe = bellekKb("VmHWM");
            rakamlariYaz(std::string("gzip, ") + d.cerceve, sinir, gecen, tepe - once, alinan);
            sinirdaBitti(c);
            EXPECT_EQ(c.hata, QStringLiteral("The answer is larger than %1 bytes").arg(sinir));
            EXPECT_LE(alinan, sinir);
#if !defined(__SANITIZE_ADDRESS__)
            if (once > 0 && tepe > 0) {
                EXPECT_LT(tepe - once, (sinir + (16 << 20)) / 1024) << "peak " << tepe << " KiB from " << once << " KiB";
            }
#endif
        }
    }
}

// A stream that ends where it says, unpacking to more than Qt's own 10 MiB
// check, is an answer when the cap allows it.
TEST(HttpIstemciTest, ALargeGzipBodyWithinTheCapIsAnAnswer)
{
    SahteHttpSunucu sunucu;
    sunucu.yol("GET", "/g", SahteGzip::yanit("length", 24));
    HttpIstemci istemci;
    HttpIstemci::Secenekler s;
    s.enFazlaBoyut = HttpIstemci::FONT_SINIRI;
    qint64 son = 0, toplam = 0;
    s.alimIlerlemesi = [&](qint64 gecen, qint64 t) {
        son = gecen;
        toplam = t;
    };
    const HttpCevap c = bekle(istemci.get(sunucu.adres("/g"), s));
    ASSERT_TRUE(c.isBasarili()) << c.hata.toStdString();
    EXPECT_EQ(c.govde.size(), 24 << 20);
    EXPECT_EQ(c.govde.count('\0'), 24 << 20);
    // The progress counts the bytes as they came, against their announced length.
    EXPECT_EQ(son, SahteGzip(24).boy());
    EXPECT_EQ(toplam, SahteGzip(24).boy());
}

// An HTTP error status is an answer; a transfer that breaks is a failure
// with its cause, whatever status came before the break.
TEST(HttpIstemciTest, StatusesAreAnswersAndBrokenTransfersFailures)
{
    SahteHttpSunucu sunucu;
    HttpIstemci istemci;
    for (const int durum : {400, 401, 403, 404, 405, 409, 410, 418, 422, 429, 500, 501, 502, 503, 504}) {
        SCOPED_TRACE(durum);
        sunucu.yol("GET", "/d", SahteHttpSunucu::Yanit{durum, "sayfa " + QByteArray::number(durum), "text/html"});
        const HttpCevap c = bekle(istemci.get(sunucu.adres("/d")));
        EXPECT_EQ(c.durum, durum);
        EXPECT_TRUE(c.hata.isEmpty()) << c.hata.toStdString();
        EXPECT_EQ(c.govde, "sayfa " + QByteArray::number(durum));
        EXPECT_EQ(c.hataMetni(), QStringLiteral("HTTP %1").arg(durum));
    }
    for (const int durum : {200, 404, 500}) {
        SCOPED_TRACE(durum);
        SahteHttpSunucu::Yanit kesik;
        kesik.akis = [durum](QTcpSocket* s) {
            s->write("HTTP/1.1 " + QByteArray::number(durum) + " X\r\nContent-Length: 1000\r\n\r\n" + QByteArray(100, 'k'));
            s->disconnectFromHost();
        };
        sunucu.yol("GET", "/kesik", kesik);
        const HttpCevap c = bekle(istemci.get(sunucu.adres("/kesik")));
        EXPECT_FALSE(c.isBasarili());
        EXPECT_EQ(c.durum, 0);
        EXPECT_TRUE(c.govde.isEmpty());
        EXPECT_FALSE(c.hata.isEmpty());
    }
}

// A redirect loop ends as "Too many redirects"; a redirect to a scheme
// other than HTTP(S) is refused and named, and nothing goes there.
TEST(HttpIstemciTest, RedirectLoopsAndOtherSchemesFailNamingWhatHappened)
{
    SahteHttpSunucu sunucu;
    auto yonlen = [](const QByteArray& hedef) {
        SahteHttpSunucu::Yanit y{302, ""};
        y.basliklar = {{"Location", hedef}};
        return y;
    };
    sunucu.yol("GET", "/dongu", yonlen("/dongu"));
    sunucu.yol("GET", "/a", yonlen("/b"));
    sunucu.yol("GET", "/b", yonlen("/a"));
    HttpIstemci istemci;
    for (const char* yol : {"/dongu", "/a"}) {
        SCOPED_TRACE(yol);
        sunucu.istekler.clear();
        const HttpCevap c = bekle(istemci.get(sunucu.adres(QString::fromLatin1(yol))));
        EXPECT_FALSE(c.isBasarili());
        EXPECT_EQ(c.durum, 0);
        EXPECT_EQ(c.hata, QStringLiteral("Too many redirects")) << c.hata.toStdString();
        EXPECT_FALSE(c.guvensizYonlendirme);
        EXPECT_EQ(sunucu.istekler.size(), HttpIstemci::EN_FAZLA_YONLENDIRME + 1);
    }
    for (const char* hedef : {"file:///etc/passwd", "data:text/plain,gizli", "ftp://127.0.0.1/dosya", "FILE:/etc/passwd"}) {
        SCOPED_TRACE(hedef);
        sunucu.yol("GET", "/git", yonlen(hedef));
        sunucu.istekler.clear();
        const HttpCevap c = bekle(istemci.get(sunucu.adres("/git")));
        EXPECT_FALSE(c.isBasarili());
        EXPECT_EQ(c.durum, 0);
        EXPECT_TRUE(c.guvensizYonlendirme);
        const QString sema = QUrl(QString::fromLatin1(hedef)).scheme().toLower();
        EXPECT_TRUE(c.hata.startsWith(QStringLiteral("Refused a redirect"))) << c.hata.toStdString();
        EXPECT_TRUE(c.hata.contains(sema + QLatin1Char(':'))) << c.hata.toStdString();
        EXPECT_FALSE(c.hata.contains(QStringLiteral("passwd")));
        EXPECT_EQ(sunucu.istekler.size(), 1);
    }
    // Not followed, the redirect is the answer, for the caller to judge.
    HttpIstemci::Secenekler elle;
    elle.yonlendirmeyiIzle = false;
    const HttpCevap elleCevap = bekle(istemci.get(sunucu.adres("/git"), elle));
    EXPECT_EQ(elleCevap.durum, 302);
    EXPECT_TRUE(elleCevap.hata.isEmpty());
}

// A chain of hops reaches its end (Qt's own following ended such a chain
// after a few hops as status 100 with no body). A 303, and a 301 or 302 to
// a POST, go on as a GET without the body; a 307 or 308 repeats the POST.
TEST(HttpIstemciTest, RedirectChainsAreFollowedToTheirEnd)
{
    SahteHttpSunucu sunucu;
    auto yonlen = [](int durum, const QByteArray& hedef) {
        SahteHttpSunucu::Yanit y{durum, "tasindi"};
        y.basliklar = {{"Location", hedef}};
        return y;
    };
    for (int i = 1; i < HttpIstemci::EN_FAZLA_YONLENDIRME; ++i)
        sunucu.yol("GET", "/z" + QByteArray::number(i), yonlen(302, "/z" + QByteArray::number(i + 1)));
    sunucu.yol("GET", "/z" + QByteArray::number(HttpIstemci::EN_FAZLA_YONLENDIRME),
               [](const SahteHttpSunucu::Istek&) { return SahteHttpSunucu::Yanit{200, "son"}; });
    HttpIstemci istemci;
    const HttpCevap zincir = bekle(istemci.get(sunucu.adres("/z1")));
    EXPECT_TRUE(zincir.isBasarili()) << zincir.hata.toStdString();
    EXPECT_EQ(zincir.govde, "son");
    EXPECT_EQ(sunucu.istekler.size(), HttpIstemci::EN_FAZLA_YONLENDIRME);

    auto yanitla = [](const SahteHttpSunucu::Istek& i) {
        return SahteHttpSunucu::Yanit{200, i.yontem + ":" + i.govde};
    };
    sunucu.yol("GET", "/hedef", yanitla);
    sunucu.yol("POST", "/hedef", yanitla);
    const QList<std::pair<int, QByteArray>> durumlar = {
        {301, "GET:"}, {302, "GET:"}, {303, "GET:"}, {307, "POST:{}"}, {308, "POST:{}"}};
    for (const auto& [durum, beklenen] : durumlar) {
        SCOPED_TRACE(durum);
        sunucu.yol("POST", "/form", yonlen(durum, "/hedef"));
        const HttpCevap c = bekle(istemci.post(sunucu.adres("/form"), "{}", "application/json", {}));
        EXPECT_TRUE(c.isBasarili()) << c.hata.toStdString();
        EXPECT_EQ(c.govde, beklenen);
    }
}
