#pragma once

#include "reports/documents/pdf/JpegYerlestirici.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <optional>

// One drawing step of a laid-out page. Coordinates are points from the page's
// top-left corner.
struct PdfKomut
{
    enum class Tur { metin, dikdortgen, resim, kaydet, geriYukle, donustur };

    Tur tur = Tur::metin;
    QRectF kutu;             // text: the line's box (top-aligned); shapes: their box
    QString metin;
    double yaziBoyutu = 0;
    quint32 yaziRenk = 0xFF000000;
    bool rtl = false;
    std::optional<quint32> dolgu;   // ARGB fill
    double cizgi = 0;               // frame width, 0 = no frame
    quint32 cizgiRenk = 0xFF000000;
    QImage resim;
    PdfJpeg jpeg;                   // instead of `resim`: bytes written as they are
    bool oval = false;              // clip the image to the inscribed oval
    QTransform donusum;
};

struct PdfSayfa
{
    QList<PdfKomut> komutlar;
};

// A built document: its pages already laid out, ready to be written to bytes
// by the PDF worker. A plain value, copied into the worker.
struct PdfBelge
{
    QSizeF sayfaBoyutu;       // points, in the page's orientation
    bool yatay = false;
    QString fontAilesi;       // empty: the writer's default font
    QList<PdfSayfa> sayfalar;

    // The bytes of a PDF file; none when the writer fails.
    std::optional<QByteArray> yaz() const;

private:
    // `jpegDogrudan` false: JPEG images are decoded and compressed again
    // by the writer (the way back when placing them as they are fails).
    std::optional<QByteArray> _yaz(bool jpegDogrudan) const;
};
