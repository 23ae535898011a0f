#pragma once

#include "languages/DilHaritasi.h"

#include <QString>
#include <QStringList>

#include <optional>

// The user's edited translation tables in the documents folder: the app table
// in "ozel_dil/<locale>.json", the shared one in "ozel_dil/genel/<locale>.json".
// This class holds the reading side that the string-table loader uses.
class DilDuzenlemeServis
{
public:
    // The instance the loader uses; screens may make their own.
    static DilDuzenlemeServis& inst();
    DilDuzenlemeServis() = default;

    // The edited table of a language code (tag "pt-PT" or locale text
    // "pt_PT"), or none. `isGenel` picks the shared table.
    std::optional<DilHaritasi> getDilMapDuzenlenmisFromDilKod(const QString& dilKod, bool isGenel) const;

    // File names tried for a code, in order (without ".json"): the shorter
    // names first.
    static QStringList dosyaAdaylari(const QString& dilKod);

private:
    static QString _getDuzenlenmisKlasorYol(bool isGenel);
    static QString _getDuzenlenmisDildosyaYol(const QString& ad, bool isGenel);
};
