/*
 * Sorts the moves of the current second by pointer parity and compares the newest of each side.
 */
#include "cloud/mesaj/IkiParmakListener.h"

#include <cmath>

bool IkiParmakListener::isIkiParmakKaydirildi(const ParmakHareketi& olay)
{
    if (!isHazir)
        return false;
    // Whole seconds, not an age: a report at 2000000 drops a move from 1999999, one microsecond
    // older. This keeps both lists short.
    const qint64 saniye = olay.zamanUs / 1000000;
    const auto eski = [saniye](const ParmakHareketi& h) { return h.zamanUs / 1000000 != saniye; };
    _sol.removeIf(eski);
    _sag.removeIf(eski);
    (olay.isaretciId % 2 != 0 ? _sag : _sol).append(olay);
    if (_sol.isEmpty() || _sag.isEmpty())
        return false;
    const ParmakHareketi& a = _sol.last();
    const ParmakHareketi& b = _sag.last();
    if (a.zamanUs / 1000 != b.zamanUs / 1000 || std::abs(a.y - b.y) > 200)
        return false;
    if (a.dy > 20 || b.dy > 20)
        return false;
    return a.dy > 8 && b.dy > 8;
}

void IkiParmakListener::sifirla()
{
    isHazir = true;
    _sol.clear();
    _sag.clear();
}
