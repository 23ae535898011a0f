#include "support/BulutTestOrtam.h"
#include "support/DoluDiskKutusu.h"

#include "cloud/mesaj/MesajServis.h"
#include "foundation/device/CihazData.h"
#include "foundation/log/LogHelper.h"
#include "foundation/store/DilAyar.h"
#include "foundation/util/UniqIdHelper.h"
#include "languages/DilGenel.h"
#include "shell/root/KarsilamaEkrani.h"
#include "shell/root/UygulamaBaslat.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QWidget>

namespace {

// The start's message fetch before a fake cloud service on 127.0.0.1 that
// answers it with one new message.
class BaslangicMesajEsitlemeTest : public BulutTestOrtam
{
protected:
    void SetUp() override
    {
        BulutTestOrtam::SetUp();
        cevrimiciCihaz(platform, 7001);
        islem([](const QJsonObject& talep) {
            if (talep.value("i").toInt() != MesajServis::islemEsle)
                return json(R"({"m":1})");
            const QJsonObject mesaj{{"a", 15}, {"b", 1700000015}, {"c", 0}, {"d", 1}, {"e", "Merhaba"},
                                    {"f", ""},  {"g", ""},         {"h", 3}, {"k", 4}};
            const QByteArray d = QJsonDocument(QJsonObject{{"a", QJsonArray{mesaj}}}).toJson(QJsonDocument::Compact);
            return json(QJsonDocument(QJsonObject{{"m", 1}, {"d", QString::fromUtf8(d)}}).toJson());
        });
    }
    void TearDown() override
    {
        KarsilamaEkrani::servisYapici() = {};
        KarsilamaEkrani::anaEkranYapici() = {};
        KarsilamaEkrani::veritabaniHatasiGosterici() = {};
        BulutTestOrtam::TearDown();
    }

    SahtePlatform platform;
};

} // namespace

// The fetched message cannot be kept (the message box on a full disk): the
// start step the program does not await logs the failure and shows it,
// instead of dropping it unseen.
TEST_F(BaslangicMesajEsitlemeTest, MesajKutusuYazilamazsaHataGosterilir)
{
    diskiDoldur(GenelKutuServis::inst().mesaj);
    UygulamaBaslat::servisleriBagla();
    const BaslangicServisleri s = KarsilamaEkrani::servisYapici()();
    ASSERT_TRUE(bool(s.mesajlariEsitle));
    QWidget ana;
    ana.resize(120, 80);
    ana.show();
    UygulamaBaslat::ilkKaredeBaslat(&ana);
    // In the interface language: the disk is full, free some space; the
    // system's text and the box name go to the log only.
    for (const char* dil : {"en", "tr"}) {
        SCOPED_TRACE(dil);
        DilGenel::inst().diliYukle(DilAyar(QString::fromLatin1(dil)));
        sunum.toastlar.clear();
        s.mesajlariEsitle();
        ASSERT_TRUE(kosulBekle([this] { return !sunum.toastlar.isEmpty(); }));
        EXPECT_EQ(sunum.toastlar, QStringList{DilGenel::inst().diskDoluVeriKaydedilemedi()});
        EXPECT_FALSE(sunum.toastlar.first().contains(QStringLiteral("No space left on device")));
        EXPECT_FALSE(sunum.toastlar.first().contains(QStringLiteral("\"ms\"")));
    }
    DilGenel::inst().diliYukle(DilAyar(QStringLiteral("en")));
    EXPECT_TRUE(LogHelper::inst().getLoglarMetni().contains("mesajlar: Writing to the record box \"ms\" failed: No space left on device"));
}
