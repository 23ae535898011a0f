#pragma once

#include "foundation/entities/OgretmenGorevEntity.h"
#include "foundation/entities/OgretmenProgramEntity.h"
#include "foundation/entities/UniqEntity.h"

#include <QList>
#include <optional>

// A teacher with the weekly timetable and the proctor duties.
class OgretmenEntity : public UniqEntity
{
public:
    QString adSoyad;                          // column "c", trimmed
    QList<OgretmenProgramEntity> programlar;  // rows of table "f" whose "c" is this uid
    QList<OgretmenGorevEntity> gorevler;      // rows of table "e" whose "c" is this uid

    // The timetable cell of that day and period.
    std::optional<OgretmenProgramEntity> getOgretmenProgram(qint64 gun, qint64 saat) const;
    // Duties without a hall.
    int getYedekGorevSayisi() const;

    OgretmenEntity getKopya() const;
    void setKopya(const OgretmenEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
