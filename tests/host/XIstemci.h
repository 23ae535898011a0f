#pragma once

// A small X client for the tests that start the built program: finds its
// shown top-level window by its title, reads its place and what the screen
// shows there, gives it the keyboard and asks it to close as a window
// manager would.
#include <QByteArray>
#include <QImage>
#include <QRect>

#include <xcb/xcb.h>

class XIstemci
{
public:
    // On the X server `ekran` names (":3"); null: the one DISPLAY names.
    explicit XIstemci(const char* ekran = nullptr);
    ~XIstemci();
    XIstemci(const XIstemci&) = delete;
    XIstemci& operator=(const XIstemci&) = delete;

    bool hazir() const;
    // The screen's size, all of it (no panel takes a part).
    QRect ekran() const;

    // The first viewable main window titled `baslik`, or 0. Popups and
    // tooltips (override-redirect) and dialogs (transient for another
    // window) are skipped: Qt gives an untitled window the program's name.
    // The top-level window of that title that is shown; with `gizliDahil`,
    // also one that exists but is not shown yet.
    xcb_window_t bul(const QByteArray& baslik, bool gizliDahil = false);

    // The window's place on the screen (its parent is the root window:
    // the test servers run no window manager).
    QRect alan(xcb_window_t w);

    // What the screen shows over the window's place, menus and other
    // windows on top included; null when it cannot be read.
    QImage resim(xcb_window_t w);

    // The keyboard goes to the window; with no window manager nothing else
    // gives it.
    void odakla(xcb_window_t w);

    void kapat(xcb_window_t w);

private:
    QByteArray _ad(xcb_window_t w);
    bool _anaPencereGorunur(xcb_window_t w);
    bool _gecici(xcb_window_t w);
    xcb_atom_t _atom(const char* isim);
    xcb_window_t _kok() const;

    xcb_connection_t* _c = nullptr;
};
