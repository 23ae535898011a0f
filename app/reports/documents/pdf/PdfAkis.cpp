#include "reports/documents/pdf/PdfAkis.h"

#include <algorithm>

namespace {
// Rounding of measured heights must not push a slice that fits onto a new page.
constexpr double kPay = 0.01;
} // namespace

PdfAkis::PdfAkis(QRectF icerikAlani)
    : _alan(icerikAlani)
{
    _sayfalar.append(PdfSayfa{});
    _y = _alan.top();
}

void PdfAkis::_yeniSayfa()
{
    _sayfalar.append(PdfSayfa{});
    _y = _alan.top();
    _sayfaBos = true;
}

void PdfAkis::_yerlestir(const PdfParca& parca)
{
    QList<PdfKomut>& hedef = _sayfalar.last().komutlar;
    const QPointF konum(_alan.left(), _y);
    const double kalan = _alan.bottom() - _y;
    if (parca.yukseklik <= kalan + kPay || kalan <= 0) {
        if (parca.ciz)
            parca.ciz(hedef, konum);
        _y += parca.yukseklik;
    } else {
        // Too tall for the room a page offers: draw it smaller, centred across
        // the width, rather than losing it.
        const double f = kalan / parca.yukseklik;
        const double dx = (_alan.width() - _alan.width() * f) / 2;
        olcekliCiz(hedef, parca, konum, f, dx);
        _y += kalan;
    }
    _sayfaBos = false;
}

void PdfAkis::ekle(const PdfDuzen& duzen)
{
    if (duzen.sayfaSonu) {
        _sayfaSonuBekliyor = true;
        return;
    }
    for (int i = 0; i < duzen.parcalar.size(); ++i) {
        const PdfParca& parca = duzen.parcalar[i];
        if (_sayfaSonuBekliyor) {
            if (!_sayfaBos)
                _yeniSayfa();
            _sayfaSonuBekliyor = false;
        }
        double gerekli = parca.yukseklik;
        // Keep a table's header with its first rows (two, where it has them).
        if (i == 0 && duzen.tekrarBaslik && duzen.parcalar.size() > 1) {
            double birlikte = gerekli;
            for (qsizetype k = 1; k < std::min<qsizetype>(3, duzen.parcalar.size()); ++k)
                birlikte += duzen.parcalar[k].yukseklik;
            if (birlikte <= _alan.height())
                gerekli = birlikte;
        }
        if (!_sayfaBos && _y + gerekli > _alan.bottom() + kPay) {
            _yeniSayfa();
            if (i > 0 && duzen.tekrarBaslik)
                _yerlestir(*duzen.tekrarBaslik);
        }
        _yerlestir(parca);
    }
}
