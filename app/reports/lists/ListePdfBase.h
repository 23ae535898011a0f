#pragma once

#include "reports/documents/DokumanData.h"
#include "reports/pdf/PdfOlusturucuBase.h"

#include <QStringList>

// The base of the table reports (hall and attendance lists, duty list,
// statistics): the run's document settings and their page headings.
class ListePdfBase : public PdfOlusturucuBase
{
public:
    ListePdfBase(const DokumanData& dokumanData, bool isAltBilgi);

protected:
    // A centred heading at the title size: the parts joined by blanks (in
    // reverse order right to left), in upper case.
    PdfElemanPtr sayfaBasligi(const QStringList& parcalar) const;
};
