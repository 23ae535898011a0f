#pragma once

#include "engine/state/Sayfa.h"

class YeniliklerController;
class QVBoxLayout;

// What's new: one frame per version, newest first, with a chip per tutorial.
class YeniliklerEkran : public Sayfa
{
    Q_OBJECT
public:
    YeniliklerEkran();
    YeniliklerController* controller() const { return _c; }

private:
    void _ciz();
    YeniliklerController* _c;
    QVBoxLayout* _liste;
};
