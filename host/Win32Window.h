#pragma once

#include "engine/core/PencereMesaji.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// The host's top-level window over the platform layer: creation at a DPI-
// scaled place, the window procedure and its messages (destroy, DPI change,
// size, activation, colour change), the theme of the title bar and a child
// content that fills the client area. Subclasses override the creation,
// destruction and message steps.
class Win32Window
{
public:
    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the window (hidden) with a title, origin and size in logical
    // units and runs OnCreate. False when the window or OnCreate fails.
    bool Create(const QString& title, const QPoint& origin, const QSize& size);
    // Shows the window normally.
    bool Show();
    // Runs OnDestroy and destroys the window; the last window object gone
    // also unregisters the window class.
    void Destroy();

    void SetChildContent(PencereTutamaci content);
    void SetQuitOnClose(bool quit_on_close) { _kapanincaCik = quit_on_close; }
    QRect GetClientArea() const;
    PencereTutamaci GetHandle() const { return _pencere; }

    // Gives the title bar the user's app theme, at once when the value is
    // known, else when the desktop answers; an unreadable value changes
    // nothing.
    static void UpdateTheme(PencereTutamaci window);

    // The window procedure of the class.
    static MesajSonucu WndProc(PencereTutamaci window, const PencereMesaji& message);

    // The window class name and the process-wide bookkeeping (tests).
    static const QString& SinifAdi();
    static int CanliPencereSayisi() { return _canliPencereSayisi; }
    static bool SinifKayitli() { return _sinifKayitli; }

protected:
    virtual MesajSonucu MessageHandler(PencereTutamaci window, const PencereMesaji& message);
    virtual bool OnCreate();
    virtual void OnDestroy();

private:
    PencereTutamaci _pencere = nullptr;
    PencereTutamaci _cocukIcerik = nullptr;
    bool _kapanincaCik = false;

    static int _canliPencereSayisi;
    static bool _sinifKayitli;
};
