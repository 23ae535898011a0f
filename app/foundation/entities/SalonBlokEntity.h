#pragma once

#include "foundation/entities/UniqEntity.h"

// One block (desk column) of a hall, numbered from 0, with its desks front to back.
class SalonBlokEntity : public UniqEntity
{
public:
    // Keys of the JSON form.
    struct JsonAnahtar : UniqEntity::JsonAnahtar
    {
        static constexpr SabitAd salonUid{u"c"};
        static constexpr SabitAd blokNo{u"d"};
        static constexpr SabitAd siraSayisi{u"e"};
    };

    qint64 salonUid = 0;
    qint64 blokNo = 0;
    qint64 siraSayisi = 0;

    SalonBlokEntity getKopya() const { return *this; }
    void setKopya(const SalonBlokEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
