#pragma once

#include "records/excel/ExcelBaglanti.h"

// The real screens behind the workbook exchange: the file screen and the
// teacher import's settings screen, pushed on the active navigator.
class ExcelEkranlari
{
public:
    static ExcelBaglanti baglanti();
    static QFuture<void> dosyaEkraniAc(const QList<DosyaData>& dosyalar, const QString& baslik);
    static QFuture<std::optional<OgretmenExcelAyar>> ogretmenExcelAyarSor();
};
