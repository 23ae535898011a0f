#pragma once

#include "reports/documents/pdf/PdfEleman.h"

// The multi-page flow: places laid-out elements one below the other within
// the content area of a page, breaking to a new page where a slice does not
// fit. There is no page limit; a single slice taller than a whole page is
// scaled down to fit its page.
class PdfAkis
{
public:
    explicit PdfAkis(QRectF icerikAlani);

    void ekle(const PdfDuzen& duzen);
    const QList<PdfSayfa>& sayfalar() const { return _sayfalar; }
    QList<PdfSayfa>& sayfalar() { return _sayfalar; }

private:
    void _yeniSayfa();
    void _yerlestir(const PdfParca& parca);

    QRectF _alan;
    QList<PdfSayfa> _sayfalar;
    double _y = 0;
    bool _sayfaBos = true;
    bool _sayfaSonuBekliyor = false;
};
