#pragma once

#include "reports/documents/excel/ExcelStil.h"

#include <QString>

// A positioned cell of the free-layout workbook writer.
class ExcelHucre
{
public:
    explicit ExcelHucre(bool isBaslik, int x = 0, int y = 0, const QString& icerik = {});

    int x = 0;
    int y = 0;
    int sutunBirlesme = 1;
    int satirBirlesme = 1;
    QString icerik;
    ExcelStil style;
    // A number field (a position, a count): written as a number when its
    // text reads as one. Any other cell is a text cell, whatever its text.
    bool isSayi = false;

    // Bold text, no borders.
    static ExcelStil styleBaslik();
    // Nothing visible.
    static ExcelStil styleIcerik();
};
