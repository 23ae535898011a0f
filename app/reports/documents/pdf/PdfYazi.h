#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>

// Text measuring for the page layout, in points, with the report font.
namespace PdfYazi {

// Registers font bytes once per distinct file and answers the family name;
// empty when the bytes are no usable font (the default font serves then).
QString fontYukle(const QByteArray& fontData);

QFont font(const QString& aile, double boyut);

struct Satir
{
    QString metin;
    double genislik = 0;   // natural width
};

struct Olcu
{
    QList<Satir> satirlar;
    double satirYuksekligi = 0;
    double ascent = 0;
    double enGenis = 0;
    bool kelimeBolundu = false; // a line ends inside a word (it did not fit)
};

// Breaks the text into lines no wider than `genislik` (hard breaks at "\n");
// a negative width means no wrapping.
Olcu olc(const QString& metin, const QString& aile, double boyut, double genislik, bool rtl);

// The width of the widest blank-separated word of the text.
double enGenisKelime(const QString& metin, const QString& aile, double boyut);

} // namespace PdfYazi
