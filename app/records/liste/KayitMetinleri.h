#pragma once

#include <QString>

// Texts the record screens build from values.
namespace KayitMetinleri {
// "10. Class" (right to left: "Class .10"), the grade in the chosen numerals.
QString sinifBasligi(qint64 sinif);
} // namespace KayitMetinleri
