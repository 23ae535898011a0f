#pragma once

#include "reports/lists/ListePdfBase.h"
#include "reports/lists/OgretmenGorev.h"

// The teacher duty list: one table over as many pages as it needs.
class OgretmenGorevPdf : public ListePdfBase
{
public:
    OgretmenGorevPdf(const DokumanData& dokumanData, OgretmenGorev model, bool isAltBilgi);
    QList<PdfElemanPtr> icerik() override;

private:
    OgretmenGorev _model;
};
