#pragma once

#include "foundation/entities/UniqEntity.h"

// One tutorial group of the tutorial data base (table "a").
class OgreticiGrupEntity : public UniqEntity
{
public:
    QString ad; // column "c": group name
    qint64 sira = 0; // column "d": sort position, ascending

    void setKopya(const OgreticiGrupEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
