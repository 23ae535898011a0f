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
    std::optional<qint64> sinif;    // column "c", NULL when none
    QString sube;                   // column "d", trimmed, upper case
    QString konum;                  // column "e", trimmed
    QList<SalonBlokEntity> bloklar; // rows of table "l" whose "c" is this uid

    // "10B": the grade immediately followed by the branch.
    QString ad() const;
    // Seats of the hall: the desks of every block.
    qint64 getKapasite() const;

    SalonEntity getKopya() const;
    void setKopya(const SalonEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
