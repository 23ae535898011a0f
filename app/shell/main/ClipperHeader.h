#pragma once

#include <QPainterPath>
#include <QSizeF>

// The outline of the main screen's header: straight sides, and a bottom edge
// that curves in 120 units from each side and runs 50 units above the bottom.
namespace ClipperHeader {
QPainterPath getClip(const QSizeF& boyut);
}
