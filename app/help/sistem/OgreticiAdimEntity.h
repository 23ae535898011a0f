#pragma once

#include "foundation/entities/UniqEntity.h"

// One tutorial step of the tutorial data base (table "c").
class OgreticiAdimEntity : public UniqEntity
{
public:
    qint64 ogreticiUid = 0; // column "c": uid of the tutorial
    qint64 resimUid = 0; // column "d": uid of the picture
    qint64 sira = 0; // column "e": position within the tutorial

    void setKopya(const OgreticiAdimEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
