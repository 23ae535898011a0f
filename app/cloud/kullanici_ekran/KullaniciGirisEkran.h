#pragma once

#include "cloud/kullanici_ekran/HesapFormEkran.h"

class KullaniciGirisController;
class QAction;

// The sign-in screen: e-mail and password, the ways to account creation and
// to the forgotten password, and sign-out in the title bar's menu.
class KullaniciGirisEkran : public HesapFormEkran
{
    Q_OBJECT
public:
    KullaniciGirisEkran();
    KullaniciGirisController* controller() const { return _c; }
    QAction* cikisEylemi() const { return _cikis; }

private:
    KullaniciGirisController* _c;
    QAction* _cikis = nullptr;
};
