/*
 * Copies a course-student link and writes it to JSON, both field by field, so a new field has to
 * be added to setKopya and toJson by hand.
 */
#include "foundation/entities/DersOgrenciEntity.h"

void DersOgrenciEntity::setKopya(const DersOgrenciEntity& diger)
{
    _uniqKopyala(diger);
    dersUid = diger.dersUid;
    ogrenciUid = diger.ogrenciUid;
}

void DersOgrenciEntity::setKopya(const Esitlenebilir& diger)
{
    if (const auto* d = dynamic_cast<const DersOgrenciEntity*>(&diger))
        setKopya(*d);
}

QVariantMap DersOgrenciEntity::toJson() const
{
    return {
        {JsonAnahtar::uid, uid},
        {JsonAnahtar::zaman, zaman},
        {JsonAnahtar::dersUid, dersUid},
        {JsonAnahtar::ogrenciUid, ogrenciUid},
    };
}
