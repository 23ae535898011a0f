#pragma once

#include "engine/state/Sayfa.h"

class KullaniciAyarController;
class QPushButton;

// The account settings screen: which account is signed in, and deleting it.
class KullaniciAyarEkran : public Sayfa
{
    Q_OBJECT
public:
    KullaniciAyarEkran();
    KullaniciAyarController* controller() const { return _c; }
    QPushButton* silGirdisi() const { return _sil; }

private:
    KullaniciAyarController* _c;
    QPushButton* _sil;
};
