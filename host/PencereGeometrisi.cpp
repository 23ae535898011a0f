#include "host/PencereGeometrisi.h"

QRect pencereGeometrisi(const QPoint& mantiksalOrijin, const QSize& mantiksalBoyut, int dpi)
{
    // A broken DPI report must not give a window of no size.
    const double olcek = dpi > 0 ? dpi / 96.0 : 1.0;
    auto kes = [olcek](int deger) { return static_cast<int>(deger * olcek); };
    return QRect(kes(mantiksalOrijin.x()), kes(mantiksalOrijin.y()), kes(mantiksalBoyut.width()),
                 kes(mantiksalBoyut.height()));
}
