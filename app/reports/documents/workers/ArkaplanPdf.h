#pragma once

#include "reports/documents/pdf/PdfBelge.h"
#include "reports/documents/workers/ArkaplanIsci.h"

#include <QSaveFile>
#include <functional>
#include <memory>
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

    // A document saved by duzenleVeKaydet: its bytes are in a save file on
    // disk, not yet in place. `commit` on the interface thread puts it there;
    // `cancelWriting` and `commit` drop it, leaving no file. Without a file,
    // `hata` says why it could not be saved (empty: nothing was written,
    // the document failed or the run was cancelled), and `hataKodu` is the
    // system's error number of that failure (0 when it gave none).
    struct Kayit
    {
        std::shared_ptr<QSaveFile> dosya;
        QString hata;
        int hataKodu = 0;
    };
    // Lays the document out, writes it and saves it to `yol` on the worker,
    // so that the interface thread only puts the file in place.
    QFuture<Kayit> duzenleVeKaydet(std::function<std::optional<PdfBelge>()> duzen, const QString& yol);
};
