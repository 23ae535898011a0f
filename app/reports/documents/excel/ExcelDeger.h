#pragma once

#include <QString>

// How a field's text goes into a workbook: as an integer, a real or a text.
// The field decides: a text field (a name, a branch, a class) is a text cell
// whatever it looks like ("1E5", "0012", "12.50"), so that a book written
// and read back gives the same texts; only a number field's text may become
// a number.
struct ExcelDeger
{
    enum class Tur { tamSayi, ondalik, metin };

    Tur tur = Tur::metin;
    qint64 tamSayi = 0;
    double ondalik = 0;

    // A number field's text: a whole number (optional sign, digits) becomes
    // an integer, a decimal in point or exponent form a real, anything else
    // (empty, another script's digits) a text. A number text with a leading
    // zero ("007") or more digits than a real keeps exactly stays text, so
    // nothing the user typed is lost.
    static ExcelDeger coz(const QString& metin);
    // The value of a field: a number field's text as `coz` reads it, any
    // other field's text as a text.
    static ExcelDeger alandan(const QString& metin, bool isSayiAlani);

    // Built-in number format of the kind: 1 "0", 2 "0.00", 0 "General".
    int numaraBicimi() const;
};
