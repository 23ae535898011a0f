/*
 * Lays out each class as a heading and a table, with a page break between classes; the plan behind
 * the groups must still be alive when `icerik` runs.
 */
#include "reports/lists/OgrenciSalonPdf.h"

#include "languages/Dil.h"

OgrenciSalonPdf::OgrenciSalonPdf(const DokumanData& dokumanData, QList<OgrenciSalon> gruplar, bool isAltBilgi,
                                 bool isSiraNumarasi)
    : ListePdfBase(dokumanData, isAltBilgi)
    , _gruplar(std::move(gruplar))
    , _isSiraNumarasi(isSiraNumarasi)
{
}

QList<PdfElemanPtr> OgrenciSalonPdf::icerik()
{
    QList<PdfElemanPtr> elemanlar;
    for (const OgrenciSalon& grup : _gruplar) {
        if (grup.items.isEmpty())
            continue;
        // Asking the output, not the loop position, keeps skipped empty groups from causing a
        // blank first page.
        if (!elemanlar.isEmpty())
            elemanlar << std::make_shared<PdfSayfaSonu>();
        elemanlar << sayfaBasligi({RaporKayitlari::tarihSaat(*grup.plan), grup.sinifAd,
                                   Dil::inst().ogrenciSinavSalonlari()});
        TabloData tablo = grup.getTabloData(_isSiraNumarasi);
        elemanlar << getTabloFromTabloData(tablo);
    }
    return elemanlar;
}
