/*
 * Measures document elements at a given width and turns them into slices, each a height plus a
 * closure that appends draw steps. Layout happens first: text goes through PdfYazi::olc, and
 * widths and heights are settled from its lines. The closures run later, once a slice's position
 * is known, and turn stored measures into PdfKomut entries that PdfBelge paints in list order.
 * Closures of paragraphs, boxes and tables keep a pointer to their element, so the element must
 * outlive the PdfDuzen it returned.
 */
#include "reports/documents/pdf/PdfEleman.h"

#include "reports/documents/pdf/PdfYazi.h"

#include <algorithm>

namespace {
// The writer centres the text inside kutu, so alignment is decided here by where the box lies. Its
// width must be the measured width of this line, not that of the column.
PdfKomut metinKomutu(const QString& metin, const PdfOrtam& ortam, double boyut, quint32 renk, QRectF kutu,
                     double ascent)
{
    PdfKomut k;
    k.tur = PdfKomut::Tur::metin;
    k.kutu = kutu;
    k.metin = metin;
    k.yaziBoyutu = boyut;
    k.yaziRenk = renk;
    k.rtl = ortam.rtl;
    return k;
}

// An empty dolgu means no fill and a cizgi of 0 no frame. The frame colour stays at PdfKomut's
// default, opaque black.
PdfKomut dikdortgen(QRectF kutu, std::optional<quint32> dolgu, double cizgi)
{
    PdfKomut k;
    k.tur = PdfKomut::Tur::dikdortgen;
    k.kutu = kutu;
    k.dolgu = dolgu;
    k.cizgi = cizgi;
    return k;
}

double satirX(PdfHiza hiza, bool rtl, double x, double genislik, double satirGenisligi)
{
    if (hiza == PdfHiza::iki)
        hiza = rtl ? PdfHiza::sag : PdfHiza::sol;
    switch (hiza) {
    case PdfHiza::sag: return x + genislik - satirGenisligi;
    case PdfHiza::orta: return x + (genislik - satirGenisligi) / 2;
    default: return x;
    }
}
} // namespace

void olcekliCiz(QList<PdfKomut>& hedef, const PdfParca& parca, QPointF konum, double olcek, double dx)
{
    // The saved state confines the scaling to this slice; each kaydet needs the matching geriYukle
    // below, or later steps would be drawn scaled as well.
    PdfKomut kaydet;
    kaydet.tur = PdfKomut::Tur::kaydet;
    hedef.append(kaydet);
    PdfKomut donustur;
    donustur.tur = PdfKomut::Tur::donustur;
    // Points pass through these calls in reverse order: konum is moved to the origin, scaled
    // there, then moved back with dx added. With konum (40, 100), olcek 0.5 and dx 10, the point
    // (60, 140) becomes (20, 40), then (10, 20), then (60, 120).
    donustur.donusum.translate(konum.x() + dx, konum.y());
    donustur.donusum.scale(olcek, olcek);
    donustur.donusum.translate(-konum.x(), -konum.y());
    hedef.append(donustur);
    if (parca.ciz)
        parca.ciz(hedef, konum);
    PdfKomut geri;
    geri.tur = PdfKomut::Tur::geriYukle;
    hedef.append(geri);
}

// ---- paragraph ----

PdfParagraf::PdfParagraf(QString metin, double boyut, PdfHiza hiza, QMarginsF kenar, quint32 renk)
    : _metin(std::move(metin))
    , _boyut(boyut)
    , _hiza(hiza)
    , _kenar(kenar)
    , _renk(renk)
{
}

void PdfParagraf::satirlariCiz(QList<PdfKomut>& hedef, const QString& metin, const PdfOrtam& ortam,
                               double boyut, quint32 renk, PdfHiza hiza, QPointF konum, double genislik,
                               double satirYuksekligi)
{
    const PdfYazi::Olcu olcu = PdfYazi::olc(metin, ortam.fontAilesi, boyut, genislik, ortam.rtl);
    const double adim = satirYuksekligi < 0 ? olcu.satirYuksekligi : satirYuksekligi;
    double y = konum.y();
    for (const auto& satir : olcu.satirlar) {
        // A blank line adds no draw step but still moves y on, so the lines below keep their
        // place.
        if (!satir.metin.isEmpty()) {
            const double x = satirX(hiza, ortam.rtl, konum.x(), genislik, satir.genislik);
            hedef.append(metinKomutu(satir.metin, ortam, boyut, renk, QRectF(x, y, satir.genislik, adim), olcu.ascent));
        }
        y += adim;
    }
}

PdfDuzen PdfParagraf::yerlestir(double genislik, const PdfOrtam& ortam) const
{
    PdfDuzen duzen;
    // The floor of 1 matters because PdfYazi::olc takes a negative width as unlimited: margins
    // wider than the space would otherwise switch wrapping off.
    const double icGenislik = std::max(1.0, genislik - _kenar.left() - _kenar.right());
    // Without text the margins still take up their height, as one slice that draws nothing.
    if (_metin.isEmpty()) {
        duzen.parcalar.append({_kenar.top() + _kenar.bottom(), [](QList<PdfKomut>&, QPointF) {}});
        return duzen;
    }
    const PdfYazi::Olcu olcu = PdfYazi::olc(_metin, ortam.fontAilesi, _boyut, icGenislik, ortam.rtl);
    const int n = static_cast<int>(olcu.satirlar.size());
    for (int i = 0; i < n; ++i) {
        // The top margin belongs to the first line's slice and the bottom margin to the last
        // one's; a single line carries both. Lines in between are exactly one line height, so
        // spacing stays even wherever a page ends.
        const double ust = i == 0 ? _kenar.top() : 0;
        const double alt = i == n - 1 ? _kenar.bottom() : 0;
        const PdfYazi::Satir satir = olcu.satirlar[i];
        const double h = olcu.satirYuksekligi;
        const double ascent = olcu.ascent;
        PdfParca parca;
        parca.yukseklik = ust + h + alt;
        // Everything measured is captured by value because olcu is gone when this runs; margins,
        // size, colour and alignment are read through `this`.
        parca.ciz = [=, this, rtl = ortam.rtl, ortamKopya = ortam](QList<PdfKomut>& hedef, QPointF konum) {
            if (satir.metin.isEmpty())
                return;
            const double x0 = konum.x() + _kenar.left();
            const double x = satirX(_hiza, rtl, x0, icGenislik, satir.genislik);
            hedef.append(metinKomutu(satir.metin, ortamKopya, _boyut, _renk,
                                     QRectF(x, konum.y() + ust, satir.genislik, h), ascent));
        };
        duzen.parcalar.append(parca);
    }
    return duzen;
}

// ---- space and page break ----

PdfDuzen PdfBosluk::yerlestir(double, const PdfOrtam&) const
{
    PdfDuzen duzen;
    duzen.parcalar.append({_yukseklik, [](QList<PdfKomut>&, QPointF) {}});
    return duzen;
}

PdfDuzen PdfSayfaSonu::yerlestir(double, const PdfOrtam&) const
{
    PdfDuzen duzen;
    // There is no slice here, just the flag, so the break itself takes no height.
    duzen.sayfaSonu = true;
    return duzen;
}

// ---- box ----

PdfKutu::PdfKutu(QString metin, double boyut, double icBosluk, double cerceve, std::optional<quint32> dolgu,
                 QMarginsF disKenar)
    : _metin(std::move(metin))
    , _boyut(boyut)
    , _icBosluk(icBosluk)
    , _cerceve(cerceve)
    , _dolgu(dolgu)
    , _disKenar(disKenar)
{
}

PdfDuzen PdfKutu::yerlestir(double genislik, const PdfOrtam& ortam) const
{
    // Widest the text may be: outer margins, inner space and frame are taken off on both sides.
    // The floor of 1 keeps the width from turning negative, which would mean no wrapping.
    const double sinir = std::max(1.0, genislik - _disKenar.left() - _disKenar.right() - 2 * (_icBosluk + _cerceve));
    const PdfYazi::Olcu olcu = PdfYazi::olc(_metin, ortam.fontAilesi, _boyut, sinir, ortam.rtl);
    const double icG = olcu.enGenis;
    // The box shrinks to its widest line. Text 80 wide and one line of 14, with icBosluk 6 and
    // cerceve 1, gives a box of 94 by 28.
    const double kutuG = icG + 2 * (_icBosluk + _cerceve);
    const double kutuH = olcu.satirYuksekligi * olcu.satirlar.size() + 2 * (_icBosluk + _cerceve);
    PdfParca parca;
    parca.yukseklik = _disKenar.top() + kutuH + _disKenar.bottom();
    parca.ciz = [=, this, ortamKopya = ortam](QList<PdfKomut>& hedef, QPointF konum) {
        const double alan = genislik - _disKenar.left() - _disKenar.right();
        // Centres the box between the outer margins: with 500 available and a box of 94, it starts
        // 203 past the left margin.
        const double x = konum.x() + _disKenar.left() + (alan - kutuG) / 2;
        const QRectF kutu(x, konum.y() + _disKenar.top(), kutuG, kutuH);
        hedef.append(dikdortgen(kutu, _dolgu, _cerceve));
        // The frame is painted inside the box, so its thickness counts towards the text's inset
        // along with the inner space.
        const double ic = _icBosluk + _cerceve;
        PdfParagraf::satirlariCiz(hedef, _metin, ortamKopya, _boyut, 0xFF000000, PdfHiza::orta,
                                  QPointF(kutu.x() + ic, kutu.y() + ic), icG);
    };
    PdfDuzen duzen;
    duzen.parcalar.append(parca);
    return duzen;
}

// ---- table ----

PdfTablo::PdfTablo(QList<QStringList> satirlar, QMap<int, Hiza> hizalar, Stil stil, QMap<int, QList<int>> vurgulu)
    : _satirlar(std::move(satirlar))
    , _hizalar(std::move(hizalar))
    , _stil(stil)
    , _vurgulu(std::move(vurgulu))
{
}

PdfDuzen PdfTablo::yerlestir(double genislik, const PdfOrtam& ortam) const
{
    PdfDuzen duzen;
    if (_satirlar.isEmpty())
        return duzen;
    int sutunSayisi = 0;
    for (const auto& satir : _satirlar)
        sutunSayisi = std::max(sutunSayisi, static_cast<int>(satir.size()));
    // Rows without cells leave no columns, and the equal share below would divide by zero.
    if (sutunSayisi == 0)
        return duzen;

    const QMarginsF bosluk = _stil.hucreBoslugu;
    const double yatayBosluk = bosluk.left() + bosluk.right();

    // Natural column widths: the widest line of any cell.
    QList<double> dogal(sutunSayisi, 0.0);
    for (int r = 0; r < _satirlar.size(); ++r) {
        const double boyut = r == 0 ? _stil.baslikBoyutu : _stil.govdeBoyutu;
        for (int c = 0; c < _satirlar[r].size(); ++c) {
            // Width -1 means unlimited, so a cell's lines end only at its own line breaks.
            const auto olcu = PdfYazi::olc(_satirlar[r][c], ortam.fontAilesi, boyut, -1, ortam.rtl);
            dogal[c] = std::max(dogal[c], olcu.enGenis + yatayBosluk);
        }
    }
    double toplam = 0;
    for (double g : dogal)
        toplam += g;
    // Equal shares serve when no column has a natural width. Otherwise each gets its proportion:
    // natural widths 60 and 140 in a width of 400 become 120 and 280.
    QList<double> genislikler(sutunSayisi, genislik / sutunSayisi);
    if (toplam > 0)
        for (int c = 0; c < sutunSayisi; ++c)
            genislikler[c] = dogal[c] * genislik / toplam;

    for (int r = 0; r < _satirlar.size(); ++r) {
        const bool baslik = r == 0;
        const double boyut = baslik ? _stil.baslikBoyutu : _stil.govdeBoyutu;
        QList<PdfYazi::Olcu> olculer;
        double satirH = 0;
        for (int c = 0; c < sutunSayisi; ++c) {
            // Short rows are filled up with empty cells, so that olculer has an entry for each
            // column. An empty text still measures as one line, which keeps an empty row at least
            // a line high.
            const QString metin = c < _satirlar[r].size() ? _satirlar[r][c] : QString();
            const auto olcu = PdfYazi::olc(metin, ortam.fontAilesi, boyut,
                                           std::max(1.0, genislikler[c] - yatayBosluk), ortam.rtl);
            // The tallest cell sets the row height: two lines of 12 with margins of 3 above and
            // below need 30.
            satirH = std::max(satirH, olcu.satirYuksekligi * olcu.satirlar.size() + bosluk.top() + bosluk.bottom());
            olculer.append(olcu);
        }
        // Stripes and highlights count body rows from 0, leaving out the header; the first body
        // row gets satirRenk1.
        const int govde = r - 1;
        const quint32 satirDolgu = baslik ? _stil.baslikRenk : (govde % 2 == 0 ? _stil.satirRenk1 : _stil.satirRenk2);
        const QList<int> vurgu = baslik ? QList<int>() : _vurgulu.value(govde);
        const quint32 yaziRenk = baslik ? _stil.baslikYaziRenk : 0xFF000000;

        PdfParca parca;
        parca.yukseklik = satirH;
        // Holds its own copies of the measures and widths, while _stil and _hizalar are read from
        // the table when drawing.
        parca.ciz = [=, this, ortamKopya = ortam](QList<PdfKomut>& hedef, QPointF konum) {
            double x = konum.x();
            const double y = konum.y();
            // Fills first, then texts, then the grid over them.
            hedef.append(dikdortgen(QRectF(x, y, genislik, satirH), satirDolgu, 0));
            for (int c = 0; c < sutunSayisi; ++c) {
                const QRectF hucre(x, y, genislikler[c], satirH);
                // Highlight numbers leave out the first column, which is never highlighted: the
                // number 1 in _vurgulu marks c == 2.
                if (c >= 1 && vurgu.contains(c - 1))
                    hedef.append(dikdortgen(hucre, _stil.vurguRenk, 0));
                const auto& olcu = olculer[c];
                const double metinH = olcu.satirYuksekligi * olcu.satirlar.size();
                PdfHiza yatay;
                double ty;
                // A column's own alignment applies to its header cell too. In a row at y 100 and
                // 30 high, with a text 12 high and margins of 3, the text starts at 115 at the
                // bottom, 103 at the top and 109 when centred.
                if (auto it = _hizalar.constFind(c); it != _hizalar.constEnd()) {
                    yatay = it->yatay;
                    ty = it->alt ? y + satirH - bosluk.bottom() - metinH : y + bosluk.top();
                } else if (baslik) {
                    yatay = PdfHiza::orta;
                    ty = y + (satirH - metinH) / 2;
                } else {
                    yatay = PdfHiza::sol;
                    ty = y + bosluk.top();
                }
                const double icX = x + bosluk.left();
                const double icG = genislikler[c] - yatayBosluk;
                double sy = ty;
                for (const auto& satir : olcu.satirlar) {
                    if (!satir.metin.isEmpty()) {
                        const double sx = satirX(yatay, ortamKopya.rtl, icX, icG, satir.genislik);
                        hedef.append(metinKomutu(satir.metin, ortamKopya, boyut, yaziRenk,
                                                 QRectF(sx, sy, satir.genislik, olcu.satirYuksekligi), olcu.ascent));
                    }
                    sy += olcu.satirYuksekligi;
                }
                // The painter draws a frame half its width inside the box; growing the cell by 0.5
                // puts the 1-point line right on the cell's edge. Neighbouring cells then share
                // one line instead of showing two side by side.
                hedef.append(dikdortgen(hucre.adjusted(-0.5, -0.5, 0.5, 0.5), std::nullopt, 1.0));
                x += genislikler[c];
            }
        };
        duzen.parcalar.append(parca);
        // The header is also the first ordinary slice above; this copy is for the repeats on
        // further pages.
        if (baslik)
            duzen.tekrarBaslik = parca;
    }
    return duzen;
}

// ---- block ----

PdfDuzen PdfBlok::yerlestir(double genislik, const PdfOrtam& ortam) const
{
    QList<PdfParca> parcalar;
    double toplam = 0;
    for (const PdfElemanPtr& eleman : _elemanlar) {
        if (!eleman)
            continue;
        // Only the children's slices are taken over. Their sayfaSonu and tekrarBaslik have no
        // effect inside a block, which is a single slice.
        const PdfDuzen duzen = eleman->yerlestir(genislik, ortam);
        for (const PdfParca& p : duzen.parcalar) {
            parcalar.append(p);
            toplam += p.yukseklik;
        }
    }
    PdfParca blok;
    blok.yukseklik = toplam;
    // The slices are copied into the closure, but they may still point to the child elements,
    // which the block keeps alive through _elemanlar. Slices of 20, 12 and 30 form one of 62,
    // drawn at offsets 0, 20 and 32.
    blok.ciz = [parcalar](QList<PdfKomut>& hedef, QPointF konum) {
        double y = konum.y();
        for (const PdfParca& p : parcalar) {
            if (p.ciz)
                p.ciz(hedef, QPointF(konum.x(), y));
            y += p.yukseklik;
        }
    };
    PdfDuzen duzen;
    duzen.parcalar.append(blok);
    return duzen;
}
