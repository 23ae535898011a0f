/*
 * Copies a group and builds its JSON form; both list the fields by hand.
 */
#include "help/sistem/OgreticiGrupEntity.h"

void OgreticiGrupEntity::setKopya(const OgreticiGrupEntity& diger)
{
    _uniqKopyala(diger);
    ad = diger.ad;
    sira = diger.sira;
}

void OgreticiGrupEntity::setKopya(const Esitlenebilir& diger)
{
    // A record that is not a group is ignored, and this one keeps its values.
    if (const auto* d = dynamic_cast<const OgreticiGrupEntity*>(&diger))
        setKopya(*d);
}

QVariantMap OgreticiGrupEntity::toJson() const
{
    return {
        {JsonAnahtar::uid, uid},
        {JsonAnahtar::zaman, zaman},
        {JsonAnahtar::ad, ad},
        {JsonAnahtar::sira, sira},
    };
}
