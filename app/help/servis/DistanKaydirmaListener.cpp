/*
 * Judges pointer moves against one static list that every caller shares, so moves from different
 * windows would mix. While the list fills, the answer is false; after that a move is only
 * compared, not stored.
 */
#include "help/servis/DistanKaydirmaListener.h"

#include "foundation/settings/GenelAyar.h"

#include <algorithm>

QList<IsaretciHareketi>& DistanKaydirmaListener::_liste()
{
    static QList<IsaretciHareketi> liste;
    return liste;
}

void DistanKaydirmaListener::sifirla()
{
    _liste().clear();
}

int DistanKaydirmaListener::tutulanSayisi()
{
    return int(_liste().size());
}

bool DistanKaydirmaListener::isIkiParmakKaydirildi(const IsaretciHareketi& e, double genislik, std::optional<bool> sagdanSola)
{
    QList<IsaretciHareketi>& liste = _liste();
    if (liste.size() < EN_COK) {
        liste.append(e);
        return false;
    }
    // One pass over the kept moves that lie within 500 ms of this one.
    bool ilkVar = false;
    QPointF ilk;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const IsaretciHareketi& h : liste) {
        if (qAbs(h.zamanMs - e.zamanMs) > 500)
            continue;
        // Only the kept moves form the box; the current move lends its time stamp, not its
        // position.
        const QPointF& p = h.konum;
        if (!ilkVar) {
            ilkVar = true;
            ilk = p;
            minX = maxX = p.x();
            minY = maxY = p.y();
            continue;
        }
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    if (!ilkVar) {
        // The late move is dropped too, so six further moves must be collected before the next
        // judgement.
        liste.clear();
        return false;
    }
    const bool rtl = sagdanSola.value_or(GenelAyar::inst().isInit() && GenelAyar::inst().textDirection() == Qt::RightToLeft);
    // For a width of 400 read left to right, a start at x 395 counts as the edge (5 < 8). The box
    // must then be wider than 12, narrower than 100 and lower than 24.
    const bool kenarda = rtl ? ilk.x() < 8 : genislik - ilk.x() < 8;
    const double yatay = maxX - minX;
    const double dikey = maxY - minY;
    return kenarda && yatay > 12 && yatay < genislik / 4 && dikey < 24;
}
