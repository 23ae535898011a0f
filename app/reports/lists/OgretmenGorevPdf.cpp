/*
 * Puts a heading with date and lesson hour above the single duty table; `_model.plan` is
 * dereferenced here, so the plan must outlive this object's use.
 */
#include "reports/lists/OgretmenGorevPdf.h"

#include "languages/Dil.h"

OgretmenGorevPdf::OgretmenGorevPdf(const DokumanData& dokumanData, OgretmenGorev model, bool isAltBilgi)
    : ListePdfBase(dokumanData, isAltBilgi)
    , _model(std::move(model))
{
}

QList<PdfElemanPtr> OgretmenGorevPdf::icerik()
{
    QList<PdfElemanPtr> elemanlar;
    elemanlar << sayfaBasligi({RaporKayitlari::tarihSaat(*_model.plan), Dil::inst().ogretmenGorevListesi()});
    TabloData tablo = _model.getTabloData();
    elemanlar << getTabloFromTabloData(tablo);
    return elemanlar;
}
