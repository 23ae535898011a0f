#pragma once

#include "reports/fonts/FontAileData.h"
#include "reports/fonts/FontGrupData.h"

#include <QList>

// The font catalogue: script groups and families in catalogue order, read
// from the delivered data file "assets/_standart/font/fontlar.json". A
// missing or broken file gives an empty catalogue (and a log record).
class Fontlar
{
public:
    Fontlar();

    QList<FontGrupData> gruplar;
    QList<FontAileData> aileler;

    // The families listing the subset (exact, case-sensitive), in catalogue order.
    QList<FontAileData> getListeFromSubset(const QString& subset) const;

    static QString varlik() { return QStringLiteral("assets/_standart/font/fontlar.json"); }
};
