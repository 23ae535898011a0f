#pragma once

#include "foundation/util/SayiSistemi.h"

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
// 3, "Sınıf" -> "3. Sınıf"; right to left "Sınıf .3".
QString toInciDil(qint64 n, const QString& metin, SayiSistemi sistem, bool sagdanSola);
QString toInciDil(qint64 n, const QString& metin);
} // namespace SayiExtension
