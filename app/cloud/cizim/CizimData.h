#pragma once

#include <QColor>
#include <QPointF>

// One recorded point of a free-hand stroke. A stroke is the run of points up
// to an end-of-stroke entry, which sits at (0, 0) and is never drawn.
struct CizimData
{
    QPointF konum;
    double genislik = 5; // recorded with every point; painting uses its own width
    QColor renk;
    bool isSon = false;
};
