/*
 * Builds the header outline as one closed path from the size alone.
 */
#include "shell/main/ClipperHeader.h"

namespace ClipperHeader {

QPainterPath getClip(const QSizeF& b)
{
    const qreal w = b.width();
    const qreal h = b.height();
    QPainterPath yol;
    yol.moveTo(0, 0);
    yol.lineTo(0, h - 120);
    // The square corner is the control point: h 300 bends (0,180) into (120,250).
    yol.quadTo(0, h - 50, 120, h - 50);
    yol.lineTo(w - 120, h - 50);
    yol.quadTo(w, h - 50, w, h - 120);
    yol.lineTo(w, 0);
    yol.closeSubpath();
    return yol;
}

} // namespace ClipperHeader
