#pragma once

#include "languages/ayar/DilAyarController.h"
#include "languages/ekran/DilAramaSayfasi.h"

class DilListesi;
class DilSatiri;

// The language settings: edited languages (add, edit, delete) above the
// standard ones, a search, the in-use mark; a tap switches the language.
class DilAyarEkrani : public DilAramaSayfasi
{
    Q_OBJECT
public:
    DilAyarEkrani();

    DilAyarController* controller() const { return _c; }
    DilListesi* duzenlenmisListe() const { return _duzenlenmis; }
    DilListesi* standartListe() const { return _standart; }

protected:
    QString baslikMetni() const override;
    void govdeKur(QVBoxLayout* y) override;
    DilListesi* aramaListesi() const override { return _standart; }

private:
    DilSatiri* _duzenlenmisSatir(const DilData& dil, QWidget* ust);

    DilAyarController* _c;
    DilListesi* _duzenlenmis = nullptr;
    DilListesi* _standart = nullptr;
};
