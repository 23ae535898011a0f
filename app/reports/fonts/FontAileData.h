#pragma once

#include <QString>
#include <QStringList>

// One family of the font catalogue: its name, its subsets in alphabetical
// order and the path of its font file on the font host (empty where the
// catalogue does not know it).
struct FontAileData
{
    QString ad;
    QStringList subsetler;
    QString yol;

    // The host's base address followed by the path; empty without either.
    QString adres(const QString& tabanAdres) const;
};
