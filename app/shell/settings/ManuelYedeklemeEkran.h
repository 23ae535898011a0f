#pragma once

#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"

class ManuelYedeklemeController;

// The manual backup: make a backup file and save it in a folder, or restore one.
class ManuelYedeklemeEkran : public Sayfa
{
    Q_OBJECT
public:
    ManuelYedeklemeEkran();
    ManuelYedeklemeController* controller() const { return _c; }

private:
    ManuelYedeklemeController* _c;
};
