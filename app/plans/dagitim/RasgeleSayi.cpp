/*
 * Produces repeatable random numbers from a seed and scales them to a range. Seeding fills the
 * four state words, uret advances them by one step, and sinirli uses the upper 32 bits of each
 * output.
 */
#include "plans/dagitim/RasgeleSayi.h"

#include <QRandomGenerator>

namespace {

quint64 dondur(quint64 x, int k)
{
    // k must lie between 1 and 63, since a shift by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

// Spreads one seed over the four state words (splitmix64).
quint64 karistir(quint64& x)
{
    quint64 z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

RasgeleSayi::RasgeleSayi() : RasgeleSayi(QRandomGenerator::global()->generate64())
{
}

RasgeleSayi::RasgeleSayi(quint64 tohum)
{
    tohumla(tohum);
}

void RasgeleSayi::tohumla(quint64 tohum)
{
    // karistir advances tohum by reference, so each word comes from a different step.
    for (quint64& kelime : _durum)
        kelime = karistir(tohum);
}

quint64 RasgeleSayi::uret()
{
    const quint64 sonuc = dondur(_durum[1] * 5, 7) * 9;
    const quint64 t = _durum[1] << 17;
    _durum[2] ^= _durum[0];
    _durum[3] ^= _durum[1];
    _durum[1] ^= _durum[2];
    _durum[0] ^= _durum[3];
    _durum[2] ^= t;
    _durum[3] = dondur(_durum[3], 45);
    return sonuc;
}

quint32 RasgeleSayi::sinirli(quint32 sinir)
{
    // Multiply-and-shift with rejection of the few values that would make
    // some results more likely than others.
    quint64 carpim = quint64(quint32(uret() >> 32)) * sinir;
    quint32 alt = quint32(carpim);
    if (alt < sinir) {
        // The unsigned negation gives 2^32 modulo sinir; for sinir 6 that is 4, so low halves 0 to
        // 3 are drawn again. The outer test avoids this division in other cases.
        const quint32 esik = quint32(-sinir) % sinir;
        while (alt < esik) {
            carpim = quint64(quint32(uret() >> 32)) * sinir;
            alt = quint32(carpim);
        }
    }
    return quint32(carpim >> 32);
}
