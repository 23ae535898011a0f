#pragma once

#include <QMetaType>

// Where the teacher import finds its data in a workbook. Rows and columns
// count from 0 (row 1, column A). Asked for at every import; not stored.
struct OgretmenExcelAyar
{
    int gunlukDersSayisi = 8;
    int ogretmenSatir = 2; // also the number of rows skipped
    int ogretmenSutun = 1;
    int dersSatir = 2;     // shown and handed back; lessons come from each teacher's own row
    int dersSutun = 3;

    bool operator==(const OgretmenExcelAyar&) const = default;
};
Q_DECLARE_METATYPE(OgretmenExcelAyar)
