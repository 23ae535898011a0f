#pragma once

#include "foundation/entities/DersOgrenciEntity.h"
#include "foundation/entities/UniqEntity.h"

#include <QList>

// A course of one grade, with the links to the students who take it.
class DersEntity : public UniqEntity
{
public:
    QString ad;        // column "c", trimmed
    qint64 sinif = 0;  // column "d"
    QList<DersOgrenciEntity> ogrenciler; // rows of table "b" whose "c" is this uid

    // Copies hold their own copies of the links.
    DersEntity getKopya() const;
    void setKopya(const DersEntity& diger);
    void setKopya(const Esitlenebilir& diger) override;
    QVariantMap toJson() const override;
};
