#pragma once

#include "foundation/entities/UniqEntity.h"

// One seat of a plan. Row and block -1/-1 is the teacher desk, -2/-2 a student
// waiting for manual placement; an empty seat has course and student 0.
class PlanDagilimEntity : public UniqEntity
{
public:
    // Keys of the JSON form.
    struct JsonAnahtar : UniqEntity::JsonAnahtar
    {
        static constexpr SabitAd planUid{u"c"};
        static constexpr SabitAd dersUid{u"d"};
        static constexpr SabitAd ogrenciUid{u"e"};
        static constexpr SabitAd salonUid{u"f"};
        static constexpr SabitAd sira{u"g"};
        static constexpr SabitAd blok{u"h"};
    };

    qint64 planUid = 0;
    qint64 dersUid = 0;
    qint64 ogrenciUid = 0;
    qint64 salonUid = 0;
    qint64 sira = 0;
    qint64 blok = 0;

    // Marks the seat as the hall's teacher desk.
    void setIsOgretmenMasasi() { sira = -1; blok = -1; }

    PlanDagilimEntity getKopya() const { return *this; }
    void setKopya(const PlanDagilimEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
