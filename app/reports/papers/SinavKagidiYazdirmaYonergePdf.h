#pragma once

#include "reports/documents/DokumanData.h"
#include "reports/pdf/PdfOlusturucuBase.h"

// The printing instructions of the exam papers: which hall file to print on
// one side and which on both sides, and which courses have no paper.
class SinavKagidiYazdirmaYonergePdf : public PdfOlusturucuBase
{
public:
    // `kagitsizDersler`: the course names of SinavKagitlariServis::getKagitsizDersler.
    SinavKagidiYazdirmaYonergePdf(const DokumanData& dokumanData, TabloData tablo, bool isAltBilgi,
                                  QString kagitsizDersler = {});

    QList<PdfElemanPtr> icerik() override;

private:
    TabloData _tablo;
    QString _kagitsizDersler;
};
