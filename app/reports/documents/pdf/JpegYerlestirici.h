#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

// An image already compressed as JPEG. The PDF writer places these bytes in
// the file as they are, once per document, however many pages show it: a
// page image made once serves every file that prints it without being
// compressed again.
struct PdfJpeg
{
    QByteArray veri;
    QSize boyut;        // pixels
    bool gri = false;   // one grey channel instead of RGB

    bool isGecerli() const { return !veri.isEmpty() && !boyut.isEmpty(); }
    // Compresses an image once (grey images keep one channel).
    static PdfJpeg yap(const QImage& resim, int kalite = 94);
};

// Qt's PDF writer compresses every image itself. The document is therefore
// written with a tiny lossless stand-in per JPEG, and the stand-ins' image
// objects are then replaced by the JPEG streams, with the cross-reference
// table written anew.
namespace JpegYerlestirici {

// The stand-in of the `sira`th JPEG of a document: 4 x 1 pixels that carry a
// mark and the number. Draw it losslessly so that its pixels stay exact.
QImage yerTutucu(int sira);

// Replaces the stand-ins in a finished PDF by their JPEGs. False (and the
// bytes unchanged) when the file is not in the expected form or a stand-in
// is missing.
bool yerlestir(QByteArray& pdf, const QList<PdfJpeg>& jpegler);

} // namespace JpegYerlestirici
