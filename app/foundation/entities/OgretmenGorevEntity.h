#pragma once

#include "foundation/entities/UniqEntity.h"

// A teacher's proctor duty in a plan; salonUid 0 is a reserve duty.
class OgretmenGorevEntity : public UniqEntity
{
public:
    qint64 ogretmenUid = 0; // column "c"
    qint64 planUid = 0; // column "d"
    qint64 salonUid = 0; // column "e"

    OgretmenGorevEntity getKopya() const { return *this; }
    void setKopya(const OgretmenGorevEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
