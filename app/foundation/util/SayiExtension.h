#pragma once

#include "foundation/util/SayiSistemi.h"

#include <QLocale>
#include <QString>
#include <QtGlobal>

// Numbers as the screens show them; the forms without numerals or direction
// arguments use those in use (DilBicimi).
namespace SayiExtension {
QString toStringDil(qint64 sayi, SayiSistemi sistem);
QString toStringDil(qint64 sayi);
// 12.5 -> "% 12.50" (left to right).
QString toStringYuzdeDilFix(double sayi, SayiSistemi sistem, bool sagdanSola);
QString toStringYuzdeDilFix(double sayi);
// Fills "_adet" of a string table's ordinal template with the number: 3,
// "Grade _adet" -> "Grade 3"; "_adet. Sınıf" -> "3. Sınıf". The template
// holds the language's own word order.
QString toInciDil(qint64 n, const QString& sablon, SayiSistemi sistem);
QString toInciDil(qint64 n, const QString& sablon);
// Whether a count takes a language's singular form: 1 everywhere, and 0 too
// in the languages that count it as one (French, Portuguese, Hindi, ...).
bool isTekil(qint64 n, QLocale::Language dil);
// A count text from the table's singular and plural templates, picked as
// the language in use counts: 1, "_adet item", "_adet items" -> "1 item".
QString toAdetDil(qint64 n, const QString& tekil, const QString& cogul);
} // namespace SayiExtension
