#pragma once

#include "cloud/kullanici_ekran/HesapFormController.h"

#include <QFuture>

// The sign-in screen's state: the e-mail and password, the busy flag, and
// the way to the other account screens.
class KullaniciGirisController : public HesapFormController
{
    Q_OBJECT
public:
    KullaniciGirisController();

    Gozlenebilir<bool> mesgul{false};
    Gozlenebilir<QString> email;
    Gozlenebilir<QString> sifre;

    void yuklendi() override { mesgul.set(false); }

    // Signs in; true when it did (the app then starts over).
    QFuture<bool> girisYap();
    // The title bar menu's sign-out; the screen stays.
    QFuture<bool> cikisYap();
    void hesapOlustur();
    void sifremiUnuttum();

    // Asks whether to sign in now and, on yes, opens the sign-in screen;
    // completes when declined or when that screen has closed.
    static QFuture<void> oturumAcmakIstermisiniz();
};
