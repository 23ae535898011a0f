#pragma once

#include "engine/state/Sayfa.h"
#include "languages/ayar/DilSecimController.h"

class AppBarArama;
class DilListesi;

// The language picker: the 73 languages with a search; pops with the tapped
// DilData, or with nothing when left with the back button.
class DilSecimEkran : public Sayfa
{
    Q_OBJECT
public:
    DilSecimEkran();

    DilSecimController* controller() const { return _c; }
    AppBarArama* baslikCubugu() const { return _cubuk; }
    DilListesi* liste() const { return _liste; }

    // Builds the page again in the texts and direction in use.
    Q_INVOKABLE void yenidenKur();

private:
    void _kur();

    DilSecimController* _c;
    AppBarArama* _cubuk;
    DilListesi* _liste;
};
