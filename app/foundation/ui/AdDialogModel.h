#pragma once

#include <QString>

#include <optional>

// The name-input dialog without its look: the typed text, the check shown
// under the field while typing, and what "tamam" does.
class AdDialogModel
{
public:
    AdDialogModel(QString etiket, QString baslik, QString iptalButonText, QString seciliDeger);

    const QString etiket;
    const QString baslik;
    const QString iptalButonText;

    QString metin;

    // The check's message for the text, or nothing when it is valid. A text
    // that is no name (UniqEntity::adBos: blanks or invisible characters
    // alone) counts as empty.
    static std::optional<QString> dogrula(const QString& metin);
    std::optional<QString> hata() const { return dogrula(metin); }

    // "tamam": a failed check is shown as a warning toast and the dialog stays
    // open (nothing); otherwise the answer, the text in the name form
    // (UniqEntity::adKirp).
    std::optional<QString> tamam() const;
};
