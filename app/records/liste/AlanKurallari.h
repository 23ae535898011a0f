#pragma once

#include <QString>

#include <optional>

// The field rules of the record edit screens; each answers the message of a
// broken rule, or nothing.
namespace AlanKurallari {
// Required field: empty when its stored form (UniqEntity::adKirp) is, so
// that blanks or invisible characters alone fill none.
std::optional<QString> bos(const QString& metin);
// Branch: required (as above), no backslash, no slash, no blank.
std::optional<QString> sube(const QString& metin);
// Digits of a number field; 0 when the text is no number.
qint64 sayi(const QString& metin);
} // namespace AlanKurallari
