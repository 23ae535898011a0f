#pragma once

#include "engine/state/Sayfa.h"
#include "languages/ayar/DilAyarController.h"

class AppBarArama;
class DilListesi;
class DilSatiri;

// The language settings: edited languages (add, edit, delete) above the
// standard ones, a search, the in-use mark; a tap switches the language.
class DilAyarEkrani : public Sayfa
{
    Q_OBJECT
public:
    DilAyarEkrani();

    DilAyarController* controller() const { return _c; }
    AppBarArama* baslikCubugu() const { return _cubuk; }
    DilListesi* duzenlenmisListe() const { return _duzenlenmis; }
    DilListesi* standartListe() const { return _standart; }

    // Builds the page again in the texts and direction in use.
    Q_INVOKABLE void yenidenKur();

private:
    void _kur();

    DilSatiri* _duzenlenmisSatir(const DilData& dil, QWidget* ust);

    DilAyarController* _c;
    AppBarArama* _cubuk;
    DilListesi* _duzenlenmis;
    DilListesi* _standart;
};
