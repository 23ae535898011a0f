#pragma once

#include "foundation/ui/SesHelper.h"

#include <functional>

// Plays the delivered sound assets through the host's audio plug-in (channel
// "virelsa/ses"), by their full path in the data folder. The call does not
// wait: a missing asset, a player error or a program without the plug-in is
// written to the debug console and the sound stays silent; a sound is never
// worth a failure.
class QtSesCalici : public SesCalici
{
public:
    // `cikisVar` tells whether the system has an audio output; by default
    // the plug-in answers that itself (error "ses_cihazi_yok"), so the
    // application does not load the media libraries at start.
    explicit QtSesCalici(std::function<bool()> cikisVar = {});

    void cal(const QString& varlik) override;

private:
    std::function<bool()> _cikisVar;
};
