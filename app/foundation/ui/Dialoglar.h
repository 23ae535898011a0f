#pragma once

#include "foundation/ui/DialogSunucu.h"

#include <QString>

#include <functional>
#include <optional>

// The arguments of Dialoglar::goster, all optional:
//   Dialoglar::goster({.baslik = ..., .mesaj = ..., .olumluYazi = ..., .olumsuzYazi = ...});
struct DialogArgumanlari
{
    QString baslik{};
    QString mesaj{};
    ParcaFabrikasi mesajDetay{};
    QString sonNot{}; // under the message, in view while a long message scrolls
    std::optional<QString> olumluYazi{};  // the button exists only when given
    std::optional<QString> olumsuzYazi{};
    std::function<void()> olumluEylem{};  // given: the button runs it and the dialog stays open
    std::function<void()> olumsuzEylem{};
    bool barrierDismissible = true;
    int ekOnaySayisi = 0;               // extra confirmations after a "yes"
    // The negative answer is the default (Enter, the first focus): for a
    // question whose "yes" throws work away.
    bool olumsuzVarsayilan = false;
};

// The standard modal dialogs, opened on the current navigation context.
// Without one they throw BaglamYokHatasi ("Context not implement").
class Dialoglar
{
public:
    // True only when the user confirmed the dialog and every extra confirmation.
    static bool goster(const DialogArgumanlari& a);
    // Closes the top message dialog; for button actions that close it.
    static void kapat(std::optional<bool> sonuc);

    // Asks for a name; nothing when cancelled. `iptalButonText` defaults to "atla".
    static std::optional<QString> adDialog(const QString& etiket, const QString& baslik,
                                           std::optional<QString> iptalButonText = std::nullopt,
                                           const QString& seciliDeger = {});
    // Asks for a count; nothing when cancelled.
    static std::optional<int> adedDialog(const QString& etiket, const QString& baslik,
                                         bool barrierDismissible = true,
                                         std::optional<int> seciliDeger = std::nullopt);

    // The date picker: seconds in, seconds out (see ZamanHelper::tarihSecDialog).
    static std::optional<qint64> tarihSec(qint64 saniye);
};
