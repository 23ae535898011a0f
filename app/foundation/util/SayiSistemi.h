#pragma once

#include <QString>

// The digits in which numbers are written.
enum class SayiSistemi {
    latin,     // 0-9
    doguArap,  // Arabic-Indic, "ar"
    farsca,    // Persian, "fa"
    tamilce,   // Tamil, "ta"
};

namespace SayiSistemiHelper {
// The numerals of a language code: "ar", "fa" and "ta" have their own digits,
// every other language writes Latin digits.
SayiSistemi dilinSayiSistemi(const QString& dilKodu);
// The text with its digits 0-9 written in the given numerals; every other
// character (also "." and ",") stays as it is.
QString rakamlariCevir(const QString& metin, SayiSistemi sistem);
} // namespace SayiSistemiHelper
