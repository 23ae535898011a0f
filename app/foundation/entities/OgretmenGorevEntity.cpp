/*
 * Copies a proctor duty and writes it to JSON as the uids of teacher, plan and hall; a hall uid of
 * 0 passes through like any other.
 */
#include "foundation/entities/OgretmenGorevEntity.h"

void OgretmenGorevEntity::setKopya(const OgretmenGorevEntity& diger)
{
    _uniqKopyala(diger);
    ogretmenUid = diger.ogretmenUid;
    planUid = diger.planUid;
    salonUid = diger.salonUid;
}

void OgretmenGorevEntity::setKopya(const Esitlenebilir& diger)
{
    if (const auto* d = dynamic_cast<const OgretmenGorevEntity*>(&diger))
        setKopya(*d);
}

QVariantMap OgretmenGorevEntity::toJson() const
{
    return {
        {JsonAnahtar::uid, uid},
        {JsonAnahtar::zaman, zaman},
        {JsonAnahtar::ogretmenUid, ogretmenUid},
        {JsonAnahtar::planUid, planUid},
        {JsonAnahtar::salonUid, salonUid},
    };
}
