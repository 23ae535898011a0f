#pragma once

#include "support/AyarTestOrtam.h"
#include "support/SahteHttpSunucu.h"
#include "support/SenaryoSunucu.h"

#include "cloud/servis/HalvorenServis.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/device/CihazData.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/util/UniqIdHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFuture>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

// A fake cloud service on 127.0.0.1 behind the configured address (the client
// reaches it at "/servis/islem", "/servis/DosyaYukle" and "/servis/DosyaIndir"),
// English texts, a scripted dialog presenter and a clock for the unavailable
// dialog.
class BulutTestOrtam : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        // Real English texts, so that a test tells one message from another.
        ayarlariAc(&Dil::inst());
        GenelAyar::inst().setSistemLocale(Locale(QStringLiteral("en")));
        GenelAyar::inst().dilCevirileriniYukle(std::nullopt, false);
        DialogSunucu::kur(&sunum);
        Yapilandirma::inst().ayarla(QStringLiteral("bulut.adres"), sunucu.adres().toString());
        RestApiBase::setSaatKaynagi([this] { return saat; });
    }

    template<typename T>
    static T bekle(QFuture<T> f)
    {
        while (!f.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return f.result();
    }
    // This device, of the number `no`, on line through the test's platform.
    static void cevrimiciCihaz(SahtePlatform& platform, qint64 no)
    {
        platform.baglanti = true;
        PlatformServis::kur(&platform);
        CihazData::inst().id = no;
        UniqIdHelper::setCihazNo(no);
    }
    // Waits until the condition holds or ten seconds have passed; the answer
    // is the condition, for the test to assert.
    static bool kosulBekle(const std::function<bool()>& kosul)
    {
        QElapsedTimer sure;
        sure.start();
        while (!kosul() && sure.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return kosul();
    }
    static void olaylariIsle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Answers the envelope path with a JSON reply built by the test.
    void islem(std::function<SahteHttpSunucu::Yanit(const QJsonObject& talep)> yanit)
    {
        sunucu.yol("POST", "/servis/islem", [yanit](const SahteHttpSunucu::Istek& i) {
            return yanit(QJsonDocument::fromJson(i.govde).object());
        });
    }
    static SahteHttpSunucu::Yanit json(const QByteArray& govde, int durum = 200)
    {
        return SahteHttpSunucu::Yanit{durum, govde, "application/json"};
    }
    QStringList loglar() const
    {
        QStringList l;
        for (const auto& k : GenelKutuServis::inst().log.degerler())
            l << k->mesaj;
        return l;
    }

    SahteHttpSunucu sunucu;
    SenaryoSunucu sunum;
    qint64 saat = 1000000;
};
