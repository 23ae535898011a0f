/*
 * Passes the document's settings on to the PDF base class and builds the centred, upper-case page
 * title that list reports share.
 */
#include "reports/lists/ListePdfBase.h"

#include "foundation/util/ListeExtension.h"
#include "foundation/util/StringExtension.h"

ListePdfBase::ListePdfBase(const DokumanData& dokumanData, bool isAltBilgi)
    : PdfOlusturucuBase(dokumanData.fontSizeType, dokumanData.dokumanYonType, dokumanData.fontData,
                        dokumanData.marginType, dokumanData.dokumanTema)
{
    // The parameter hides the member of the same name, so `this->` is needed to reach it.
    this->isAltBilgi = isAltBilgi;
}

PdfElemanPtr ListePdfBase::sayfaBasligi(const QStringList& parcalar) const
{
    return std::make_shared<PdfParagraf>(StringExtension::buyukHarf(ListeExtension::toDizDilYonlu(parcalar, isRtl)), boyutlar().baslik,
                                         PdfHiza::orta, QMarginsF(2, 1, 2, 3));
}
