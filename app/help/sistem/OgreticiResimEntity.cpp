#include "help/sistem/OgreticiResimEntity.h"

void OgreticiResimEntity::setKopya(const OgreticiResimEntity& diger)
{
    _uniqKopyala(diger);
    c = diger.c;
    d = diger.d;
    aciklama = diger.aciklama;
}

void OgreticiResimEntity::setKopya(const Esitlenebilir& diger)
{
    if (const auto* d = dynamic_cast<const OgreticiResimEntity*>(&diger))
        setKopya(*d);
}

QVariantMap OgreticiResimEntity::toJson() const
{
    return {
        {QStringLiteral("a"), uid},
        {QStringLiteral("b"), zaman},
        {QStringLiteral("c"), c},
        {QStringLiteral("d"), d},
        {QStringLiteral("e"), aciklama},
    };
}
