#pragma once

#include "cloud/kullanici_ekran/HesapFormEkran.h"

class KullaniciSifremiUnuttumController;

// The password reset screen: a reset code is sent to the address, then the
// code and the new password set it.
class KullaniciSifremiUnuttumEkran : public HesapFormEkran
{
    Q_OBJECT
public:
    KullaniciSifremiUnuttumEkran();
    KullaniciSifremiUnuttumController* controller() const { return _c; }

private:
    KullaniciSifremiUnuttumController* _c;
};
