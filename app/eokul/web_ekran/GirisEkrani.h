#pragma once

#include "engine/state/Sayfa.h"

class GirisController;

// The web sign-in screen: the security image, user name, password, the
// error text in red and "GİRİŞ YAP"; closes itself with true when signed in.
class GirisEkrani : public Sayfa
{
    Q_OBJECT
public:
    GirisEkrani();
    GirisController* controller() const { return _c; }

private:
    GirisController* _c;
};
