/*
 * Scales a logical rectangle to physical pixels and fits a client rectangle into a screen area.
 */
#include "host/platform/PencereGeometrisi.h"

#include <algorithm>

QRect pencereGeometrisi(const QPoint& mantiksalOrijin, const QSize& mantiksalBoyut, int dpi)
{
    // A broken DPI report must not give a window of no size.
    const double olcek = dpi > 0 ? dpi / 96.0 : 1.0;
    // The cast drops the fraction: at 120 DPI, 10 becomes 12.5 and then 12.
    auto kes = [olcek](int deger) { return static_cast<int>(deger * olcek); };
    return QRect(kes(mantiksalOrijin.x()), kes(mantiksalOrijin.y()), kes(mantiksalBoyut.width()),
                 kes(mantiksalBoyut.height()));
}

QRect ekranaSigdir(const QRect& istemci, const QRect& alan, const QMargins& cerceve)
{
    const QRect ic = alan.marginsRemoved(cerceve);
    if (alan.isEmpty() || ic.isEmpty())
        return istemci;
    // Shrinking first keeps each upper bound below at or above its lower one, as std::clamp
    // requires.
    const QSize boyut = istemci.size().boundedTo(ic.size());
    // QRect's right() is left + width - 1, hence the + 1: a 1280 wide window at x 1000 on a 1920
    // wide area moves to 640.
    const int x = std::clamp(istemci.x(), ic.left(), ic.right() + 1 - boyut.width());
    const int y = std::clamp(istemci.y(), ic.top(), ic.bottom() + 1 - boyut.height());
    return QRect(QPoint(x, y), boyut);
}
