/*
 * Copies one seat of a plan and writes it to JSON field by field. No value is checked or changed,
 * so the row and block marks -1/-1 and -2/-2 and the zeros of an empty seat come through as they
 * are.
 */
#include "foundation/entities/PlanDagilimEntity.h"

void PlanDagilimEntity::setKopya(const PlanDagilimEntity& diger)
{
    _uniqKopyala(diger);
    planUid = diger.planUid;
    dersUid = diger.dersUid;
    ogrenciUid = diger.ogrenciUid;
    salonUid = diger.salonUid;
    sira = diger.sira;
    blok = diger.blok;
}

void PlanDagilimEntity::setKopya(const Esitlenebilir& diger)
{
    if (const auto* d = dynamic_cast<const PlanDagilimEntity*>(&diger))
        setKopya(*d);
}

QVariantMap PlanDagilimEntity::toJson() const
{
    return {
        {JsonAnahtar::uid, uid},
        {JsonAnahtar::zaman, zaman},
        {JsonAnahtar::planUid, planUid},
        {JsonAnahtar::dersUid, dersUid},
        {JsonAnahtar::ogrenciUid, ogrenciUid},
        {JsonAnahtar::salonUid, salonUid},
        {JsonAnahtar::sira, sira},
        {JsonAnahtar::blok, blok},
    };
}
