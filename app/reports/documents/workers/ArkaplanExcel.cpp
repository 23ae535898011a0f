/*
 * Queues workbook building on the base class's pool, either from one document or from a list of
 * sheets.
 */
#include "reports/documents/workers/ArkaplanExcel.h"

#include "reports/documents/excel/ExcelHelper.h"
#include "reports/documents/excel/ExcelOlusturucu.h"

ArkaplanExcel::ArkaplanExcel()
    : ArkaplanIsci(QStringLiteral("Excel worker"))
{
}

QFuture<ArkaplanIsci::Cevap> ArkaplanExcel::getFile(const DokumanData& dokumanData)
{
    // The job holds its own copy of the document, so the caller may change or drop the original
    // while the request waits in the queue.
    return _gonder([dokumanData]() -> Cevap { return ExcelOlusturucu(dokumanData).kaydet(); },
                   QStringLiteral("ArkaplanExcel->_kaydetDokuman"));
}

QFuture<ArkaplanIsci::Cevap> ArkaplanExcel::getFileSayfalar(const QList<ExcelSayfa>& sayfalar)
{
    return _gonder([sayfalar]() -> Cevap { return ExcelHelper::kaydet(sayfalar); },
                   QStringLiteral("ArkaplanExcel->_kaydetSayfalar"));
}
