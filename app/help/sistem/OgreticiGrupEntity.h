#pragma once

#include "foundation/entities/UniqEntity.h"

// One tutorial group of the tutorial data base.
class OgreticiGrupEntity : public UniqEntity
{
public:
    // Keys of the JSON form.
    struct JsonAnahtar : UniqEntity::JsonAnahtar
    {
        static constexpr SabitAd ad{u"c"};
        static constexpr SabitAd sira{u"d"};
    };

    QString ad; // group name
    qint64 sira = 0; // sort position, ascending

    void setKopya(const OgreticiGrupEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
