/*
 * Tests how a device gets and keeps its number: a local one while offline, and the service's one
 * after registration, which later starts check. Most tests set up stored records and fake replies,
 * call init, wait for the check it starts, and then compare the recorded requests, CihazData and
 * the stored record. These objects are single instances shared by all tests, so state must be
 * reset between cases. The address and the replies have to be in place before init, since init
 * starts the check. The plain tests at the end cover text formats and record comparison without
 * the fake service.
 */
#include "support/BulutTestOrtam.h"
#include "support/TestDurumu.h"
#include "cloud/cihaz/CihazDto.h"
#include "cloud/cihaz/CihazKontrolTalepDto.h"
#include "cloud/cihaz/CihazServis.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/device/CihazData.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/util/Sifreleme.h"
#include "foundation/util/UniqIdHelper.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class CihazServisTest : public BulutTestOrtam
{
protected:
    void SetUp() override
    {
        BulutTestOrtam::SetUp();
        // CihazServis is a single instance, so a random source or account hook set by an earlier
        // test would still be there without these two resets.
        CihazServis::inst().setRastgeleKaynagi({});
        CihazServis::inst().setHesapBaglantisi({});
        // Offline unless a test starts the fake service.
        Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), QString());
    }
    void cevrimici() { Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), sunucu.adres().toString()); }
    // The registration and check requests the service got, as their records.
    QList<QJsonObject> kayitlar(int islem) const
    {
        // The payload "d" is JSON text inside the JSON envelope, so it is parsed a second time. A
        // body of {"s":1,"i":2,"d":"{\"b\":4711}"} is found by kayitlar(2) and yields the inner
        // object.
        QList<QJsonObject> l;
        for (const auto& i : sunucu.istekler) {
            const QJsonObject zarf = QJsonDocument::fromJson(i.govde).object();
            if (zarf.value(QStringLiteral("s")).toInt() == 1 && zarf.value(QStringLiteral("i")).toInt() == islem)
                l << QJsonDocument::fromJson(zarf.value(QStringLiteral("d")).toString().toUtf8()).object();
        }
        return l;
    }
    // Returns the payloads unparsed, so tests can compare the exact text including the order of
    // fields.
    QStringList dMetinleri(int islem) const
    {
        QStringList l;
        for (const auto& i : sunucu.istekler) {
            const QJsonObject zarf = QJsonDocument::fromJson(i.govde).object();
            if (zarf.value(QStringLiteral("i")).toInt() == islem)
                l << zarf.value(QStringLiteral("d")).toString();
        }
        return l;
    }
    // Waits until the check started by init has run its course.
    void kontrolBitsin() { bekle(CihazServis::inst().baslangicKontrolu()); }
    // Needs a stored record, as ilk() is dereferenced without a test. Text that does not decode to
    // a number gives 0.
    qint64 kayitliId() const { return Sifreleme::sifreCozAES(GenelKutuServis::inst().cihaz.ilk()->sifreliCihazId).toLongLong(); }
    void TearDown() override
    {
        // The hooks can hold references to a test's local variables, so they are dropped before
        // anything else is torn down.
        CihazServis::inst().setHesapBaglantisi({});
        BulutTestOrtam::TearDown();
    }
    // A restart: boxes opened again and the device data empty.
    void yenidenBaslat()
    {
        // The order matters: the boxes are reopened and the memory cleared before init, so
        // whatever init knows afterwards came from the store or the service.
        yenidenAc();
        CihazData::inst().sifirla();
        CihazServis::inst().init(6);
    }
};

} // namespace

TEST_F(CihazServisTest, FirstStartWithoutServiceTakesAKeptLocalNumber)
{
    CihazServis::inst().init(6);
    CihazData& d = CihazData::inst();
    // Zero means that the service has given no number; the local number, at most eight digits
    // long, stands in for it.
    EXPECT_EQ(d.id, 0);
    EXPECT_GE(d.yerelNo, 1);
    EXPECT_LE(d.yerelNo, 99999999);
    EXPECT_EQ(d.uygulamaId, 6);
    EXPECT_EQ(d.cihazType, 5);
    // The remainder after division by cihazCarpani is the device part of an id.
    EXPECT_FALSE(d.uid.isEmpty());
    // Records can be made offline: new ids carry the local number.
    EXPECT_EQ(UniqIdHelper::getUniqueInt() % UniqIdHelper::cihazCarpani, d.yerelNo);

    const qint64 no = d.yerelNo;
    const auto kayit = GenelKutuServis::inst().cihaz.ilk();
    ASSERT_TRUE(kayit);
    EXPECT_EQ(kayit->yerelCihazNo, no);
    EXPECT_TRUE(kayit->sifreliCihazId.isEmpty());

    // After the restart the same number must come back from the store, and it must not have added
    // a second record.
    yenidenBaslat();
    EXPECT_EQ(CihazData::inst().yerelNo, no);
    EXPECT_EQ(GenelKutuServis::inst().cihaz.uzunluk(), 1);
}

TEST_F(CihazServisTest, LocalNumberBounds)
{
    for (qint64 sinir : {qint64(1), qint64(99999999)}) {
        // Each pass has to be a first start. Without the reset the second pass would find the
        // number 1 stored by the first and never use 99999999.
        TestDurumu::sifirla();
        SetUp();
        // The fixed source makes the draw exact, so both ends of the range can be tested. The
        // upper one also shows that cihazCarpani is larger than 99999999, as the remainder would
        // differ otherwise.
        CihazServis::inst().setRastgeleKaynagi([sinir] { return sinir; });
        CihazServis::inst().init(6);
        EXPECT_EQ(UniqIdHelper::getUniqueInt() % UniqIdHelper::cihazCarpani, sinir);
    }
}

TEST_F(CihazServisTest, StoredServiceIdWins)
{
    // The id is stored encrypted, in the form init expects to read.
    GenelKutuServis::inst().cihaz.ekle(std::make_shared<Cihaz>(Sifreleme::sifreleAES(QStringLiteral("4711")), QStringLiteral("u")));
    CihazServis::inst().init(6);
    EXPECT_EQ(CihazData::inst().id, 4711);
    EXPECT_EQ(CihazData::inst().yerelNo, 0); // none needed
    EXPECT_EQ(UniqIdHelper::getUniqueInt() % UniqIdHelper::cihazCarpani, 4711);
}

TEST_F(CihazServisTest, UndecodableIdCountsAsUnregistered)
{
    // This text cannot be decrypted to a number. Start-up must go on as if no id were stored and
    // take a local number.
    GenelKutuServis::inst().cihaz.ekle(std::make_shared<Cihaz>(QStringLiteral("not a cipher"), std::nullopt));
    CihazServis::inst().init(6);
    EXPECT_EQ(CihazData::inst().id, 0);
    EXPECT_GT(CihazData::inst().yerelNo, 0);
    EXPECT_EQ(GenelKutuServis::inst().cihaz.uzunluk(), 1); // the one record is updated
}

TEST_F(CihazServisTest, FirstStartRegistersAndTheNextStartChecks)
{
    cevrimici();
    CihazServis::inst().setRastgeleKaynagi([] { return 55; });
    // The first hook supplies the account number, which is expected as "p" in the registration and
    // as "a" in the check. The sign-out hook is left empty.
    CihazServis::inst().setHesapBaglantisi({[] { return qint64(321); }, {}});
    // Request 1, the registration, is given the number 4711; anything else gets an empty object as
    // its payload.
    islem([](const QJsonObject& talep) {
        return json(talep.value(QStringLiteral("i")).toInt() == 1 ? R"({"m":1,"d":"{\"a\":4711}"})" : R"({"m":1,"d":"{}"})");
    });
    CihazServis::inst().init(6);
    kontrolBitsin();

    const CihazData& v = CihazData::inst();
    ASSERT_EQ(dMetinleri(1).size(), 1);
    EXPECT_TRUE(dMetinleri(2).isEmpty());   // nothing stored: no check
    // Compared as text, so a changed order, a missing empty field or a number sent as a string
    // would fail. The values come from the setup: "a" is 0 before registration, "b" is the 6
    // passed to init, "d" the device type and "p" the account number.
    const QString beklenen = QStringLiteral(R"({"a":0,"b":6,"c":"%1","d":5,"e":"%2","f":"","g":"%3","h":"%4","j":0,"k":0,"l":"","m":0,"n":"","o":"","p":321})")
                                 .arg(v.uid, v.dil, v.surum, v.cihazDetay);
    EXPECT_EQ(dMetinleri(1)[0], beklenen);

    EXPECT_EQ(v.id, 4711);
    ASSERT_EQ(GenelKutuServis::inst().cihaz.uzunluk(), 1);
    EXPECT_EQ(kayitliId(), 4711);
    EXPECT_EQ(GenelKutuServis::inst().cihaz.ilk()->uid, v.uid);
    EXPECT_EQ(GenelKutuServis::inst().cihaz.ilk()->yerelCihazNo, 55);   // the offline number stays
    // New ids carry the service's number now.
    EXPECT_EQ(UniqIdHelper::getUniqueInt() % UniqIdHelper::cihazCarpani, 4711);

    // Emptied so that the counts below belong to the second start alone.
    sunucu.istekler.clear();
    yenidenBaslat();
    kontrolBitsin();
    ASSERT_EQ(kayitlar(2).size(), 1);
    EXPECT_TRUE(kayitlar(1).isEmpty());
    // The check sends the stored 4711 as "b", which shows that the number survived the restart.
    EXPECT_EQ(dMetinleri(2)[0], QStringLiteral(R"({"a":321,"b":4711,"c":5,"d":6,"e":"%1","f":"","g":"","h":"%2"})")
                                    .arg(v.surum, CihazKontrolTalepDto::dilAnahtari(v.dil, v.platformDil)));
    EXPECT_EQ(CihazData::inst().id, 4711);
}

TEST_F(CihazServisTest, CheckRepliesDecideAboutRegistration)
{
    // One row is a reply to the check and what must follow: whether a registration is sent,
    // whether the account is signed out with a restart, and what kontrolEt returns.
    struct Durum
    {
        QByteArray kontrol;
        bool kayit;
        bool cikis;
        bool sonuc;
    };
    // Codes 1 and 3 with a payload keep the number, and 10 registers again. The payload counts
    // too: 11 with one signs out, while 11 without one registers. An empty string, as in the
    // second row, still is a payload.
    const QList<Durum> durumlar{
        {R"({"m":1,"d":"{}"})", false, false, true},
        {R"({"m":3,"d":""})", false, false, true},
        {R"({"m":10,"d":"{}"})", true, false, true},
        {R"({"m":1})", true, false, true},      // no payload
        {R"({"m":11,"d":"{}"})", false, true, true},
        {R"({"m":11})", true, false, true},
        {"null", true, false, true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kontrol.toStdString());
        // The test framework has already run SetUp, so each pass first takes down the state it
        // finds and builds a fresh one. The last pass is left standing for the framework's own
        // TearDown.
        BulutTestOrtam::TearDown();
        TestDurumu::sifirla();
        SetUp();
        cevrimici();
        sunucu.istekler.clear();
        // Stored with this device's own uid, because a record with another uid would skip the
        // check and register at once.
        GenelKutuServis::inst().cihaz.ekle(
            std::make_shared<Cihaz>(Sifreleme::sifreleAES(QStringLiteral("4711")), CihazData::getCihazId(), 9));
        int cikis = 0;
        CihazServis::inst().setHesapBaglantisi({{}, [&cikis] {
                                                    ++cikis;
                                                    return QtFuture::makeReadyFuture();
                                                }});
        // The check gets the row's reply and a registration gets 5000. The stored number therefore
        // shows which way was taken: 5000 after a registration, 4711 without one.
        islem([&d](const QJsonObject& talep) {
            return json(talep.value(QStringLiteral("i")).toInt() == 2 ? d.kontrol : QByteArray(R"({"m":1,"d":"{\"a\":5000}"})"));
        });
        CihazData& v = CihazData::inst();
        // kontrolEt is called directly here, so the values that a start through init would provide
        // are set by hand.
        v.uid = CihazData::getCihazId();
        v.id = 4711;
        v.uygulamaId = 6;
        // Only the difference is compared, so the test does not depend on where the restart
        // counter stands.
        const int yeniden = yenidenBaslatma;
        EXPECT_EQ(bekle(CihazServis::inst().kontrolEt()), d.sonuc);
        EXPECT_EQ(kayitlar(2).size(), 1);
        EXPECT_EQ(kayitlar(1).size(), d.kayit ? 1 : 0);
        EXPECT_EQ(cikis, d.cikis ? 1 : 0);
        EXPECT_EQ(yenidenBaslatma - yeniden, d.cikis ? 1 : 0);
        EXPECT_EQ(kayitliId(), d.kayit ? 5000 : 4711);
    }
}

TEST_F(CihazServisTest, AnotherUidSkipsTheCheckAndRegisters)
{
    cevrimici();
    // The record holds a valid number but belongs to the uid "baska", so its number must not be
    // reused on this device.
    GenelKutuServis::inst().cihaz.ekle(std::make_shared<Cihaz>(Sifreleme::sifreleAES(QStringLiteral("4711")), QStringLiteral("baska"), 9));
    // Each request gets the same answer here, so the empty list of checks below is what proves
    // that none was sent.
    islem([](const QJsonObject&) { return json(R"({"m":1,"d":"{\"a\":77}"})"); });
    CihazServis::inst().init(6);
    kontrolBitsin();
    EXPECT_TRUE(kayitlar(2).isEmpty());
    ASSERT_EQ(kayitlar(1).size(), 1);
    EXPECT_EQ(CihazData::inst().id, 77);
    EXPECT_EQ(kayitliId(), 77);
    EXPECT_EQ(GenelKutuServis::inst().cihaz.ilk()->uid, CihazData::getCihazId());
    // The registration rewrites the existing record with the new number and uid; it does not add a
    // second one.
    EXPECT_EQ(GenelKutuServis::inst().cihaz.uzunluk(), 1);
}

TEST_F(CihazServisTest, UnreadableRegistrationStoresNothing)
{
    cevrimici();
    // Four answers without a usable number: a payload that is an array, a number written as text,
    // no payload at all and an empty envelope. None may leave an id in memory or a record in the
    // store.
    for (const QByteArray& govde : {QByteArray(R"({"m":1,"d":"[1]"})"), QByteArray(R"({"m":1,"d":"{\"a\":\"7\"}"})"),
                                    QByteArray(R"({"m":1})"), QByteArray("{}")}) {
        SCOPED_TRACE(govde.toStdString());
        sunucu.yol("POST", "/servis/islem", json(govde));
        EXPECT_FALSE(bekle(CihazServis::inst().kontrolEt()));
        EXPECT_EQ(CihazData::inst().id, 0);
        EXPECT_TRUE(GenelKutuServis::inst().cihaz.isBos());
    }
    // Offline: the same, at once.
    Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), QString());
    HalvorenServis::inst().baglantiNoktasiniSifirla();
    EXPECT_FALSE(bekle(CihazServis::inst().kontrolEt()));
}

TEST_F(CihazServisTest, LanguageFileUpload)
{
    // No init runs in this test, so the number and the application id that the upload carries are
    // set by hand.
    CihazData::inst().id = 4711;
    CihazData::inst().uygulamaId = 6;
    // Offline: false, nothing sent.
    EXPECT_FALSE(bekle(CihazServis::inst().dildosyasiGonder(QStringLiteral("genel_pt_PT"), "{}")));

    cevrimici();
    HalvorenServis::inst().baglantiNoktasiniSifirla();
    struct Durum
    {
        QByteArray govde;
        bool sonuc;
    };
    // Success needs code 1 together with a payload, even an empty one. Code 1 without a payload
    // fails, and so does code 10 with one.
    for (const Durum& d : {Durum{R"({"m":1,"d":""})", true}, Durum{R"({"m":1})", false}, Durum{R"({"m":10,"d":"x"})", false}}) {
        sunucu.yol("POST", "/servis/DosyaYukle", json(d.govde));
        EXPECT_EQ(bekle(CihazServis::inst().dildosyasiGonder(QStringLiteral("genel_pt_PT"), "{\"a\":1}")), d.sonuc);
    }
    // The request has two parts in a fixed order: the envelope first, then the file, whose name is
    // the language key and whose content is sent unchanged.
    const auto alanlar = SahteHttpSunucu::multipartAlanlari(sunucu.istekler.last());
    ASSERT_EQ(alanlar.size(), 2);
    const QJsonObject zarf = QJsonDocument::fromJson(alanlar[0].deger).object();
    EXPECT_EQ(zarf.value(QStringLiteral("s")).toInt(), 1);
    EXPECT_EQ(zarf.value(QStringLiteral("i")).toInt(), 12);
    // Only the start of the payload is compared; its other fields are not checked here.
    EXPECT_TRUE(zarf.value(QStringLiteral("d")).toString().startsWith(QStringLiteral(R"({"a":4711,"b":6,)")));
    EXPECT_EQ(alanlar[1].dosyaAdi, "genel_pt_PT");
    EXPECT_EQ(alanlar[1].deger, "{\"a\":1}");

    // The translation service's callback form answers the same.
    std::optional<bool> sonuc;
    // The route still has the last row's reply, code 10, so false is the expected answer. The
    // optional stays empty until the callback has run, which lets the loop tell "not yet" from
    // false.
    CihazServis::inst().dildosyasiGonder(QStringLiteral("uygulama_de"), "{}", [&](bool b) { sonuc = b; });
    while (!sonuc)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(*sonuc);
}

TEST(CihazTanimi, LanguageKeyDetailsAndPlatformNames)
{
    // Each row is the chosen language, the platform's locale and the expected key. The platform's
    // text is taken when it is a fuller form of the same language, so "tr" with "tr_TR" gives
    // "tr_TR". With another language, "C" or an empty text, the chosen one stays.
    const QList<std::pair<QStringList, QString>> diller{
        {{QStringLiteral("tr"), QStringLiteral("tr_TR")}, QStringLiteral("tr_TR")},
        {{QStringLiteral("de_DE"), QStringLiteral("tr_TR")}, QStringLiteral("de_DE")},
        {{QStringLiteral("sr"), QStringLiteral("sr_Cyrl_RS")}, QStringLiteral("sr_Cyrl_RS")},
        {{QStringLiteral("en"), QStringLiteral("C")}, QStringLiteral("en")},
        {{QStringLiteral("en"), QString()}, QStringLiteral("en")},
    };
    for (const auto& [girdi, beklenen] : diller)
        EXPECT_EQ(CihazKontrolTalepDto::dilAnahtari(girdi[0], girdi[1]), beklenen);

    // The memory figure is divided by 1000 and loses trailing zeros, but keeps one decimal: 8192
    // gives 8.192, 16000 gives 16.0 and 100000 gives 100.0.
    EXPECT_TRUE(CihazData::detayMetni(QStringLiteral("Windows 10 Pro"), 0, 0, 8192).endsWith(QStringLiteral(" SP:0.0 MEM:8.192")));
    EXPECT_EQ(CihazData::detayMetni(QStringLiteral("X"), 1, 2, 16384), QStringLiteral("OS:X SP:1.2 MEM:16.384"));
    EXPECT_EQ(CihazData::detayMetni(QStringLiteral("X"), 0, 0, 16000), QStringLiteral("OS:X SP:0.0 MEM:16.0"));
    EXPECT_EQ(CihazData::detayMetni(QStringLiteral("X"), 0, 0, 100000), QStringLiteral("OS:X SP:0.0 MEM:100.0"));

    // The position in the list is the type number, so 5 must be "windows". Numbers 0 and 9 both
    // give "bilinmiyor".
    const QStringList adlar{QStringLiteral("bilinmiyor"), QStringLiteral("android"), QStringLiteral("ios"),
                            QStringLiteral("huawei"), QStringLiteral("web"), QStringLiteral("windows"),
                            QStringLiteral("macos"), QStringLiteral("linux"), QStringLiteral("android play dışı"),
                            QStringLiteral("bilinmiyor")};
    for (int i = 0; i < adlar.size(); ++i)
        EXPECT_EQ(CihazType::adi(i), adlar[i]) << i;
    // getCihazType reads the shared CihazData. This test has no fixture to clean up after it, so
    // it clears the data itself at the end.
    CihazData::inst().cihazType = 5;
    EXPECT_EQ(CihazType::getCihazType(), QStringLiteral("windows"));
    CihazData::inst().sifirla();
}

TEST(CihazTanimi, DeviceRecordsCompareByIdAndCopyWithoutTheServiceFields)
{
    CihazDto a, b;
    a.a = 5;
    b.a = 5;
    b.c = QStringLiteral("u");
    b.j = 3;
    b.k = 4;
    b.o = QStringLiteral("x");
    b.p = 9;
    // The two records count as equal although c, j, k, o and p differ, because a is the same in
    // both.
    EXPECT_TRUE(a.isEsit(b));
    a.setKopya(b);
    EXPECT_EQ(a.c, QStringLiteral("u"));
    EXPECT_EQ(a.p, 9);
    // The source holds 3, 4 and "x" in these fields; the target must keep its defaults while c and
    // p are copied.
    EXPECT_EQ(a.j, 0);
    EXPECT_EQ(a.k, 0);
    EXPECT_TRUE(a.o.isEmpty());
    b.a = 6;
    EXPECT_FALSE(a.isEsit(b));
}

TEST_F(CihazServisTest, StartUpDoesNotWaitForAServiceThatNeverAnswers)
{
    SahteHttpSunucu::Yanit asili;
    // The server accepts the request but holds back the answer, which keeps the check open for as
    // long as the test needs.
    asili.cevapVerme = true;
    sunucu.yol("POST", "/servis/islem", asili);

    // No address: the check ends at once as unreachable, asking nobody.
    CihazServis::inst().init(6);
    EXPECT_GT(UniqIdHelper::getUniqueInt() % UniqIdHelper::cihazCarpani, 0);
    // Waited for because the end of the check may need the event loop. The result is read only
    // afterwards, as QFuture::result blocks until there is one.
    ASSERT_TRUE(kosulBekle([] { return CihazServis::inst().baslangicKontrolu().isFinished(); }));
    EXPECT_FALSE(CihazServis::inst().baslangicKontrolu().result());
    EXPECT_TRUE(sunucu.istekler.isEmpty());

    // A service that takes the request and never answers: start-up has
    // returned, ids can be made from the local number, and the check is still
    // waiting once the request has reached the service.
    cevrimici();
    CihazServis::inst().init(6);
    EXPECT_FALSE(CihazServis::inst().baslangicKontrolu().isFinished());
    EXPECT_GT(UniqIdHelper::getUniqueInt() % UniqIdHelper::cihazCarpani, 0);
    ASSERT_TRUE(kosulBekle([this] { return !sunucu.istekler.isEmpty(); }));
    // Pending events are run once more, so a check that was about to finish by mistake would be
    // noticed on the next line.
    olaylariIsle();
    EXPECT_FALSE(CihazServis::inst().baslangicKontrolu().isFinished());
    // The wait must stay invisible to the user: no dialog and no toast.
    EXPECT_TRUE(sunum.dialoglar.isEmpty());
    EXPECT_TRUE(sunum.toastlar.isEmpty());
}

TEST_F(CihazServisTest, TheLanguageTextIsLanguageAndCountryOnly)
{
    // A chosen language with its script: the device record and the
    // registration carry "tr_TR", not "tr_Latn_TR".
    GenelKutuServis::inst().dilAyar.ekle(std::make_shared<DilAyar>(QStringLiteral("tr"), QStringLiteral("Latn"), QStringLiteral("TR")));
    cevrimici();
    islem([](const QJsonObject& talep) {
        return json(talep.value(QStringLiteral("i")).toInt() == 1 ? R"({"m":1,"d":"{\"a\":4711}"})" : R"({"m":1,"d":"{}"})");
    });
    CihazServis::inst().init(6);
    kontrolBitsin();
    EXPECT_EQ(CihazData::inst().dil, QStringLiteral("tr_TR"));
    ASSERT_EQ(dMetinleri(1).size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(dMetinleri(1)[0].toUtf8()).object().value(QStringLiteral("e")).toString(), QStringLiteral("tr_TR"));

    // Script parts are dropped and a missing country is left out, so "sr" with "Cyrl" and "RS"
    // gives "sr_RS" and plain "en" stays "en". The old code "iw" comes out as "he".
    const QList<std::pair<Locale, QString>> diller{
        {Locale(QStringLiteral("sr"), QStringLiteral("RS"), QStringLiteral("Cyrl")), QStringLiteral("sr_RS")},
        {Locale(QStringLiteral("en")), QStringLiteral("en")},
        {Locale(QStringLiteral("iw"), QStringLiteral("IL")), QStringLiteral("he_IL")},
        {Locale(QStringLiteral("az"), QStringLiteral("AZ"), QStringLiteral("Latn")), QStringLiteral("az_AZ")},
    };
    for (const auto& [locale, beklenen] : diller)
        EXPECT_EQ(CihazServis::cihazDili(locale), beklenen);
}
