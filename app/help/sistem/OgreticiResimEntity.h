#pragma once

#include "foundation/entities/UniqEntity.h"

// One step picture of the tutorial data base (table "d").
class OgreticiResimEntity : public UniqEntity
{
public:
    qint64 c = 0; // column "c": kept, not read
    qint64 d = 0; // column "d": kept, not read
    QString aciklama; // column "e": caption

    void setKopya(const OgreticiResimEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
