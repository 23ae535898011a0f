#pragma once

#include "foundation/files/DosyaData.h"
#include "reports/documents/workers/ArkaplanPdf.h"
#include "reports/seating/OturmaPlani.h"

#include <QFuture>
#include <functional>
#include <optional>

// The two seating-plan files of a report run: the teacher's and the students'
// view. Each answers its file, or nothing when its setting is off, when the
// plan has no hall with seats, or when the document could not be made (in the
// last two cases the user is told why).
class OturmaPlaniRaporu
{
public:
    // The report run's preloaded records; they outlive the documents.
    struct Kayitlar
    {
        const QList<SalonEntity>* salonlar = nullptr;
        const QList<OgrenciEntity>* ogrenciler = nullptr;
        const QList<DersEntity>* dersler = nullptr;
        const QList<OgretmenEntity>* ogretmenler = nullptr;
    };

    OturmaPlaniRaporu(Kayitlar kayitlar, ArkaplanPdf& pdfIscisi, std::function<void(const QString&)> ilerleme = {});

    // `adOnEki` is empty with one plan, else the plan's date-and-hour text and "/".
    QFuture<std::optional<DosyaData>> getOturmaPlaniOgretmen(const PlanEntity& plan, const QString& adOnEki);
    QFuture<std::optional<DosyaData>> getOturmaPlaniOgrenci(const PlanEntity& plan, const QString& adOnEki);

private:
    QFuture<std::optional<DosyaData>> _yap(const PlanEntity& plan, const QString& adOnEki, bool isOgretmenBakisi);

    Kayitlar _kayitlar;
    ArkaplanPdf& _pdfIscisi;
    std::function<void(const QString&)> _ilerleme;
};
