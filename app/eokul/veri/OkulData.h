#pragma once

#include "eokul/veri/EokulDersData.h"

#include <QList>
#include <QString>

#include <memory>

// One school of an e-Okul import with its students and courses.
class OkulData
{
public:
    explicit OkulData(QString ad = {}) : ad(std::move(ad)) {}

    QString ad;
    OgrenciDataListe ogrenciler;   // at most one per school number
    QList<EokulDersDataPtr> dersler;    // at most one per name, grade and branch

    OgrenciDataPtr getOgrenciDataFromNumara(qint64 numara) const;
    // Replaces a student of the same number and appends the new one at the
    // end; a student without a number is ignored.
    void ekleOgrenci(const OgrenciDataPtr& ogrenci);

    // Exact, case-sensitive name; null when there is none.
    EokulDersDataPtr getDersData(const QString& ad, qint64 sinif, const QString& sube) const;
    // Replaces a course of the same name, grade and branch; appends at the end.
    void ekleDers(const EokulDersDataPtr& ders);
    EokulDersDataPtr getDersDataYoksaEkle(const QString& ad, qint64 sinif, const QString& sube);
};

using OkulDataPtr = std::shared_ptr<OkulData>;
