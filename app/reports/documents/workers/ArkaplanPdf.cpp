/*
 * Runs PDF work as jobs on the pool of the base class, with the cancel flag read between laying
 * out and writing. Two of the jobs answer bytes through `_gonder`, which turns a thrown error into
 * a log entry and an empty answer. The saving job answers a richer record, so it goes through
 * `_isEkle` with its own promise and has to do its own catching.
 */
#include "reports/documents/workers/ArkaplanPdf.h"

#include <QCoreApplication>
#include <QPromise>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <stdexcept>

ArkaplanPdf::ArkaplanPdf(int isParcacigi)
    : ArkaplanIsci(QStringLiteral("PDF document worker"), isParcacigi)
{
}

QFuture<ArkaplanIsci::Cevap> ArkaplanPdf::getFile(const PdfBelge& belge)
{
    return _gonder([belge]() -> Cevap {
        auto baytlar = belge.yaz();
        // Throwing is how a failed write reaches the log: `_gonder` catches it, reports the text
        // and answers nothing.
        if (!baytlar)
            throw std::runtime_error("the PDF document could not be written");
        return baytlar;
    }, QStringLiteral("ArkaplanPdf->getFile"));
}

QFuture<ArkaplanIsci::Cevap> ArkaplanPdf::duzenleVeYaz(std::function<std::optional<PdfBelge>()> duzen)
{
    return _gonder([duzen = std::move(duzen), iptal = _iptalBayragi()]() -> Cevap {
        // A document not begun before the cancel is not begun at all.
        if (iptal->load())
            return std::nullopt;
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

QFuture<ArkaplanPdf::Kayit> ArkaplanPdf::duzenleVeKaydet(std::function<std::optional<PdfBelge>()> duzen,
                                                         const QString& yol)
{
    auto vaat = std::make_shared<QPromise<Kayit>>();
    QFuture<Kayit> gelecek = vaat->future();
    vaat->start();
    // Read here, before queueing, so the job knows which thread is to own the finished save file;
    // null when there is no application object.
    QThread* anaIs = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
    _isEkle([vaat, duzen = std::move(duzen), yol, iptal = _iptalBayragi(), anaIs] {
        Kayit kayit;
        try {
            // After a cancel `duzen` is not called, and `kayit` keeps its defaults: no file, no
            // error text, code 0.
            const std::optional<PdfBelge> belge = iptal->load() ? std::nullopt : duzen();
            if (belge && !iptal->load()) {
                const std::optional<QByteArray> baytlar = belge->yaz();
                if (!baytlar)
                    throw std::runtime_error("the PDF document could not be written");
                auto dosya = std::make_shared<QSaveFile>(yol);
                // Cleared first, so that a value left by an earlier call on this thread is not
                // reported as the cause.
                errno = 0;
                // The flush pushes buffered bytes out now, so a write error shows here and not
                // first at `commit`. On failure the uncommitted save file is destroyed with its
                // last pointer, which discards what was written.
                if (!dosya->open(QIODevice::WriteOnly) || dosya->write(*baytlar) != baytlar->size() || !dosya->flush()) {
                    // Qt's text of a failed flush is not the system's.
                    const int kod = errno;
                    kayit.hata = QStringLiteral("Cannot write %1: %2")
                                     .arg(yol, kod != 0 ? QString::fromLocal8Bit(std::strerror(kod)) : dosya->errorString());
                    // Kept for the user's text: a full disk is told as one.
                    kayit.hataKodu = kod;
                } else {
                    // Committed or dropped by the interface thread.
                    if (anaIs)
                        dosya->moveToThread(anaIs);
                    kayit.dosya = std::move(dosya);
                }
            }
        } catch (const std::exception& e) {
            _hataBildir(QString::fromUtf8(e.what()), QStringLiteral("ArkaplanPdf->duzenleVeKaydet"));
        } catch (...) {
            _hataBildir(QStringLiteral("unknown failure"), QStringLiteral("ArkaplanPdf->duzenleVeKaydet"));
        }
        // Reached on every path, also after a caught exception, so whoever waits on the future
        // gets an answer.
        vaat->addResult(kayit);
        vaat->finish();
    });
    return gelecek;
}
