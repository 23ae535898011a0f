#pragma once

#include "plans/dagitim/DagitimDialoglari.h"

// The texts of a distribution run, all from the string tables, in one place.
namespace DagitimMetinleri {

struct Sayaclar
{
    qint64 yanyana = 0;
    qint64 capraz = 0;
    qint64 arkaArkaya = 0;
    qint64 farkliCinsiyet = 0;
    bool isFarkliCinsiyetBildirilsin = false;
};

SabitOgrenciSorusu sabitOgrenciSorusu(const QList<const OgrenciEntity*>& ogrenciler);
// The lines of the confirmation, in the order the user reads them.
QList<OnaySatiri> onaySatirlari(const Sayaclar& sayaclar);
KaydetOnaySorusu kaydetOnaySorusu(const Sayaclar& sayaclar);
// Why a run stopped with students left without a seat.
QString yerYetersiz();

} // namespace DagitimMetinleri
