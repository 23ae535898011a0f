#pragma once

#include "engine/core/PencereMesaji.h"

#include <QRect>
#include <QString>

class QObject;

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The small window-system layer the host program runs on, in place of the
// Win32 calls: window classes and windows with a window procedure, the
// message loop, the user's theme value, console and COM set-up. On Linux a
// window is a top-level QWidget whose Qt events arrive at the window
// procedure as PencereMesaji; coordinates given here are physical pixels.
namespace Platform {

using PencereIslemi = MesajSonucu (*)(PencereTutamaci pencere, const PencereMesaji& mesaj);

// Window classes: a name bound to a window procedure, per process.
bool sinifKaydet(const QString& sinifAdi, PencereIslemi islem);
void sinifKaydiniSil(const QString& sinifAdi);
bool sinifKayitli(const QString& sinifAdi);

// Creates a hidden top-level window of a registered class at a rectangle in
// physical pixels. The window procedure gets OlusturmaOncesi (with
// `parametre`) and Olusturuldu before this returns. Null when the class is
// unknown or window creation is refused (see pencereOlusturmayiEngelle).
PencereTutamaci pencereOlustur(const QString& sinifAdi, const QString& baslik, const QRect& fizikselAlan,
                               void* parametre);
// Sends YokEdildi to the window procedure, then removes the window.
void pencereyiYokEt(PencereTutamaci pencere);
// What a message does when the window procedure does not handle it: Kapat
// destroys the window; everything else answers 0.
MesajSonucu varsayilanPencereIslemi(PencereTutamaci pencere, const PencereMesaji& mesaj);
// Sends a message to the window's procedure at once (tests, the host).
MesajSonucu mesajGonder(PencereTutamaci pencere, const PencereMesaji& mesaj);

// The per-window pointer the window procedure keeps its object in.
void kullaniciVerisiAyarla(PencereTutamaci pencere, void* veri);
void* kullaniciVerisi(PencereTutamaci pencere);

bool pencereyiGoster(PencereTutamaci pencere);
QRect istemciAlani(PencereTutamaci pencere);            // physical pixels, origin 0,0
QRect pencereAlani(PencereTutamaci pencere);            // physical pixels, on the desktop
void pencereyiTasi(PencereTutamaci pencere, const QRect& fizikselAlan); // top-level: desktop; child: client area
// The available area (less panels and docks) of the screen at a point in
// the desktop's logical coordinates, else of the primary one; physical pixels.
QRect kullanilabilirAlan(const QPoint& mantiksalNokta);
void ebeveynAyarla(PencereTutamaci cocuk, PencereTutamaci ebeveyn);
void odakVer(PencereTutamaci pencere);
qreal olcek(PencereTutamaci pencere);                   // physical pixels per logical one

// Turns on the window manager's DPI scaling of the frame where the system
// offers it; false where it does not exist (Linux: the window manager scales).
bool cerceveDpiOlceklemesiniAc(PencereTutamaci pencere);

// The user's light-theme value ("AppsUseLightTheme": 1 light, 0 dark), read
// from the desktop's colour-scheme setting; none when it cannot be read. The
// value is read once and kept until the desktop reports a change.
std::optional<quint32> temaDegeriOku();
// The same without waiting: `bitti` gets the value at once when it is known,
// else from the event loop once the desktop answers (not at all when
// `baglam` is gone by then).
void temaDegeriniIste(QObject* baglam, std::function<void(std::optional<quint32>)> bitti);
// The colour-scheme setting as text ("'prefer-dark'"), or none. Replaceable
// so tests decide what the desktop says; an empty function restores the
// real reader.
void setRenkSemasiOkuyucu(std::function<std::optional<QString>()> okuyucu);
// The pure mapping from that text to the theme value.
std::optional<quint32> temaDegeriniCoz(const std::optional<QString>& renkSemasi);
// The window manager's dark title bar; remembered on the window as the
// property "koyuBaslik" and given to X11 window managers as the GTK theme
// variant hint.
void koyuBaslikAyarla(PencereTutamaci pencere, bool koyu);
std::optional<bool> koyuBaslik(PencereTutamaci pencere);

// The message loop: runs until cikisMesajiGonder, answers its code.
int mesajDongusu();
void cikisMesajiGonder(int kod);
// Whether a loop runs inside the message loop: a question's, a modal
// dialog's, whose widgets and callers are on the stack.
bool icIceDonguVar();
// Runs `is` at once when no such loop runs, else once they have all ended
// (at the latest when the message loop returns).
void icIceDongulerdenSonra(std::function<void()> is);

// The process's arguments as given to main (recorded by argumanlariKaydet),
// decoded from the locale's encoding, the program's name first.
void argumanlariKaydet(int argc, char** argv);
std::vector<std::u16string> komutSatiri();
// Whether the process has arguments recorded (the system's split succeeded).
bool komutSatiriVar();

// Console: attach to the parent's console (Linux: the inherited standard
// streams are that console), allocate one (not possible on Linux), and
// whether a debugger traces the process.
bool ustKonsolaBaglan();
bool konsolAyir();
bool hataAyiklayiciVar();

// COM as a single-threaded apartment (nothing to do on Linux).
bool comBaslat();
void comBitir();

// Tests: make the next window creations fail.
void pencereOlusturmayiEngelle(bool engelle);

} // namespace Platform
