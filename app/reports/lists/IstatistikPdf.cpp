/*
 * Lays out the statistics as two titled tables with a gap between them, both titles carrying the
 * plan's date and time.
 */
#include "reports/lists/IstatistikPdf.h"

#include "languages/Dil.h"

IstatistikPdf::IstatistikPdf(const DokumanData& dokumanData, Istatistik model, bool isAltBilgi)
    : ListePdfBase(dokumanData, isAltBilgi)
    , _model(std::move(model))
{
}

QList<PdfElemanPtr> IstatistikPdf::icerik()
{
    // The plan is dereferenced without a test, so the model must come with its plan set and still
    // alive, as `olustur` leaves it.
    const QString tarihSaat = RaporKayitlari::tarihSaat(*_model.plan);
    QList<PdfElemanPtr> elemanlar;
    elemanlar << sayfaBasligi({tarihSaat, Dil::inst().ogrenciSayisi()});
    TabloData dersler = _model.getDerslerTabloData();
    elemanlar << getTabloFromTabloData(dersler);
    elemanlar << std::make_shared<PdfBosluk>(30);
    elemanlar << sayfaBasligi({tarihSaat, Dil::inst().bosYerSayisi()});
    TabloData salonlar = _model.getBosYerlerTabloData();
    elemanlar << getTabloFromTabloData(salonlar);
    return elemanlar;
}
