#pragma once

#include "foundation/entities/UniqEntity.h"

// One cell of a teacher's weekly timetable: day 0 (Monday) to 6 (Sunday),
// lesson period from 1, and the class taught then.
class OgretmenProgramEntity : public UniqEntity
{
public:
    qint64 ogretmenUid = 0; // column "c"
    qint64 gun = 0;         // column "d"
    qint64 saat = 0;        // column "e"
    QString sinifSube;      // column "f", stored as typed

    // Copies, unlike the stored row, hold the class in its trimmed upper-case form.
    OgretmenProgramEntity getKopya() const;
    void setKopya(const OgretmenProgramEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
