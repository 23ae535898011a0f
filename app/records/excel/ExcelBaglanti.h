#pragma once

#include "foundation/files/DosyaData.h"
#include "records/excel/OgretmenExcelAyar.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The screens the workbook exchange opens; the screen layer fills them in,
// tests put in their own.
struct ExcelBaglanti
{
    // Shows the made files under a title; the future ends when the screen closes.
    std::function<QFuture<void>(const QList<DosyaData>& dosyalar, const QString& baslik)> dosyaEkraniAc;
    // Asks where the teacher data is; nothing when the screen was closed.
    std::function<QFuture<std::optional<OgretmenExcelAyar>>()> ogretmenExcelAyarSor;
};
