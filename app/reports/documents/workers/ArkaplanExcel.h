#pragma once

#include "reports/documents/DokumanData.h"
#include "reports/documents/excel/ExcelSayfa.h"
#include "reports/documents/workers/ArkaplanIsci.h"

// Writes workbooks in the background: from a document or from free-layout sheets.
class ArkaplanExcel : public ArkaplanIsci
{
public:
    ArkaplanExcel();

    QFuture<Cevap> getFile(const DokumanData& dokumanData);
    QFuture<Cevap> getFileSayfalar(const QList<ExcelSayfa>& sayfalar);
};
