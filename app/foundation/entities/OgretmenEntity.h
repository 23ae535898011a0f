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
    // Keys of the JSON form.
    struct JsonAnahtar : UniqEntity::JsonAnahtar
    {
        static constexpr SabitAd adSoyad{u"c"};
    };

    QString adSoyad;                          // trimmed
    QList<OgretmenProgramEntity> programlar;  // its timetable cells
    QList<OgretmenGorevEntity> gorevler;      // its duties

    // The timetable cell of that day and period.
    std::optional<OgretmenProgramEntity> getOgretmenProgram(qint64 gun, qint64 saat) const;
    // Duties without a hall.
    int getYedekGorevSayisi() const;

    OgretmenEntity getKopya() const;
    void setKopya(const OgretmenEntity& diger);
    // Its names in the form they are stored and matched in (UniqEntity::adKirp).
    void adlariDuzelt();
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
