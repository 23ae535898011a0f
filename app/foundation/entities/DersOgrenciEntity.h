#pragma once

#include "foundation/entities/UniqEntity.h"

// A course-student link: the student takes the course.
class DersOgrenciEntity : public UniqEntity
{
public:
    // Keys of the JSON form.
    struct JsonAnahtar : UniqEntity::JsonAnahtar
    {
        static constexpr SabitAd dersUid{u"c"};
        static constexpr SabitAd ogrenciUid{u"d"};
    };

    qint64 dersUid = 0;
    qint64 ogrenciUid = 0;

    DersOgrenciEntity getKopya() const { return *this; }
    void setKopya(const DersOgrenciEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
