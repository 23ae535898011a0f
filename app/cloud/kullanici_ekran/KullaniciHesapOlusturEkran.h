/*
 * Declares a form screen that keeps a plain pointer to its controller, so a forward declaration is
 * enough.
 */
#pragma once

#include "cloud/kullanici_ekran/HesapFormEkran.h"

class KullaniciHesapOlusturController;

// The account creation screen.
class KullaniciHesapOlusturEkran : public HesapFormEkran
{
    Q_OBJECT
public:
    KullaniciHesapOlusturEkran();
    KullaniciHesapOlusturController* controller() const { return _c; }

private:
    KullaniciHesapOlusturController* _c;
};
