#pragma once

#include "foundation/entities/UniqEntity.h"

// A teacher's proctor duty in a plan; salonUid 0 is a reserve duty.
class OgretmenGorevEntity : public UniqEntity
{
public:
    // Keys of the JSON form.
    struct JsonAnahtar : UniqEntity::JsonAnahtar
    {
        static constexpr SabitAd ogretmenUid{u"c"};
        static constexpr SabitAd planUid{u"d"};
        static constexpr SabitAd salonUid{u"e"};
    };

    qint64 ogretmenUid = 0;
    qint64 planUid = 0;
    qint64 salonUid = 0;

    OgretmenGorevEntity getKopya() const { return *this; }
    void setKopya(const OgretmenGorevEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
