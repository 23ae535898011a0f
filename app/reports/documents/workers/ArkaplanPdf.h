#pragma once

#include "reports/documents/pdf/PdfBelge.h"
#include "reports/documents/workers/ArkaplanIsci.h"

#include <functional>
#include <optional>

// Writes PDF documents to bytes in the background.
class ArkaplanPdf : public ArkaplanIsci
{
public:
    // `isParcacigi` as for ArkaplanIsci: a report run writes several documents at once.
    explicit ArkaplanPdf(int isParcacigi = 1);

    QFuture<Cevap> getFile(const PdfBelge& belge);
    // Lays the document out on the worker as well, then writes it. `duzen`
    // answers the document, or nothing when it cannot be laid out (the caller
    // holds the reason); the answer is nothing then, and after a cancel.
    QFuture<Cevap> duzenleVeYaz(std::function<std::optional<PdfBelge>()> duzen);
};
