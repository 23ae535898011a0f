#pragma once

#include "foundation/util/AdDeger.h"

#include <QList>
#include <QMetaType>

// Where the teachers and their lessons are in a workbook to import; rows and
// columns count from 0 (row 1, column A).
struct OgretmenExcelAyar
{
    int gunlukDersSayisi = 8;
    int ogretmenSatir = 2; // the first teacher row, also the rows skipped
    int ogretmenSutun = 1; // the name column
    int dersSatir = 2;     // the first lesson row (carried only: lessons are read from each teacher's row)
    int dersSutun = 3;     // the column of Monday's lesson 1
};
Q_DECLARE_METATYPE(OgretmenExcelAyar)

// The choices of the import settings' drop-downs.
namespace DataSabitleri {
// "A" to "Y" with 0 to 24.
QList<AdDeger> excelSutunAdListe();
// "1" to "25" with 0 to 24.
QList<AdDeger> excelSatirAdListe();
} // namespace DataSabitleri
