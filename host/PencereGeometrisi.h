#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The main window's place in physical pixels: the origin and size in logical
// units (96 DPI) multiplied by DPI / 96, each cut to an integer.
// 96 DPI: (10, 10) 1280 × 720; 144 DPI: (15, 15) 1920 × 1080.
QRect pencereGeometrisi(const QPoint& mantiksalOrijin, const QSize& mantiksalBoyut, int dpi);
