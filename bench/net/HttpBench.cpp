// The HTTP client against hostile replies on 127.0.0.1: how long each call
// takes to end as the failure it must be. The tests check how each ends;
// these are the times, each with its aim. Every figure is the slowest of a
// few runs.

#include "BenchOlcum.h"
#include "support/SahteGzip.h"
#include "support/SahteHttpSunucu.h"
#include "support/SelSunucu.h"

#include "foundation/net/HttpIstemci.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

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
    return BenchOlcum::enYavas(TEKRAR, [&] {
        const HttpCevap c = cagri();
        if (beklenen(c))
            return true;
        std::printf("  unexpected end: %s\n", qPrintable(c.hata));
        return false;
    });
}

using BenchOlcum::yaz;

bool sinirda(const HttpCevap& c)
{
    return c.boyutAsimi && !c.zamanAsimi && c.govde.isEmpty();
}

// An endless body at 1 MiB, and one announcing 3 GB: both end at the cap.
void sinirOlc()
{
    SahteHttpSunucu sunucu;
    sunucu.yol("GET", "/sonsuz", SahteHttpSunucu::akanYanit("HTTP/1.1 200 X\r\nContent-Type: application/json\r\n\r\n", 1,
                                                            QByteArray(64 << 10, 'a')));
    sunucu.yol("GET", "/uc-gb",
               SahteHttpSunucu::akanYanit("HTTP/1.1 200 X\r\nContent-Length: 3000000000\r\n\r\n", 1, QByteArray(1024, 'b')));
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
    sunucu.yol("GET", "/damla", SahteHttpSunucu::akanYanit("HTTP/1.1 200 X\r\nContent-Length: 1000\r\n\r\n", 100, "c"));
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
    for (const SelSunucu::Sel& d : SelSunucu::seller()) {
        const double ms = enYavas(
            [&] {
                SelSunucu sunucu(d.bas, d.parca);
                HttpIstemci istemci;
                HttpIstemci::Secenekler s;
                s.enFazlaBoyut = HttpIstemci::JSON_SINIRI;
                s.zamanAsimiMs = 5000;
                QFuture<HttpCevap> f = d.gonderim ? istemci.post(sunucu.adres(), R"({"s":1})", "application/json", s)
                                                  : istemci.get(sunucu.adres(), s);
                SelSunucu::arayuzuMesgulEt(150);
                return bekle(f);
            },
            sinirda);
        yaz(qPrintable(QStringLiteral("endless plain body, %1, cap 4 MiB").arg(QLatin1String(d.ad))), ms, "< 1 s");
    }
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
                sunucu.yol(d.gonderim ? "POST" : "GET", "/bomba", SahteGzip::yanit(d.cerceve, d.mib));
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
    sunucu.yol("GET", "/bas", SahteHttpSunucu::bitmeyenBasYaniti(200000));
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
    BenchOlcum::loglariSustur();
    sinirOlc();
    sureOlc();
    selOlc();
    gzipOlc();
    yonlendirmeOlc();
    basOlc();
    return 0;
}
