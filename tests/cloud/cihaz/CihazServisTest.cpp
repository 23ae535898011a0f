#include "support/AyarTestOrtam.h"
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

class CihazServisTest : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        AyarTestOrtam::SetUp();
        CihazData::inst().sifirla();
        UniqIdHelper::sifirla();
        CihazServis::inst().setRastgeleKaynagi({});
        CihazServis::inst().setKayitIstemcisi({});
        Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), QString());
    }
    void TearDown() override
    {
        UniqIdHelper::setCihazNoKaynagi({});
        UniqIdHelper::sifirla();
        CihazData::inst().sifirla();
        AyarTestOrtam::TearDown();
    }
    // A restart: boxes opened again and the device data empty.
    void yenidenBaslat()
    {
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
    EXPECT_EQ(d.id, 0);
    EXPECT_GE(d.yerelNo, 1);
    EXPECT_LE(d.yerelNo, 99999999);
    EXPECT_EQ(d.uygulamaId, 6);
    EXPECT_EQ(d.cihazType, 5);
    EXPECT_FALSE(d.uid.isEmpty());
    // Records can be made offline: new ids carry the local number.
    EXPECT_EQ(UniqIdHelper::getUniqueInt() % UniqIdHelper::cihazCarpani, d.yerelNo);

    const qint64 no = d.yerelNo;
    const auto kayit = GenelKutuServis::inst().cihaz.ilk();
    ASSERT_TRUE(kayit);
    EXPECT_EQ(kayit->yerelCihazNo, no);
    EXPECT_TRUE(kayit->sifreliCihazId.isEmpty());

    yenidenBaslat();
    EXPECT_EQ(CihazData::inst().yerelNo, no);
    EXPECT_EQ(GenelKutuServis::inst().cihaz.uzunluk(), 1);
}

TEST_F(CihazServisTest, LocalNumberBounds)
{
    for (qint64 sinir : {qint64(1), qint64(99999999)}) {
        SetUp();
        CihazServis::inst().setRastgeleKaynagi([sinir] { return sinir; });
        CihazServis::inst().init(6);
        EXPECT_EQ(UniqIdHelper::getUniqueInt() % UniqIdHelper::cihazCarpani, sinir);
    }
}

TEST_F(CihazServisTest, StoredServiceIdWins)
{
    GenelKutuServis::inst().cihaz.ekle(std::make_shared<Cihaz>(Sifreleme::sifreleAES(QStringLiteral("4711")), QStringLiteral("u")));
    CihazServis::inst().init(6);
    EXPECT_EQ(CihazData::inst().id, 4711);
    EXPECT_EQ(CihazData::inst().yerelNo, 0); // none needed
    EXPECT_EQ(UniqIdHelper::getUniqueInt() % UniqIdHelper::cihazCarpani, 4711);
}

TEST_F(CihazServisTest, UndecodableIdCountsAsUnregistered)
{
    GenelKutuServis::inst().cihaz.ekle(std::make_shared<Cihaz>(QStringLiteral("not a cipher"), std::nullopt));
    CihazServis::inst().init(6);
    EXPECT_EQ(CihazData::inst().id, 0);
    EXPECT_GT(CihazData::inst().yerelNo, 0);
    EXPECT_EQ(GenelKutuServis::inst().cihaz.uzunluk(), 1); // the one record is updated
}

TEST_F(CihazServisTest, NumberFromTheServiceReplacesTheLocalOneForNewIds)
{
    CihazServis::inst().setRastgeleKaynagi([] { return 55; });
    Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), QStringLiteral("http://127.0.0.1:9"));
    CihazServis::inst().setKayitIstemcisi([](std::function<void(std::optional<qint64>)> yanit) { yanit(90210); });
    CihazServis::inst().init(6);
    EXPECT_EQ(CihazData::inst().id, 90210);
    EXPECT_EQ(UniqIdHelper::getUniqueInt() % UniqIdHelper::cihazCarpani, 90210);

    CihazServis::inst().setKayitIstemcisi({});
    yenidenBaslat();
    EXPECT_EQ(CihazData::inst().id, 90210);
    EXPECT_EQ(CihazData::inst().yerelNo, 55); // kept, unused
}

TEST_F(CihazServisTest, WithoutAnAddressTheCheckSendsNothing)
{
    bool cagrildi = false;
    CihazServis::inst().setKayitIstemcisi([&](std::function<void(std::optional<qint64>)>) { cagrildi = true; });
    CihazServis::inst().init(6);
    EXPECT_FALSE(cagrildi);
}

TEST_F(CihazServisTest, LanguageFileGoesThroughTheClientOnlyWithAnAddress)
{
    QStringList gonderilen;
    CihazServis::inst().setDilDosyasiIstemcisi([&](const QString& ad, const QByteArray& icerik, std::function<void(bool)> bitti) {
        gonderilen << ad + u'=' + QString::fromUtf8(icerik);
        bitti(true);
    });
    std::optional<bool> sonuc;
    CihazServis::inst().dildosyasiGonder(QStringLiteral("genel_de"), "{}", [&](bool b) { sonuc = b; });
    EXPECT_EQ(sonuc, std::optional<bool>(false));
    EXPECT_TRUE(gonderilen.isEmpty());

    Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), QStringLiteral("http://127.0.0.1:9"));
    CihazServis::inst().dildosyasiGonder(QStringLiteral("genel_de"), "{}", [&](bool b) { sonuc = b; });
    EXPECT_EQ(sonuc, std::optional<bool>(true));
    EXPECT_EQ(gonderilen, QStringList{QStringLiteral("genel_de={}")});
    CihazServis::inst().setDilDosyasiIstemcisi({});
}
