#pragma once

#include "eokul/veri/OgrenciData.h"

#include <QList>
#include <QString>

#include <memory>

// One course of an e-Okul import: the classes of one grade and branch that
// take it, with their students (the same objects as the school's).
class EokulDersData : public Esitlenebilir
{
public:
    EokulDersData() = default;
    EokulDersData(QString ad, qint64 sinif, QString sube);

    QString ad;
    qint64 sinif = 0;
    QString sube;
    OgrenciDataListe ogrenciler;   // at most one per school number

    QString sinifSube() const;
    OgrenciDataPtr getOgrenciDataFromNumara(qint64 numara) const;
    // Replaces a student of the same number; one without a number is ignored.
    void ekle(const OgrenciDataPtr& ogrenci);

    bool isEsit(const Esitlenebilir& diger) const override;
    // Takes over name, grade, branch and the other's student objects.
    void setKopya(const Esitlenebilir& diger) override;
};

using EokulDersDataPtr = std::shared_ptr<EokulDersData>;
