#pragma once

#include "engine/state/Sayfa.h"

class OgrenciSecimController;
class QVBoxLayout;

// The choice of the students whose photos and genders the web fetch brings.
class OgrenciSecimEkran : public Sayfa
{
    Q_OBJECT
public:
    OgrenciSecimEkran();

    OgrenciSecimController* controller() const { return _c; }

private:
    void _siniflariCiz();

    OgrenciSecimController* _c;
    QWidget* _kart = nullptr;
    QVBoxLayout* _satirlar = nullptr;
};
