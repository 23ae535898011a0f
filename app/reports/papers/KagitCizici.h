#pragma once

#include "reports/papers/SayfaPdf.h"

#include <QList>
#include <QString>
#include <stdexcept>

// A paper that could not be rendered; the message names the course and version.
class KagitCizimHatasi : public std::runtime_error
{
public:
    KagitCizimHatasi(const QString& dersVeSurum, const QString& neden)
        : std::runtime_error((dersVeSurum + QStringLiteral(": ") + neden).toStdString()), dersVeSurum(dersVeSurum)
    {
    }
    QString dersVeSurum;
};

// The page rasteriser for uploaded papers, through the PDF reader library
// loaded at the first call. Any thread may call it.
namespace KagitCizici {
// Pixels per inch at scale factor 1.0.
constexpr double kTemelDpi = 150.0;

// The pages of the PDF file at the scale factor, each on opaque white. A page
// that gives no image is left out. Throws std::runtime_error when the file
// cannot be opened (missing, damaged, locked).
QList<SayfaPdf> ciz(const QString& yol, double olcek);

// Whether the file opens as a PDF with at least one page; `neden` says why not.
bool acilabilir(const QString& yol, QString* neden = nullptr);
} // namespace KagitCizici
