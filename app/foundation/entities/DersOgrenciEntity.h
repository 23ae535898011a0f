#pragma once

#include "foundation/entities/UniqEntity.h"

// A course-student link: the student takes the course.
class DersOgrenciEntity : public UniqEntity
{
public:
    qint64 dersUid = 0; // column "c"
    qint64 ogrenciUid = 0; // column "d"

    DersOgrenciEntity getKopya() const { return *this; }
    void setKopya(const DersOgrenciEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
