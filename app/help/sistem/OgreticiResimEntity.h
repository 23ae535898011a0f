#pragma once

#include "foundation/entities/UniqEntity.h"

// One step picture of the tutorial data base.
class OgreticiResimEntity : public UniqEntity
{
public:
    // Keys of the JSON form.
    struct JsonAnahtar : UniqEntity::JsonAnahtar
    {
        static constexpr SabitAd c{u"c"};
        static constexpr SabitAd d{u"d"};
        static constexpr SabitAd aciklama{u"e"};
    };

    qint64 c = 0; // kept, not read
    qint64 d = 0; // kept, not read
    QString aciklama; // caption

    void setKopya(const OgreticiResimEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
