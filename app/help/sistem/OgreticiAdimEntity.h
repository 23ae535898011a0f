#pragma once

#include "foundation/entities/UniqEntity.h"

// One tutorial step of the tutorial data base.
class OgreticiAdimEntity : public UniqEntity
{
public:
    // Keys of the JSON form.
    struct JsonAnahtar : UniqEntity::JsonAnahtar
    {
        static constexpr SabitAd ogreticiUid{u"c"};
        static constexpr SabitAd resimUid{u"d"};
        static constexpr SabitAd sira{u"e"};
    };

    qint64 ogreticiUid = 0; // uid of the tutorial
    qint64 resimUid = 0; // uid of the picture
    qint64 sira = 0; // position within the tutorial

    void setKopya(const OgreticiAdimEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
