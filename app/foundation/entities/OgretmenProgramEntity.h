#pragma once

#include "foundation/entities/UniqEntity.h"

// One cell of a teacher's weekly timetable: day 0 (Monday) to 6 (Sunday),
// lesson period from 1, and the class taught then.
class OgretmenProgramEntity : public UniqEntity
{
public:
    // Keys of the JSON form.
    struct JsonAnahtar : UniqEntity::JsonAnahtar
    {
        static constexpr SabitAd ogretmenUid{u"c"};
        static constexpr SabitAd gun{u"d"};
        static constexpr SabitAd saat{u"e"};
        static constexpr SabitAd sinifSube{u"f"};
    };

    qint64 ogretmenUid = 0;
    qint64 gun = 0;
    qint64 saat = 0;
    QString sinifSube;      // stored as typed

    // Copies, unlike the stored row, hold the class in its trimmed upper-case form.
    OgretmenProgramEntity getKopya() const;
    void setKopya(const OgretmenProgramEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
