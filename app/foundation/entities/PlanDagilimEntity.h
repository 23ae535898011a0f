#pragma once

#include "foundation/entities/UniqEntity.h"

// One seat of a plan. Row and block -1/-1 is the teacher desk, -2/-2 a student
// waiting for manual placement; an empty seat has course and student 0.
class PlanDagilimEntity : public UniqEntity
{
public:
    qint64 planUid = 0; // column "c"
    qint64 dersUid = 0; // column "d"
    qint64 ogrenciUid = 0; // column "e"
    qint64 salonUid = 0; // column "f"
    qint64 sira = 0; // column "g"
    qint64 blok = 0; // column "h"

    // Marks the seat as the hall's teacher desk.
    void setIsOgretmenMasasi() { sira = -1; blok = -1; }

    PlanDagilimEntity getKopya() const { return *this; }
    void setKopya(const PlanDagilimEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
