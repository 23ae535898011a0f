/*
 * Runs OgreticiKontrolServis with its default clients, so requests really pass over HTTP to a
 * local fake server and answers arrive through the event loop. A test puts the reply envelope in
 * zarf, and kontrol() starts the check and waits for its callback. The outcome is then read from
 * the SQLite file, the requests the server recorded and the toasts collected by dialoglar. The
 * services are singletons, so SetUp sets the database, device data, address and clients anew.
 */
#include "help/servis/OgreticiKontrolServis.h"

#include "cloud/servis/HalvorenServis.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/device/CihazData.h"
#include "foundation/platform/PlatformServis.h"
#include "foundation/ui/DialogSunucu.h"
#include "foundation/util/UniqIdHelper.h"
#include "help/sistem/VeritabaniSistem.h"
#include "support/AyarTestOrtam.h"
#include "support/ResimVerisi.h"
#include "support/SahteHttpSunucu.h"
#include "support/SenaryoSunucu.h"
#include "support/Sqlite3Sorgu.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The check and the picture download against a fake cloud service on
// 127.0.0.1, through the program's cloud client.
class OgreticiBulutTest : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        AyarTestOrtam::SetUp();
        DialogSunucu::kur(&dialoglar);
        platform.baglanti = true;
        PlatformServis::kur(&platform);
        UniqIdHelper::setCihazNo(42);
        // The database singleton may still be open on another test's file, so it is closed before
        // init() gets the new path.
        VeritabaniSistem::inst().testIcinKapat();
        db = klasor.filePath(QStringLiteral("sistem.db"));
        VeritabaniSistem::inst().init(db);
        CihazData::inst().dil = QStringLiteral("tr");
        CihazData::inst().surum = QStringLiteral("2.4.0");
        CihazData::inst().cihazType = 5;
        Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), sunucu.adres().toString());
        // Puts the real clients in place in case another fixture has left substitutes in the
        // singleton.
        OgreticiKontrolServis::inst().varsayilanIstemciler();
        // The handlers read zarf and resim when a request arrives, so a test changes the answer by
        // assigning the member, without registering the route again.
        sunucu.yol("POST", "/servis/islem", [this](const SahteHttpSunucu::Istek&) {
            return SahteHttpSunucu::Yanit{200, QJsonDocument(zarf).toJson(QJsonDocument::Compact), "application/json; charset=utf-8"};
        });
        sunucu.yol("POST", "/servis/DosyaIndir", [this](const SahteHttpSunucu::Istek&) { return resim; });
    }
    std::optional<bool> kontrol(bool tumu)
    {
        // Empty means that no answer has come yet, which a plain bool could not tell from a failed
        // check. After a timeout it stays empty and equals neither true nor false.
        std::optional<bool> sonuc;
        OgreticiKontrolServis::inst().kontrolEt(tumu, [&](bool b) { sonuc = b; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return sonuc.has_value(); }, 10000));
        return sonuc;
    }

    SahtePlatform platform;
    SenaryoSunucu dialoglar;
    SahteHttpSunucu sunucu;
    QTemporaryDir klasor;
    QString db;
    QJsonObject zarf;
    SahteHttpSunucu::Yanit resim{200, pngBaytlari(Qt::green, 8, 8), "image/png"};
};

TEST_F(OgreticiBulutTest, KontrolVeResimGercekIstemciIle)
{
    // The payload in "d" is JSON kept as text. Its one entry has "k" equal to the running version
    // 2.4.0, which makes yenilikSayisi() 1 below.
    zarf = {{"m", 1}, {"d", R"({"a":[{"a":5,"g":"Salon","k":"2.4.0"}],"b":[{"a":50,"f":"Not"}],"c":[{"a":6,"f":5,"g":50,"h":1}],"d":[],"e":[]})"}};
    EXPECT_EQ(kontrol(true), true);
    ASSERT_EQ(sunucu.istekler.size(), 1);
    const QJsonObject talep = QJsonDocument::fromJson(sunucu.istekler[0].govde).object();
    EXPECT_EQ(talep.value("s").toInt(), 13);
    EXPECT_EQ(talep.value("i").toInt(), 1);
    // "a" is 0 because kontrol(true) asks for everything; "c", "d" and "e" are the device type,
    // language and version from SetUp.
    EXPECT_EQ(talep.value("d").toString(), QStringLiteral(R"({"a":0,"b":6,"c":5,"d":"tr","e":"2.4.0"})"));
    // Queried through the file's path and not through VeritabaniSistem, so the row must really
    // have reached the file.
    EXPECT_EQ(sqlite3Sorgu(db, QStringLiteral("SELECT d FROM b")), QStringList{QStringLiteral("Salon")});
    EXPECT_EQ(OgreticiKontrolServis::inst().yenilikSayisi(), 1);

    // The picture: downloaded once, then from the cache.
    for (int i = 0; i < 2; ++i) {
        // The outer optional says whether the callback has run, the inner one whether it brought a
        // picture.
        std::optional<std::optional<QByteArray>> bytes;
        OgreticiKontrolServis::inst().getOgreticiResim(50, [&](std::optional<QByteArray> b) { bytes = b; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return bytes.has_value(); }, 10000));
        EXPECT_EQ(**bytes, pngBaytlari(Qt::green, 8, 8));
    }
    // One check and one picture: the second pass of the loop sent nothing.
    ASSERT_EQ(sunucu.istekler.size(), 2);
    EXPECT_EQ(sunucu.istekler[1].yol, QByteArray("/servis/DosyaIndir"));
    // The quotes are escaped because the record is a string inside the envelope.
    EXPECT_TRUE(sunucu.istekler[1].govde.contains(R"({\"a\":50,\"b\":\"tr\"})")) << sunucu.istekler[1].govde.toStdString();
}

// A service error: code 2 shows the service's text once (the client's own
// pop-ups are off for the check), an HTTP error stores nothing and shows
// the generic failure; offline nothing is asked.
TEST_F(OgreticiBulutTest, HataliCevaplar)
{
    // With code 2 the text in "d" is a plain message, not JSON.
    zarf = {{"m", 2}, {"d", "Bakim var"}};
    EXPECT_EQ(kontrol(false), false);
    EXPECT_EQ(dialoglar.toastlar, QStringList{QStringLiteral("Bakim var")});
    EXPECT_EQ(servis().ogreticiSonKontrolUtc(), 0);

    sunucu.kapat();
    dialoglar.toastlar.clear();
    EXPECT_EQ(kontrol(false), false);
    EXPECT_EQ(dialoglar.toastlar.size(), 1);
    EXPECT_TRUE(dialoglar.dialoglar.isEmpty()) << "no unavailable dialog for the check";

    // No service configured (the delivered setting): as offline, silently.
    Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), QString());
    // The client has already been used with the old address in this test, so its endpoint is reset
    // for the emptied setting to count.
    HalvorenServis::inst().baglantiNoktasiniSifirla();
    dialoglar.toastlar.clear();
    // The platform still reports a connection, so the missing address alone makes the check fail.
    EXPECT_EQ(kontrol(false), false);
    EXPECT_TRUE(dialoglar.toastlar.isEmpty());
}

} // namespace
