#pragma once

#include "reports/documents/DokumanData.h"
#include "reports/pdf/PdfOlusturucuBase.h"

// The printing instructions of the exam papers: which hall file to print on
// one side and which on both sides, and which courses have no paper.
class SinavKagidiYazdirmaYonergePdf : public PdfOlusturucuBase
{
public:
    // `kagitsizNotu`: the sentence naming the courses left without paper
    // (SinavKagitlariServis::kagitsizMetni), empty for none.
    SinavKagidiYazdirmaYonergePdf(const DokumanData& dokumanData, TabloData tablo, bool isAltBilgi,
                                  QString kagitsizNotu = {});

    QList<PdfElemanPtr> icerik() override;

private:
    TabloData _tablo;
    QString _kagitsizNotu;
};
