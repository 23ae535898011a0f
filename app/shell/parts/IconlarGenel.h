#pragma once

#include <QColor>
#include <QIcon>

// The standard icons that follow the reading direction.
class IconlarGenel
{
public:
    // The back arrow: pointing to the reading start (right in a right-to-left screen).
    static QIcon geri(const QColor& renk, int boyut = 24);
};
