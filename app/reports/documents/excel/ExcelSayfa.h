#pragma once

#include "reports/documents/excel/ExcelHucre.h"

#include <QList>
#include <QString>

// A named sheet of the free-layout workbook writer.
struct ExcelSayfa
{
    QString ad;
    QList<ExcelHucre> hucreler;
    QList<double> sutunGenislikleri;
    bool isOtomatikGenislik = false;
};
