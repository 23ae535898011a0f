#pragma once

#include "engine/state/Sayfa.h"

// The scanning screen of the session take-over. This desktop build has no
// camera scanner: the screen says so and, closed, yields nothing.
class QrKodEkran : public Sayfa
{
    Q_OBJECT
public:
    QrKodEkran();
};
