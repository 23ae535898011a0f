#pragma once

#include <QString>

// Texts the record screens build from values.
namespace KayitMetinleri {
// "Grade 10" as the language orders it, in the chosen numerals.
QString sinifBasligi(qint64 sinif);
// "1 student", "21 students"; "1 course", "2 courses", as the language counts.
QString ogrenciAdedi(qsizetype adet);
QString dersAdedi(qsizetype adet);
// "1 hall", "2 halls"; "1 class", "3 classes" (classes such as 9A).
QString salonAdedi(qsizetype adet);
QString subeAdedi(qsizetype adet);
} // namespace KayitMetinleri
