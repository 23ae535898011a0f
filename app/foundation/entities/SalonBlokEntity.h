#pragma once

#include "foundation/entities/UniqEntity.h"

// One block (desk column) of a hall, numbered from 0, with its desks front to back.
class SalonBlokEntity : public UniqEntity
{
public:
    qint64 salonUid = 0; // column "c"
    qint64 blokNo = 0; // column "d"
    qint64 siraSayisi = 0; // column "e"

    SalonBlokEntity getKopya() const { return *this; }
    void setKopya(const SalonBlokEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
