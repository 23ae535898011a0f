#pragma once

#include "shell/parts/Ikonlar.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <functional>

// The account block of the side menu: its header and entries for the
// current account, read each time the menu builds it. Not signed in: sign-in
// and account creation; signed in: profile, password, account settings and
// sign-out.
namespace KullaniciSolMenuWidget {

struct Girdi
{
    QString yazi;
    Ikon ikon;
    QString ad;                 // object name, for tests
    // Runs the entry; an entry that opens a screen has the menu closed
    // first, sign-out closes it itself once confirmed.
    std::function<void(std::function<void()> menuyuKapat)> eylem;
    bool menuyuOnceKapat = true;
};

struct Blok
{
    bool girisli = false;
    QString baslik;
    QList<Girdi> girdiler;
};

Blok olustur();

// Asks, then signs out and starts the app over; false when declined.
QFuture<bool> cikisYap(std::function<void()> menuyuKapat);

} // namespace KullaniciSolMenuWidget
