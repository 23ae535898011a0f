#pragma once

#include <QString>

// Where the document layer writes the failures it catches.
namespace RaporKayit {
void logEkle(const QString& mesaj, const QString& konum);
}
