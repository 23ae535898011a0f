#pragma once

#include "foundation/ui/SesHelper.h"

// Plays the delivered sound assets with Qt Multimedia, one new player per
// sound. A missing asset or a player error is written to the debug console
// and otherwise ignored: a sound is never worth a failure.
class QtSesCalici : public SesCalici
{
public:
    void cal(const QString& varlik) override;
};
