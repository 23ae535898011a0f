#pragma once

#include "foundation/entities/DersEntity.h"
#include "foundation/entities/OgrenciEntity.h"
#include "foundation/entities/OgretmenEntity.h"
#include "foundation/entities/PlanEntity.h"
#include "foundation/entities/SalonEntity.h"

#include <QHash>
#include <QList>

// The records a report run reads once: all courses, halls, students and
// teachers, with lookups by id that answer the first record of an id, as a
// scan of the list would. Call `indeksle` after filling the lists and do not
// change them afterwards (the lookups point into them).
class RaporKayitlari
{
public:
    QList<DersEntity> dersler;
    QList<SalonEntity> salonlar;
    QList<OgrenciEntity> ogrenciler;
    QList<OgretmenEntity> ogretmenler;

    void indeksle();

    const DersEntity* ders(qint64 uid) const { return _dersler.value(uid); }
    const SalonEntity* salon(qint64 uid) const { return _salonlar.value(uid); }
    const OgrenciEntity* ogrenci(qint64 uid) const { return _ogrenciler.value(uid); }
    const OgretmenEntity* ogretmen(qint64 uid) const { return _ogretmenler.value(uid); }

    // The plan's date and lesson hour as every report heads it: the short
    // local date, a blank and the hour as an ordinal ("3. Period").
    static QString tarihSaat(const PlanEntity& plan);

private:
    QHash<qint64, const DersEntity*> _dersler;
    QHash<qint64, const SalonEntity*> _salonlar;
    QHash<qint64, const OgrenciEntity*> _ogrenciler;
    QHash<qint64, const OgretmenEntity*> _ogretmenler;
};
