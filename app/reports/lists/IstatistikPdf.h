#pragma once

#include "reports/lists/Istatistik.h"
#include "reports/lists/ListePdfBase.h"

// The statistics: students per course, then empty seats per hall.
class IstatistikPdf : public ListePdfBase
{
public:
    IstatistikPdf(const DokumanData& dokumanData, Istatistik model, bool isAltBilgi);
    QList<PdfElemanPtr> icerik() override;

private:
    Istatistik _model;
};
