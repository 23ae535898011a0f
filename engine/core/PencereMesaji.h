#pragma once

#include <QRect>
#include <QWidget>
#include <QtGlobal>

// The few window-system notions the host and the engine share, in place of
// the Win32 types: a window handle is the top-level or child QWidget, and a
// window message is one of the events the host's window procedure handles.
using PencereTutamaci = QWidget*;
using MesajSonucu = qintptr;

enum class MesajTuru {
    OlusturmaOncesi,   // the first message: carries the creation parameter
    Olusturuldu,
    Kapat,             // the user asked to close; the default destroys the window
    YokEdildi,
    Boyut,             // the client area changed size
    Etkinlestirildi,   // the window became the active one
    DpiDegisti,        // carries the suggested rectangle in physical pixels
    RenkDegisti,       // the desktop's colours / colour scheme changed
    FontDegisti,       // the system fonts changed
};

struct PencereMesaji {
    PencereMesaji(MesajTuru tur = MesajTuru::Olusturuldu, const QRect& onerilenAlan = {}) : tur(tur), onerilenAlan(onerilenAlan) {}

    MesajTuru tur;
    QRect onerilenAlan;              // DpiDegisti: physical pixels
    void* olusturmaParametresi = nullptr; // OlusturmaOncesi
};
