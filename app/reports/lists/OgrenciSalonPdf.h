#pragma once

#include "reports/lists/ListePdfBase.h"
#include "reports/lists/OgrenciSalon.h"

// The students' exam halls: one page per class.
class OgrenciSalonPdf : public ListePdfBase
{
public:
    OgrenciSalonPdf(const DokumanData& dokumanData, QList<OgrenciSalon> gruplar, bool isAltBilgi,
                    bool isSiraNumarasi);
    QList<PdfElemanPtr> icerik() override;

private:
    QList<OgrenciSalon> _gruplar;
    bool _isSiraNumarasi;
};
