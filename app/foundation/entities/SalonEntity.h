#pragma once

#include "foundation/entities/SalonBlokEntity.h"
#include "foundation/entities/UniqEntity.h"

#include <QList>
#include <optional>

// An exam hall: the class room of a grade and branch, with its desk blocks.
// The grade is empty only while a new hall is being made.
class SalonEntity : public UniqEntity
{
public:
    // Keys of the JSON form.
    struct JsonAnahtar : UniqEntity::JsonAnahtar
    {
        static constexpr SabitAd sinif{u"c"};
        static constexpr SabitAd sube{u"d"};
        static constexpr SabitAd konum{u"e"};
    };

    std::optional<qint64> sinif;    // NULL when none
    QString sube;                   // trimmed, upper case
    QString konum;                  // trimmed
    QList<SalonBlokEntity> bloklar; // its blocks

    // "10B": the grade immediately followed by the branch.
    QString ad() const;
    // Seats of the hall: the desks of every block.
    qint64 getKapasite() const;

    SalonEntity getKopya() const;
    void setKopya(const SalonEntity& diger);
    // Its names in the form they are stored and matched in (UniqEntity::adKirp).
    void adlariDuzelt();
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
