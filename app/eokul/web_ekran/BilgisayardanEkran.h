#pragma once

#include "engine/state/Sayfa.h"

class BilgisayardanController;

// "Oturum Bilgisini Al": hand the program the browser's e-Okul session,
// typed by hand (or scanned, where a scanner exists), with help links.
class BilgisayardanEkran : public Sayfa
{
    Q_OBJECT
public:
    BilgisayardanEkran();
    BilgisayardanController* controller() const { return _c; }

private:
    BilgisayardanController* _c;
};
