#pragma once

#include "foundation/settings/AyarServis.h"
#include "shell/parts/Ikonlar.h"

#include <QList>
#include <QString>

#include <functional>

// One choice of a setting row.
struct AyarSecenegi
{
    int deger = 0;
    QString yazi;
    QString ornek; // sample shown instead of the name (numerals)
};

// One row of the settings screen: which general setting it keeps, its
// choices, and what follows a change.
struct AyarlarSatiri
{
    enum class Sonra { hicbiri, yenidenCiz, kaplamalar, arkaplanUyarisi, asistan };

    QString ad;    // the row's class name, for tests and logs
    QString baslik;
    Ikon ikon = Ikon::ayar;
    AyarServis::Anahtar anahtar = AyarServis::Anahtar::tema;
    QList<AyarSecenegi> secenekler;
    bool ornekGoster = false;
    Sonra sonra = Sonra::hicbiri;

    int deger() const;
    // The subtitle for the stored value; empty when no choice matches.
    QString altBaslik() const;
    // Stores the choice and does what follows; false when the user cancelled
    // (turning the assistant off asks first).
    bool sec(int yeni) const;
};

namespace AyarlarSatirlari {
// Rows 2 to 11 of the settings screen, in order (the language row and the
// data operations entry are built by the screen).
QList<AyarlarSatiri> liste();
// The numerals sample "0-1-2-3-4-5-6-7-8-9" in a numeral system choice.
QString rakamOrnegi(int sayiSistemi);
} // namespace AyarlarSatirlari
