#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// The main window's place in physical pixels: the origin and size in logical
// units (96 DPI) multiplied by DPI / 96, each cut to an integer.
// 96 DPI: (10, 10) 1280 × 720; 144 DPI: (15, 15) 1920 × 1080.
QRect pencereGeometrisi(const QPoint& mantiksalOrijin, const QSize& mantiksalBoyut, int dpi);

// A window's client rectangle fitted into a screen's available area (the
// same units), its frame `cerceve` around it included: where it fits it
// stays; otherwise it is made no larger than the area and moved as little
// as it takes to lie inside it. An empty area changes nothing.
QRect ekranaSigdir(const QRect& istemci, const QRect& alan, const QMargins& cerceve = {});
