#include "support/SahteHttpSunucu.h"

#include "foundation/net/HttpIstemci.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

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
