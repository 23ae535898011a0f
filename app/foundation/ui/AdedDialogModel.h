#pragma once

#include <QString>

#include <optional>

// The count-input dialog without its look.
class AdedDialogModel
{
public:
    AdedDialogModel(QString etiket, QString baslik, bool barrierDismissible, std::optional<int> seciliDeger);

    const QString etiket;
    const QString baslik;
    const bool barrierDismissible;

    QString metin;

    // The field accepts only the digits 0 to 9: everything else typed is dropped.
    static QString filtrele(const QString& girilen);
    void setMetin(const QString& girilen) { metin = filtrele(girilen); }

    // The check's message, or nothing when the text reads as an integer.
    static std::optional<QString> dogrula(const QString& metin);
    std::optional<QString> hata() const { return dogrula(metin); }

    // The integer the text reads as ("012" gives 12), or nothing: then
    // "tamam" does nothing and the dialog stays open.
    static std::optional<int> oku(const QString& metin);
    std::optional<int> tamam() const { return oku(metin); }
};
