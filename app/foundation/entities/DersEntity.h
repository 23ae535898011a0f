#pragma once

#include "foundation/entities/DersOgrenciEntity.h"
#include "foundation/entities/UniqEntity.h"

#include <QList>

// A course of one grade, with the links to the students who take it.
class DersEntity : public UniqEntity
{
public:
    // Keys of the JSON form.
    struct JsonAnahtar : UniqEntity::JsonAnahtar
    {
        static constexpr SabitAd ad{u"c"};
        static constexpr SabitAd sinif{u"d"};
    };

    QString ad;        // trimmed
    qint64 sinif = 0;
    QList<DersOgrenciEntity> ogrenciler; // its links to students

    // Copies hold their own copies of the links.
    DersEntity getKopya() const;
    void setKopya(const DersEntity& diger);
    // Its names in the form they are stored and matched in (UniqEntity::adKirp).
    void adlariDuzelt();
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
