#pragma once

#include <QtGlobal>

// The colour set of one document; every colour is 32-bit ARGB.
struct DokumanTema
{
    quint32 baslikRenk = 0;       // heading row fill
    quint32 baslikYaziRenk = 0;   // heading row text
    quint32 satirRenk1 = 0;       // first body row fill
    quint32 vurguRenk = 0;        // highlighted cell fill
    quint32 satirRenk2 = 0;       // second body row fill
    quint32 ekRenk1 = 0;
    quint32 ekRenk2 = 0;

    bool operator==(const DokumanTema&) const = default;
};

// The two built-in colour sets.
namespace TemaSabitleri {
const DokumanTema& koyuTema();
const DokumanTema& acikTema();
}
