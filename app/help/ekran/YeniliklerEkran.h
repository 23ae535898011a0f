#pragma once

#include "engine/state/Sayfa.h"

class OgreticiBolumListesi;
class YeniliklerController;

// What's new: one frame per version, newest first, with a chip per tutorial,
// on the shared list.
class YeniliklerEkran : public Sayfa
{
    Q_OBJECT
public:
    YeniliklerEkran();
    YeniliklerController* controller() const { return _c; }
    OgreticiBolumListesi* liste() const { return _liste; }

private:
    void _ciz();
    YeniliklerController* _c;
    OgreticiBolumListesi* _liste;
};
