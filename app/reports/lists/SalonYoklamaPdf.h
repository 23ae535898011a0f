#pragma once

#include "reports/lists/ListePdfBase.h"
#include "reports/lists/SalonYoklama.h"

// The hall attendance lists: one page per hall with the proctor's signature block.
class SalonYoklamaPdf : public ListePdfBase
{
public:
    SalonYoklamaPdf(const DokumanData& dokumanData, QList<SalonYoklama> gruplar, bool isAltBilgi);
    QList<PdfElemanPtr> icerik() override;

private:
    QList<SalonYoklama> _gruplar;
};
