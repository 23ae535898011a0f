#pragma once

#include "foundation/ui/DialogSunucu.h"

#include <QString>

// The four toasts: shown for 3 seconds at the bottom of the current screen,
// each with its colour, title, icon and sound. Without a screen they go
// nowhere (a toast is never worth a failure).
class Bildirim
{
public:
    static void hata(const QString& mesaj);
    static void uyari(const QString& mesaj);
    static void bilgi(const QString& mesaj);
    static void olumlu(const QString& mesaj, bool isSesCal = true);

    // The common step: shows the toast and, when `sesCal`, plays the sound
    // subject to the sound switch.
    static void goster(quint32 renk, const QString& baslik, ToastTuru ikon, bool sesCal,
                       const QString& mesaj, const QString& sesVarlik);

    static void hepsiniKapat();
};
