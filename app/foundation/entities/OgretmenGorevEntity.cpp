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
        {QStringLiteral("a"), uid},
        {QStringLiteral("b"), zaman},
        {QStringLiteral("c"), ogretmenUid},
        {QStringLiteral("d"), planUid},
        {QStringLiteral("e"), salonUid},
    };
}
