#pragma once

#include "reports/documents/pdf/PdfBelge.h"
#include "reports/documents/workers/ArkaplanIsci.h"

// Writes built PDF documents to bytes in the background.
class ArkaplanPdf : public ArkaplanIsci
{
public:
    ArkaplanPdf();

    QFuture<Cevap> getFile(const PdfBelge& belge);
};
