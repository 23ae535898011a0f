/*
 * Deals out the versions in turn: of three, counter values 0, 1, 2, 3 pick the first, second,
 * third and first again.
 */
#include "reports/papers/DersKagitlari.h"

const KagitPdf* DersKagitlari::getKagitPdf()
{
    if (kagitlar.isEmpty())
        return nullptr;
    if (kagitlar.size() == 1)
        return &kagitlar.first();
    const KagitPdf* kagit = &kagitlar[static_cast<qsizetype>(sayac % kagitlar.size())];
    ++sayac;
    return kagit;
}
