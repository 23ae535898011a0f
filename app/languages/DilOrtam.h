#pragma once

#include <QString>

#include <optional>

// What the string tables take from the rest of the program: the numerals and
// locale in use, the device language, the documents folder, the log and the
// case helpers. Kept in one place so the tables do not reach into settings
// and helpers all over.
namespace DilOrtam {

// The count in the numerals in use.
QString sayiYaz(qint64 sayi);

// First character upper case, the rest lower case; "" stays "".
QString cumleninIlkHarfiniBuyut(const QString& metin);
// Runs of blanks become one blank; every blank-separated word in sentence style.
QString kelimelerinIlkHarfiniBuyut(const QString& metin);

// The language subtag of the locale in use, none before one is known.
std::optional<QString> kullanimdakiDilKodu();
// The platform's locale name up to its first "_", none when it gives none.
std::optional<QString> cihazDilKodu();

// A folder under the documents folder, made with its parents when missing.
QString belgeKlasoru(const QString& ad);

// Writes a caught failure to the program's log.
void logEkle(const QString& mesaj, const QString& konum);

} // namespace DilOrtam
