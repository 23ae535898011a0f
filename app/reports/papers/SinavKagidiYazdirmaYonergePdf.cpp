#include "reports/papers/SinavKagidiYazdirmaYonergePdf.h"

#include "languages/DilGenel.h"

SinavKagidiYazdirmaYonergePdf::SinavKagidiYazdirmaYonergePdf(const DokumanData& dokumanData, TabloData tablo,
                                                             bool isAltBilgi)
    : PdfOlusturucuBase(dokumanData.fontSizeType, dokumanData.dokumanYonType, dokumanData.fontData,
                        dokumanData.marginType, dokumanData.dokumanTema)
    , _tablo(std::move(tablo))
{
    this->isAltBilgi = isAltBilgi;
}

QList<PdfElemanPtr> SinavKagidiYazdirmaYonergePdf::icerik()
{
    QList<PdfElemanPtr> elemanlar;
    elemanlar << std::make_shared<PdfParagraf>(DilGenel::inst().yazdirirkenSayfayaSigdirin(), boyutlar().baslik,
                                               PdfHiza::orta, QMarginsF(0, 0, 0, 8));
    elemanlar << getTabloFromTabloData(_tablo);
    return elemanlar;
}
