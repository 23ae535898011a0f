#pragma once

#include <QObject>

// The state of the floating buttons and the assistant that the root element
// draws over every screen; every change is announced with `durumDegisti`.
class YuzenDugmeServis : public QObject
{
    Q_OBJECT
public:
    static YuzenDugmeServis& inst();

    bool mesajDugmesiGoster = false;
    bool ogreticiDugmesiGoster = false;
    bool asistanGoster = true;
    bool ogreticilerEkraniAcik = false;
    bool grupOgreticiEkraniAcik = false;
    bool ogreticiDetayEkraniAcik = false;

    // Reads the saved button positions (none are saved in this build).
    void init() {}
    // Tells the overlays to redraw.
    void durumDegistir() { emit durumDegisti(); }

signals:
    void durumDegisti();
    // The assistant panel should open over the current screen.
    void asistanAcilsin();

public:
    void ogreticiAsistanGoster() { emit asistanAcilsin(); }

private:
    YuzenDugmeServis() = default;
};
