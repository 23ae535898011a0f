#pragma once

#include "foundation/entities/PlanEntity.h"
#include "foundation/files/DosyaData.h"
#include "reports/documents/workers/ArkaplanPdf.h"
#include "reports/documents/workers/ArkaplanZip.h"
#include "reports/lists/RaporKayitlari.h"

#include <QFuture>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

class PdfOlusturucuBase;

// Makes every document of one or more plans in one run: the six report PDFs
// per plan in their fixed order, the exam papers and the optical-form file,
// names them, packs them where the settings or the plan count ask for it and
// hands them on: one plan to the file screen, several to save-or-share (one
// archive with every plan's documents in a folder of its own).
// The run is a chain of steps on the interface thread: it reads the records
// and builds each document's model there, while the PDF worker lays out and
// writes all plans' documents at once, one per core; the archive worker packs.
class RaporServis
{
public:
    // The caller's progress text and busy flag. Clearing the flag (the
    // loader's cancel) stops the run before its next step: nothing is handed on.
    struct Baglanti
    {
        std::function<void(const QString&)> ilerleme;
        std::function<bool()> isMesgul;
        // Shows one plan's documents (the file screen); the future ends
        // when the screen is closed. Without it nothing is shown.
        std::function<QFuture<void>(const QList<DosyaData>&)> dosyaEkraniAc;
        // Several plans: save or share (default: FileHelper::paylasVeyaIndir).
        std::function<void(const QList<DosyaData>&)> paylasVeyaIndir;
        // The exam papers of a plan, when they are wanted (setting 20).
        std::function<QFuture<QList<DosyaData>>(const PlanEntity&)> sinavKagitlari;
    };

    // `isParcacigi`: the threads that lay out and write the documents; 0, one per core.
    RaporServis(QList<PlanEntity> planlar, Baglanti baglanti, int isParcacigi = 0);
    ~RaporServis();

    // Runs getDosyalar, then hands the documents on. Answers true, or false
    // when the run was cancelled.
    QFuture<bool> olustur();
    // The documents of the whole run; may warn and ask for the archive's name.
    QFuture<QList<DosyaData>> getDosyalar();
    // Stops the workers where they are (the program is closing): documents
    // not begun are not made, and this waits for those being made, which
    // read this run's records. Nothing is handed on after it.
    void durdur();

    const QList<PlanEntity>& planlar() const { return _planlar; }

    // The date-and-hour text of a plan made into a file or folder name.
    static QString klasorAdi(const PlanEntity& plan);
    // Gives files of the same full name a distinct one ("name (2)").
    static void adlariAyir(QList<DosyaData>& dosyalar);

private:
    struct Calisma;
    QFuture<std::optional<DosyaData>> _getOturmaPlaniOgretmen(const PlanEntity& plan, const QString& onEk);
    QFuture<std::optional<DosyaData>> _getOturmaPlaniOgrenci(const PlanEntity& plan, const QString& onEk);
    QFuture<std::optional<DosyaData>> _getOgretmenGorevListesi(const PlanEntity& plan, const QString& onEk);
    QFuture<std::optional<DosyaData>> _getOgrenciSinavSalonlari(const PlanEntity& plan, const QString& onEk);
    QFuture<std::optional<DosyaData>> _getSalonYoklama(const PlanEntity& plan, const QString& onEk);
    QFuture<std::optional<DosyaData>> _getIstatistik(const PlanEntity& plan, const QString& onEk);
    QFuture<QList<DosyaData>> _getSinavKagitlari(const PlanEntity& plan);

    // Writes a built document to bytes in the PDF worker and names it; an
    // error toast and no file when it could not be laid out or written.
    QFuture<std::optional<DosyaData>> _pdf(std::shared_ptr<PdfOlusturucuBase> pdf, const QString& ad);
    void _ilerleme(const QString& metin) const;
    bool _iptal() const;

    QList<PlanEntity> _planlar;
    Baglanti _baglanti;
    RaporKayitlari _kayitlar;
    ArkaplanZip _zip;
    // Goes first, waiting for its documents: they read the plans and records above.
    ArkaplanPdf _pdfIscisi;
};
