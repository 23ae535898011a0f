/*
 * Declares a form screen whose constructor makes the controller that controller() later hands out.
 */
#pragma once

#include "cloud/kullanici_ekran/HesapFormEkran.h"

class KullaniciSifreGuncelleController;

// The password change screen.
class KullaniciSifreGuncelleEkran : public HesapFormEkran
{
    Q_OBJECT
public:
    KullaniciSifreGuncelleEkran();
    KullaniciSifreGuncelleController* controller() const { return _c; }

private:
    KullaniciSifreGuncelleController* _c;
};
