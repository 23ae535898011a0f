/*
 * Sorts a seat once, at construction, by the parity of its row and column, after testing for the
 * desk at (-1, -1).
 */
#include "plans/dagitim/SiraData.h"

SiraData::SiraData(SalonData* salon, qint64 xSira, qint64 ySira)
    : salon(salon), xSira(xSira), ySira(ySira), _konum(konumHesapla(xSira, ySira))
{
}

int SiraData::konumHesapla(qint64 xSira, qint64 ySira)
{
    if (xSira == -1 && ySira == -1)
        return 0;
    const bool ciftSatir = ySira % 2 == 0;
    const bool ciftKolon = xSira % 2 == 0;
    if (ciftSatir)
        return ciftKolon ? 1 : 2;
    return ciftKolon ? 3 : 4;
}
