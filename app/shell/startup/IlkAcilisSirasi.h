#pragma once

#include "foundation/settings/UygulamaAyar.h"

#include <QtGlobal>

#include <functional>
#include <optional>

// The main screen's first-run checks, in their fixed order, each step waiting
// for the previous one: the audience question, the install time, the how-to
// prompt, the guided tours, the help-video prompt and the pending e-Okul code
// check. Screens and dialogs are reached through the functions below, so the
// order is tested without a display.
class IlkAcilisSirasi
{
public:
    using Anahtar = UygulamaAyar::Anahtar;
    static constexpr qint64 yardimVideoBeklemesi = 172800; // two days

    using Bitti = std::function<void()>;

    // Settings of group 1.
    std::function<qint64(Anahtar anahtar)> ayarOku;
    std::function<void(Anahtar anahtar, qint64 deger)> ayarYaz;
    // Current Unix time in seconds.
    std::function<qint64()> simdi;

    // True while no plan seat exists (the how-to banner).
    std::function<bool()> kullanimGoster;
    // Receives the how-to flag.
    std::function<void(bool)> kullanimBayragi;
    // Pushes the profession screen; answers its result (none when closed without one).
    std::function<void(std::function<void(std::optional<bool>)>)> kurulumEkrani;
    // The "how to use" dialog, then the how-to screen until it closes.
    std::function<void(Bitti)> kullanimIstemi;
    // Tours: whether shown before, and starting them (not awaited).
    std::function<bool()> anaTurGosterildi;
    std::function<bool()> solTurGosterildi;
    std::function<void()> anaTurBaslat;
    // Opens the side menu, waits 25 ms, then starts the side-menu tour.
    std::function<void()> solTurBaslat;
    // The help-video dialog.
    std::function<void(Bitti)> yardimVideoIstemi;
    // Started, not awaited: the pending e-Okul code verification.
    std::function<void()> eokulDogrulama;

    // Runs the checks; `bitti` after the last awaited step.
    void calistir(Bitti bitti = {});

private:
    void _kurulumSorusu(int tur, Bitti devam);
    void _sonrasi(Bitti bitti);
    qint64 _oku(Anahtar anahtar) const { return ayarOku ? ayarOku(anahtar) : 0; }
};
