// The HTTP client against hostile replies on 127.0.0.1: how long each call
// takes to end as the failure it must be. The tests check how each ends;
// these are the times, each with its aim. Every figure is the slowest of a
// few runs.

#include "support/SahteGzip.h"
#include "support/SahteHttpSunucu.h"
#include "support/SelSunucu.h"

#include "foundation/net/HttpIstemci.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int TEKRAR = 3;

HttpCevap bekle(QFuture<HttpCevap> f)
{
    while (!f.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return f.result();
}

// The slowest of TEKRAR runs of `cagri`, in ms; -1 when a run did not end
// as `beklenen` says.
double enYavas(const std::function<HttpCevap()>& cagri, const std::function<bool(const HttpCevap&)>& beklenen)
{
    double enCok = 0;
    for (int i = 0; i < TEKRAR; ++i) {
        QElapsedTimer t;
        t.start();
        const HttpCevap c = cagri();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (!beklenen(c)) {
            std::printf("  unexpected end: %s\n", qPrintable(c.hata));
            return -1;
        }
        enCok = std::max(enCok, ms);
    }
    return enCok;
}

void yaz(const char* ne, double ms, const char* hedef)
{
    std::printf("%-62s %8.1f ms  (aim %s)\n", ne, ms, hedef);
}

bool sinirda(const HttpCevap& c)
{
    return c.boyutAsimi && !c.zamanAsimi && c.govde.isEmpty();
}

SahteHttpSunucu::Yanit akanYanit(QByteArray bas, int aralikMs, QByteArray parca)
{
    SahteHttpSunucu::Yanit y;
    y.akis = [bas, aralikMs, parca](QTcpSocket* s) {
        s->write(bas);
        auto* saat = new QTimer(s);
        QObject::connect(saat, &QTimer::timeout, s, [s, parca] {
            if (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < (4 << 20))
                s->write(parca);
        });
        saat->start(aralikMs);
    };
    return y;
}

// An endless body at 1 MiB, and one announcing 3 GB: both end at the cap.
void sinirOlc()
{
    SahteHttpSunucu sunucu;
    sunucu.yol("GET", "/sonsuz", akanYanit("HTTP/1.1 200 X\r\nContent-Type: application/json\r\n\r\n", 1,
                                           QByteArray(64 << 10, 'a')));
    sunucu.yol("GET", "/uc-gb", akanYanit("HTTP/1.1 200 X\r\nContent-Length: 3000000000\r\n\r\n", 1, QByteArray(1024, 'b')));
    HttpIstemci istemci;
    HttpIstemci::Secenekler s;
    s.enFazlaBoyut = 1 << 20;
    const double ms = enYavas(
        [&] {
            const HttpCevap sonsuz = bekle(istemci.get(sunucu.adres("/sonsuz"), s));
            return sinirda(sonsuz) ? bekle(istemci.get(sunucu.adres("/uc-gb"), s)) : sonsuz;
        },
        sinirda);
    yaz("endless body + 3 GB announced, cap 1 MiB, both calls", ms, "< 10 s");
}

// A byte every 100 ms within a 1 s idle limit: the 700 ms deadline ends it.
void sureOlc()
{
    SahteHttpSunucu sunucu;
    sunucu.yol("GET", "/damla", akanYanit("HTTP/1.1 200 X\r\nContent-Length: 1000\r\n\r\n", 100, "c"));
    HttpIstemci istemci;
    HttpIstemci::Secenekler s;
    s.zamanAsimiMs = 1000;
    s.toplamSureMs = 700;
    const double ms = enYavas([&] { return bekle(istemci.get(sunucu.adres("/damla"), s)); },
                              [](const HttpCevap& c) { return c.zamanAsimi && !c.boyutAsimi; });
    yaz("trickle ended by a 700 ms deadline", ms, "0.7 s, < 5 s");
}

// A fast endless body while the interface thread is busy for 150 ms.
void selOlc()
{
    const QByteArray parca(64 << 10, 'a');
    const QByteArray parcali = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const QByteArray boysuz = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    struct Durum
    {
        const char* ad;
        QByteArray bas;
        QByteArray parca;
        bool gonderim;
    };
    const Durum durumlar[] = {
        {"chunked, GET", parcali, "10000\r\n" + parca + "\r\n", false},
        {"no length, GET", boysuz, parca, false},
        {"chunked, POST", parcali, "10000\r\n" + parca + "\r\n", true},
        {"no length, POST", boysuz, parca, true},
    };
    for (const Durum& d : durumlar) {
        const double ms = enYavas(
            [&] {
                SelSunucu sunucu(d.bas, d.parca);
                HttpIstemci istemci;
                HttpIstemci::Secenekler s;
                s.enFazlaBoyut = HttpIstemci::JSON_SINIRI;
                s.zamanAsimiMs = 5000;
                QFuture<HttpCevap> f = d.gonderim ? istemci.post(sunucu.adres(), R"({"s":1})", "application/json", s)
                                                  : istemci.get(sunucu.adres(), s);
                QTimer::singleShot(0, [] {
                    QElapsedTimer mesgul;
                    mesgul.start();
                    while (mesgul.elapsed() < 150) {
                    }
                });
                return bekle(f);
            },
            sinirda);
        yaz(qPrintable(QStringLiteral("endless plain body, %1, cap 4 MiB").arg(QLatin1String(d.ad))), ms, "< 1 s");
    }
}

QByteArray gzipBasi(const char* cerceve, qint64 boy)
{
    QByteArray bas = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Encoding: gzip\r\n";
    if (qstrcmp(cerceve, "length") == 0)
        bas += "Content-Length: " + QByteArray::number(boy) + "\r\n";
    else if (qstrcmp(cerceve, "chunked") == 0)
        bas += "Transfer-Encoding: chunked\r\n";
    else
        bas += "Connection: close\r\n";
    return bas + "\r\n";
}

// Gzip bombs at the JSON and the picture caps; the last is a POST at the
// JSON cap, the way a cloud call meets one.
void gzipOlc()
{
    struct Durum
    {
        const char* cerceve;
        qint64 mib;
        qint64 sinir;
        bool gonderim;
    };
    const Durum durumlar[] = {
        {"length", 1024, HttpIstemci::JSON_SINIRI, false},  {"chunked", -1, HttpIstemci::JSON_SINIRI, false},
        {"none", -1, HttpIstemci::JSON_SINIRI, false},      {"length", 1024, HttpIstemci::RESIM_SINIRI, false},
        {"chunked", -1, HttpIstemci::RESIM_SINIRI, false},  {"none", -1, HttpIstemci::RESIM_SINIRI, false},
        {"chunked", -1, HttpIstemci::JSON_SINIRI, true},
    };
    for (const Durum& d : durumlar) {
        const double ms = enYavas(
            [&] {
                SahteHttpSunucu sunucu;
                auto akis = std::make_shared<SahteGzip>(d.mib);
                const SahteHttpSunucu::Yanit y = SahteHttpSunucu::uretilenYanit(
                    gzipBasi(d.cerceve, akis->boy()), [akis] { return akis->sonraki(64 << 10); },
                    qstrcmp(d.cerceve, "chunked") == 0);
                sunucu.yol(d.gonderim ? "POST" : "GET", "/bomba", y);
                HttpIstemci istemci;
                HttpIstemci::Secenekler s;
                s.enFazlaBoyut = d.sinir;
                s.zamanAsimiMs = 5000;
                return bekle(d.gonderim ? istemci.post(sunucu.adres("/bomba"), "{}", "application/json", s)
                                        : istemci.get(sunucu.adres("/bomba"), s));
            },
            sinirda);
        yaz(qPrintable(QStringLiteral("gzip bomb, %1, %2, cap %3 MiB")
                           .arg(QLatin1String(d.cerceve), QLatin1String(d.gonderim ? "POST" : "GET"))
                           .arg(d.sinir >> 20)),
            ms, "< 1 s");
    }
}

// A 307 to plain HTTP elsewhere is refused without a look-up of its host.
void yonlendirmeOlc()
{
    SahteHttpSunucu sunucu;
    SahteHttpSunucu::Yanit yonlen{307, ""};
    yonlen.basliklar = {{"Location", "http://redirect-target.invalid/kurum/giris"}};
    sunucu.yol("POST", "/giris", yonlen);
    HttpIstemci istemci;
    const double ms = enYavas([&] { return bekle(istemci.postJson(sunucu.adres("/giris"), JsonDeger::nesne({{"a", 1}}))); },
                              [](const HttpCevap& c) { return c.guvensizYonlendirme; });
    yaz("redirect to plain HTTP elsewhere refused", ms, "< 2 s");
}

// After a call timed out inside a head of 200,000 lines, the next call of
// the same client (which waited about 15 s behind it before).
void basOlc()
{
    SahteHttpSunucu sunucu;
    SahteHttpSunucu::Yanit bas;
    bas.akis = [](QTcpSocket* s) {
        QByteArray metin = "HTTP/1.1 200 OK\r\n";
        metin.reserve(6 << 20);
        for (int i = 0; i < 200000; ++i)
            metin += "X-Satir-" + QByteArray::number(i) + ": deger\r\n";
        s->write(metin);
    };
    sunucu.yol("GET", "/bas", bas);
    sunucu.yol("GET", "/a", SahteHttpSunucu::Yanit{200, "merhaba"});
    double enCok = 0;
    for (int i = 0; i < TEKRAR; ++i) {
        HttpIstemci istemci;
        HttpIstemci::Secenekler s;
        s.zamanAsimiMs = 500;
        if (!bekle(istemci.get(sunucu.adres("/bas"), s)).zamanAsimi) {
            std::printf("  the huge head did not time out\n");
            return;
        }
        QElapsedTimer t;
        t.start();
        const HttpCevap c = bekle(istemci.get(sunucu.adres("/a")));
        enCok = std::max(enCok, double(t.nsecsElapsed()) / 1e6);
        if (c.govde != "merhaba") {
            std::printf("  unexpected end: %s\n", qPrintable(c.hata));
            return;
        }
    }
    yaz("next call after a timed-out head of 200,000 lines", enCok, "< 1.5 s");
}

} // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    // The failures' log lines are expected here; only the figures are printed.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    sinirOlc();
    sureOlc();
    selOlc();
    gzipOlc();
    yonlendirmeOlc();
    basOlc();
    return 0;
}
