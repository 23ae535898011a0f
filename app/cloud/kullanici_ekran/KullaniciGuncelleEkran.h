#pragma once

#include "cloud/kullanici_ekran/HesapFormEkran.h"

class KullaniciGuncelleController;

// The profile screen: name, phone and e-mail of the signed-in account.
class KullaniciGuncelleEkran : public HesapFormEkran
{
    Q_OBJECT
public:
    KullaniciGuncelleEkran();
    KullaniciGuncelleController* controller() const { return _c; }

private:
    KullaniciGuncelleController* _c;
};
