#include "reports/documents/workers/ArkaplanPdf.h"

#include <stdexcept>

ArkaplanPdf::ArkaplanPdf()
    : ArkaplanIsci(QStringLiteral("PDF document worker"))
{
}

QFuture<ArkaplanIsci::Cevap> ArkaplanPdf::getFile(const PdfBelge& belge)
{
    return _gonder([belge]() -> Cevap {
        auto baytlar = belge.yaz();
        if (!baytlar)
            throw std::runtime_error("the PDF document could not be written");
        return baytlar;
    }, QStringLiteral("ArkaplanPdf->getFile"));
}
