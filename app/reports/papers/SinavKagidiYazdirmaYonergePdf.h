#pragma once

#include "reports/documents/DokumanData.h"
#include "reports/pdf/PdfOlusturucuBase.h"

// The printing instructions of the exam papers: which hall file to print on
// one side and which on both sides.
class SinavKagidiYazdirmaYonergePdf : public PdfOlusturucuBase
{
public:
    SinavKagidiYazdirmaYonergePdf(const DokumanData& dokumanData, TabloData tablo, bool isAltBilgi);

    QList<PdfElemanPtr> icerik() override;

private:
    TabloData _tablo;
};
