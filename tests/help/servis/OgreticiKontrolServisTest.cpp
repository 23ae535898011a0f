/*
 * Tests OgreticiKontrolServis without a network. SetUp replaces its two clients with lambdas that
 * record the request bytes and answer at once from yanit or resimYaniti, so callbacks run before
 * the call returns and no event loop is needed. The tests then compare the requests, the stored
 * time of the last check, the count of new entries, the toasts and the picture cache. The last
 * test stands apart and parses OgreticiDosya from raw bytes.
 */
#include "help/servis/OgreticiDosya.h"
#include "help/servis/OgreticiKontrolServis.h"

#include "foundation/device/CihazData.h"
#include "foundation/platform/PlatformServis.h"
#include "foundation/platform/Tercihler.h"
#include "foundation/ui/DialogSunucu.h"
#include "foundation/util/UniqIdHelper.h"
#include "help/sistem/VeritabaniSistem.h"
#include "support/AyarTestOrtam.h"
#include "support/ResimVerisi.h"
#include "support/SenaryoSunucu.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class OgreticiKontrolServisTest : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        AyarTestOrtam::SetUp();
        // Preferences kept on disk would outlast a test, and a leftover yenilik_gorulen_surum
        // would change the counts.
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/tercihler.ini"));
        DialogSunucu::kur(&sunucu);
        platform.baglanti = true;
        PlatformServis::kur(&platform);
        UniqIdHelper::setCihazNo(42);
        VeritabaniSistem::inst().testIcinKapat();
        VeritabaniSistem::inst().init(klasor.filePath(QStringLiteral("sistem.db")));
        CihazData::inst().dil = QStringLiteral("tr");
        CihazData::inst().surum = QStringLiteral("2.4.0");
        CihazData::inst().cihazType = 5;
        // A recognisable start value: seen in a request it shows that the stored time was sent,
        // and any other value later shows that a check has updated it.
        servis().setOgreticiSonKontrolUtc(1234);
        OgreticiKontrolServis& s = OgreticiKontrolServis::inst();
        s.setYenilikSayisi(0);
        s.setKontrolIstemcisi([this](const QByteArray& talep, std::function<void(std::optional<Cevap>)> bitti) {
            talepler << talep;
            bitti(yanit);
        });
        s.setResimIstemcisi([this](const QByteArray& talep, std::function<void(std::optional<QByteArray>)> bitti) {
            resimTalepleri << talep;
            bitti(resimYaniti);
        });
    }
    void TearDown() override
    {
        // The substitute clients capture this fixture, so the singleton must drop them before the
        // object is destroyed.
        OgreticiKontrolServis::inst().varsayilanIstemciler();
        AyarTestOrtam::TearDown();
    }
    std::optional<bool> kontrol(bool tumu = false)
    {
        // Stays empty if the callback was not called during kontrolEt(), and then matches neither
        // expected result.
        std::optional<bool> sonuc;
        OgreticiKontrolServis::inst().kontrolEt(tumu, [&](bool b) { sonuc = b; });
        return sonuc;
    }
    static Cevap kod1(const char* veri)
    {
        // A null pointer gives a reply without payload. The explicit optional is needed so that
        // both branches of the conditional have a common type.
        return {1, veri ? std::optional<QString>(QString::fromUtf8(veri)) : std::nullopt};
    }

    QTemporaryDir klasor;
    SenaryoSunucu sunucu;
    SahtePlatform platform;
    QList<QByteArray> talepler;
    QList<QByteArray> resimTalepleri;
    std::optional<Cevap> yanit;
    std::optional<QByteArray> resimYaniti;
};

// Three entries carry "2.4.0" and the fourth "2.4", so a count by exact text gives 3.
const char* UC_YENI = R"({"a":[{"a":1,"g":"A","k":"2.4.0"},{"a":2,"g":"B","k":"2.4.0"},{"a":3,"g":"C","k":"2.4.0"},{"a":4,"g":"D","k":"2.4"}],
    "b":[],"c":[],"d":[],"e":[]})";

TEST_F(OgreticiKontrolServisTest, TalepAnahtarSirasiVeTumunuGetir)
{
    yanit = kod1(UC_YENI);
    EXPECT_EQ(kontrol(), true);
    EXPECT_EQ(talepler.value(0), QByteArray(R"({"a":1234,"b":6,"c":5,"d":"tr","e":"2.4.0"})"));
    EXPECT_EQ(kontrol(true), true);
    // The first check has just stored a new time, yet 0 is sent, because kontrol(true) ignores the
    // stored value.
    EXPECT_TRUE(talepler.value(1).startsWith(R"({"a":0,)"));
    EXPECT_GE(servis().ogreticiSonKontrolUtc(), 1700000000);
}

TEST_F(OgreticiKontrolServisTest, CevrimdisiSessizceYanlis)
{
    platform.baglanti = false;
    EXPECT_EQ(kontrol(), false);
    EXPECT_TRUE(talepler.isEmpty());
    EXPECT_TRUE(sunucu.toastlar.isEmpty());
}

// Replies other than code 1 show their text (or the generic one) and store
// nothing; code 1 without payload changes nothing and succeeds; a reply that
// cannot be stored leaves setting 20.
TEST_F(OgreticiKontrolServisTest, CevapKodlari)
{
    // In the toast column "*" stands for one toast with any text, an empty string for no toast,
    // and anything else for the exact text.
    const struct { std::optional<Cevap> yanit; bool sonuc; bool ayarDegisir; const char* toast; } durumlar[] = {
        {std::nullopt, false, false, "*"},
        {Cevap{2, QStringLiteral("Servis hatası")}, false, false, "Servis hatası"},
        {Cevap{0, std::nullopt}, false, false, "*"},
        {kod1(nullptr), true, true, ""},
        {kod1(R"({"a":[{"a":9},{"a":9}],"b":[],"c":[],"d":[],"e":[]})"), false, false, ""},
        {kod1("no json"), false, false, ""},
    };
    for (const auto& d : durumlar) {
        // Reset for each row, because the successful row changes the time and toasts would add up.
        servis().setOgreticiSonKontrolUtc(1234);
        sunucu.toastlar.clear();
        yanit = d.yanit;
        EXPECT_EQ(kontrol(), d.sonuc) << d.toast;
        EXPECT_EQ(servis().ogreticiSonKontrolUtc() != 1234, d.ayarDegisir) << d.toast;
        if (QByteArray(d.toast) == "*")
            EXPECT_EQ(sunucu.toastlar.size(), 1);
        else if (*d.toast)
            EXPECT_EQ(sunucu.toastlar, QStringList{QString::fromUtf8(d.toast)});
        else
            EXPECT_TRUE(sunucu.toastlar.isEmpty());
    }
    EXPECT_EQ(VeritabaniSistem::inst().ogretici().kayitSayisi(), 0);
}

TEST_F(OgreticiKontrolServisTest, YenilikSayisi)
{
    OgreticiKontrolServis& s = OgreticiKontrolServis::inst();
    Tercihler::setMetin(QStringLiteral("yenilik_gorulen_surum"), QStringLiteral("2.4.0"));
    yanit = kod1(UC_YENI);
    EXPECT_EQ(kontrol(), true);
    EXPECT_EQ(s.yenilikSayisi(), 0) << "the running version was seen";

    Tercihler::setMetin(QStringLiteral("yenilik_gorulen_surum"), QStringLiteral("2.3.0"));
    // The same four ids are already in the database and the check still succeeds; only a repeated
    // id within one reply makes it fail.
    EXPECT_EQ(kontrol(), true);
    EXPECT_EQ(s.yenilikSayisi(), 3) << "2.4 is not 2.4.0 for the count";

    // Clears the count and also remembers the running version, so the same reply counts 0 at the
    // next check.
    s.yeniliklerGoruldu();
    EXPECT_EQ(s.yenilikSayisi(), 0);
    EXPECT_EQ(Tercihler::metin(QStringLiteral("yenilik_gorulen_surum")), QStringLiteral("2.4.0"));
    EXPECT_EQ(kontrol(), true);
    EXPECT_EQ(s.yenilikSayisi(), 0);
}

TEST_F(OgreticiKontrolServisTest, ResimOnbellegeAlinirVeIkinciKezIndirilmez)
{
    OgreticiKontrolServis& s = OgreticiKontrolServis::inst();
    auto getir = [&](qint64 uid) {
        std::optional<QByteArray> sonuc;
        // A separate flag is needed because nullopt is a valid result and would look the same as a
        // callback that was not called.
        bool bitti = false;
        s.getOgreticiResim(uid, [&](std::optional<QByteArray> b) {
            sonuc = b;
            bitti = true;
        });
        EXPECT_TRUE(bitti);
        return sonuc;
    };
    // A failed download and bytes that are no picture are not kept.
    resimYaniti = std::nullopt;
    EXPECT_FALSE(getir(123));
    resimYaniti = QByteArray("<html>error</html>");
    EXPECT_FALSE(getir(123));
    resimYaniti = pngBaytlari();
    EXPECT_EQ(getir(123), pngBaytlari());
    EXPECT_EQ(getir(123), pngBaytlari());
    // Four calls but three requests: both failures were asked again, and the call after the first
    // success was served from the cache.
    EXPECT_EQ(resimTalepleri.size(), 3);
    EXPECT_EQ(resimTalepleri.last(), QByteArray(R"({"a":123,"b":"tr"})"));
    // The cache key is the id followed by the language, so 123 and "tr" give "123tr".
    ASSERT_TRUE(GenelKutuServis::inst().ogreticiResim.getir(QStringLiteral("123tr")));
    EXPECT_EQ(GenelKutuServis::inst().ogreticiResim.uzunluk(), 1);
    // Each language has its own copy.
    CihazData::inst().dil = QStringLiteral("en");
    // With "en" the key differs, so the picture is fetched a fourth time although its bytes are
    // the same.
    EXPECT_EQ(getir(123), pngBaytlari());
    EXPECT_EQ(resimTalepleri.size(), 4);
}

TEST(OgreticiDosyaTest, ReferansDosyasi)
{
    auto oku = [](const QByteArray& b) { return OgreticiDosya::getFromDosyaData(DosyaData::fromByteArray(QStringLiteral("x"), b, QStringLiteral("ogrt"))); };
    // Empty data gives no result instead of an exception.
    EXPECT_FALSE(oku({}));
    EXPECT_EQ(oku(R"({"a":42,"b":1})")->ogreticiId, 42);
    // A missing "a" is accepted and reads as 0.
    EXPECT_EQ(oku(R"({"b":1})")->ogreticiId, 0);
    EXPECT_THROW(oku("[1]"), std::runtime_error);
    // A wrong type in "b" rejects the whole record, even though "a" is valid.
    EXPECT_THROW(oku(R"({"a":42,"b":"x"})"), std::runtime_error);
}

} // namespace
