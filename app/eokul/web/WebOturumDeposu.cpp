#include "eokul/web/WebOturumDeposu.h"

#include "engine/channels/KanalAdlari.h"
#include "engine/channels/Kanallar.h"
#include "foundation/log/LogHelper.h"

#include <QPromise>
#include <QVariantMap>

#include <memory>

namespace {

std::optional<std::optional<QString>>& bellek()
{
    static std::optional<std::optional<QString>> b;
    return b;
}

} // namespace

QFuture<std::optional<QString>> WebOturumDeposu::oku()
{
    if (bellek())
        return QtFuture::makeReadyFuture(*bellek());
    auto soz = std::make_shared<QPromise<std::optional<QString>>>();
    QFuture<std::optional<QString>> f = soz->future();
    soz->start();
    Kanallar::inst().cagir(QString::fromLatin1(KanalAdi::guvenliDepo), QStringLiteral("oku"),
                           QVariantMap{{QStringLiteral("anahtar"), anahtar}}, [soz](const KanalSonuc& s) {
                               std::optional<QString> deger;
                               if (!s.basarili)
                                   LogHelper::inst().ekle(QStringLiteral("Credential store: ") + s.hataKodu,
                                                          QStringLiteral("WebOturumDeposu->oku"));
                               else if (s.deger.isValid() && !s.deger.isNull())
                                   deger = s.deger.toString();
                               if (!bellek())
                                   bellek() = deger;
                               soz->addResult(*bellek());
                               soz->finish();
                           });
    return f;
}

QFuture<void> WebOturumDeposu::yaz(const QString& deger)
{
    bellek() = std::optional<QString>(deger);
    auto soz = std::make_shared<QPromise<void>>();
    QFuture<void> f = soz->future();
    soz->start();
    Kanallar::inst().cagir(QString::fromLatin1(KanalAdi::guvenliDepo), QStringLiteral("yaz"),
                           QVariantMap{{QStringLiteral("anahtar"), anahtar}, {QStringLiteral("deger"), deger}},
                           [soz](const KanalSonuc& s) {
                               if (!s.basarili)
                                   LogHelper::inst().ekle(QStringLiteral("Credential store: ") + s.hataKodu,
                                                          QStringLiteral("WebOturumDeposu->yaz"));
                               soz->finish();
                           });
    return f;
}

void WebOturumDeposu::bellegiUnut()
{
    bellek().reset();
}
