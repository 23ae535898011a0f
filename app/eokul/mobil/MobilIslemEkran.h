#pragma once

#include "engine/state/Sayfa.h"

class MobilIslemController;
class Loader;
class QLineEdit;
class QPushButton;

// The quick import: sign in to e-Okul's mobile interface, fetch the school
// and watch its students arrive.
class MobilIslemEkran : public Sayfa
{
    Q_OBJECT
public:
    MobilIslemEkran();

    MobilIslemController* controller() const { return _c; }

private:
    QWidget* _girisKarti();
    QWidget* _girildiKarti();
    QWidget* _satir(const std::shared_ptr<class Esitlenebilir>& kayit);

    MobilIslemController* _c;
    Loader* _loader = nullptr;
};
