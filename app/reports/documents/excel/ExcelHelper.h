#pragma once

#include "reports/documents/excel/ExcelSayfa.h"

#include <QByteArray>
#include <QList>
#include <optional>

// The free-layout workbook writer: cells placed on named sheets.
namespace ExcelHelper {
// The workbook bytes; throws std::runtime_error when the workbook is refused.
std::optional<QByteArray> kaydet(const QList<ExcelSayfa>& sayfalar);
}
