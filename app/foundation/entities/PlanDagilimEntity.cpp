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
        {QStringLiteral("a"), uid},
        {QStringLiteral("b"), zaman},
        {QStringLiteral("c"), planUid},
        {QStringLiteral("d"), dersUid},
        {QStringLiteral("e"), ogrenciUid},
        {QStringLiteral("f"), salonUid},
        {QStringLiteral("g"), sira},
        {QStringLiteral("h"), blok},
    };
}
