#include "help/sistem/OgreticiEntity.h"

void OgreticiEntity::setKopya(const OgreticiEntity& diger)
{
    _uniqKopyala(diger);
    grupUid = diger.grupUid;
    baslik = diger.baslik;
    aciklama = diger.aciklama;
    surum = diger.surum;
    videoUrl = diger.videoUrl;
    h = diger.h;
    tur = diger.tur;
    l = diger.l;
    aramaKelimeleri = diger.aramaKelimeleri;
}

void OgreticiEntity::setKopya(const Esitlenebilir& diger)
{
    if (const auto* d = dynamic_cast<const OgreticiEntity*>(&diger))
        setKopya(*d);
}

QVariantMap OgreticiEntity::toJson() const
{
    return {
        {QStringLiteral("a"), uid},
        {QStringLiteral("b"), zaman},
        {QStringLiteral("c"), grupUid},
        {QStringLiteral("d"), baslik},
        {QStringLiteral("e"), aciklama},
        {QStringLiteral("f"), surum},
        {QStringLiteral("g"), videoUrl},
        {QStringLiteral("h"), h},
        {QStringLiteral("k"), tur},
        {QStringLiteral("l"), l},
        {QStringLiteral("m"), aramaKelimeleri},
    };
}

bool OgreticiEntity::isEslesiyor(const QString& arama) const
{
    // Default Unicode case mapping, whatever the language in use.
    const QString aranan = arama.toLower();
    return aciklama.toLower().contains(aranan) || baslik.toLower().contains(aranan)
        || aramaKelimeleri.toLower().contains(aranan);
}
