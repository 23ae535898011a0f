/*
 * Copies the fields of one picture record into another and lists them as a map under the JSON
 * keys.
 */
#include "help/sistem/OgreticiResimEntity.h"

void OgreticiResimEntity::setKopya(const OgreticiResimEntity& diger)
{
    _uniqKopyala(diger);
    c = diger.c;
    d = diger.d;
    aciklama = diger.aciklama;
}

// The runtime type decides: a record of another kind leaves this one unchanged.
void OgreticiResimEntity::setKopya(const Esitlenebilir& diger)
{
    if (const auto* d = dynamic_cast<const OgreticiResimEntity*>(&diger))
        setKopya(*d);
}

QVariantMap OgreticiResimEntity::toJson() const
{
    return {
        {JsonAnahtar::uid, uid},
        {JsonAnahtar::zaman, zaman},
        {JsonAnahtar::c, c},
        {JsonAnahtar::d, d},
        {JsonAnahtar::aciklama, aciklama},
    };
}
