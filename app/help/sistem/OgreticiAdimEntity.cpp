/*
 * Copies a step field by field and builds its JSON form; a new field has to be added to both.
 */
#include "help/sistem/OgreticiAdimEntity.h"

void OgreticiAdimEntity::setKopya(const OgreticiAdimEntity& diger)
{
    _uniqKopyala(diger);
    ogreticiUid = diger.ogreticiUid;
    resimUid = diger.resimUid;
    sira = diger.sira;
}

void OgreticiAdimEntity::setKopya(const Esitlenebilir& diger)
{
    // A record of another type gives a null pointer here and leaves this one unchanged.
    if (const auto* d = dynamic_cast<const OgreticiAdimEntity*>(&diger))
        setKopya(*d);
}

QVariantMap OgreticiAdimEntity::toJson() const
{
    return {
        {JsonAnahtar::uid, uid},
        {JsonAnahtar::zaman, zaman},
        {JsonAnahtar::ogreticiUid, ogreticiUid},
        {JsonAnahtar::resimUid, resimUid},
        {JsonAnahtar::sira, sira},
    };
}
