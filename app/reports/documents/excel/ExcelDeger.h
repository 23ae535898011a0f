#pragma once

#include <QString>

// How a cell text goes into a workbook: as an integer, a real or a text.
struct ExcelDeger
{
    enum class Tur { tamSayi, ondalik, metin };

    Tur tur = Tur::metin;
    qint64 tamSayi = 0;
    double ondalik = 0;

    // A whole number (optional sign, digits) becomes an integer, a decimal in
    // point or exponent form a real, anything else a text. A number text with a
    // leading zero ("007", a phone number) or more digits than a real keeps
    // exactly stays text, so nothing the user typed is lost.
    static ExcelDeger coz(const QString& metin);

    // Built-in number format of the kind: 1 "0", 2 "0.00", 0 "General".
    int numaraBicimi() const;
};
