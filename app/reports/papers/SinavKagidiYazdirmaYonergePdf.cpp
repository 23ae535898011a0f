/*
 * Builds the content of the print instructions: a centred heading, the table handed to the
 * constructor and, if there is one, a closing sentence. The constructor passes the document's
 * settings to the base class.
 */
#include "reports/papers/SinavKagidiYazdirmaYonergePdf.h"

#include "languages/DilGenel.h"

SinavKagidiYazdirmaYonergePdf::SinavKagidiYazdirmaYonergePdf(const DokumanData& dokumanData, TabloData tablo,
                                                             bool isAltBilgi, QString kagitsizNotu)
    : PdfOlusturucuBase(dokumanData.fontSizeType, dokumanData.dokumanYonType, dokumanData.fontData,
                        dokumanData.marginType, dokumanData.dokumanTema)
    , _tablo(std::move(tablo))
    , _kagitsizNotu(std::move(kagitsizNotu))
{
    // The parameter hides the inherited member of the same name, so this-> is needed to reach it.
    this->isAltBilgi = isAltBilgi;
}

QList<PdfElemanPtr> SinavKagidiYazdirmaYonergePdf::icerik()
{
    QList<PdfElemanPtr> elemanlar;
    elemanlar << std::make_shared<PdfParagraf>(DilGenel::inst().yazdirirkenSayfayaSigdirin(), boyutlar().baslik,
                                               PdfHiza::orta, QMarginsF(0, 0, 0, 8));
    elemanlar << getTabloFromTabloData(_tablo);
    // An empty note adds no paragraph, so no extra top margin follows the table.
    if (!_kagitsizNotu.isEmpty())
        elemanlar << std::make_shared<PdfParagraf>(_kagitsizNotu,
                                                   boyutlar().govde, PdfHiza::orta, QMarginsF(0, 12, 0, 0));
    return elemanlar;
}
