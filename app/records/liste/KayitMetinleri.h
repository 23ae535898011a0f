#pragma once

#include <QString>

// Texts the record screens build from values.
namespace KayitMetinleri {
// "Grade 10" as the language orders it, in the chosen numerals.
QString sinifBasligi(qint64 sinif);
} // namespace KayitMetinleri
