#pragma once

#include "foundation/util/AdDeger.h"

#include <QList>

// Fixed choice lists of the workbook settings.
class DataSabitleri
{
public:
    // The column letters A to Y with the indexes 0 to 24.
    static const QList<AdDeger>& excelSutunAdListe();
    // The row numbers "1" to "25" with the indexes 0 to 24.
    static const QList<AdDeger>& excelSatirAdListe();
};
