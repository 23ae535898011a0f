#include "reports/documents/workers/ArkaplanPdf.h"

#include <stdexcept>

ArkaplanPdf::ArkaplanPdf(int isParcacigi)
    : ArkaplanIsci(QStringLiteral("PDF document worker"), isParcacigi)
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

QFuture<ArkaplanIsci::Cevap> ArkaplanPdf::duzenleVeYaz(std::function<std::optional<PdfBelge>()> duzen)
{
    return _gonder([duzen = std::move(duzen), iptal = _iptalBayragi()]() -> Cevap {
        const std::optional<PdfBelge> belge = duzen();
        // Laying out is half the work: a cancel seen now spares the writing.
        if (!belge || iptal->load())
            return std::nullopt;
        auto baytlar = belge->yaz();
        if (!baytlar)
            throw std::runtime_error("the PDF document could not be written");
        return baytlar;
    }, QStringLiteral("ArkaplanPdf->duzenleVeYaz"));
}
