#pragma once

#include "languages/DilData.h"
#include "languages/DilHaritasi.h"

#include <QList>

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

    // A language's table: the edited file for an edited language, the
    // delivered table otherwise; none for the system entry.
    std::optional<DilHaritasi> getDilMap(const DilData& dil, bool isGenel) const;

    // Reads the folder of edited app tables again: one entry per file.
    const QList<DilData>& getListe();
    // The listed entry with the same locale text, or none.
    std::optional<DilData> getMevcutDil(const DilData& dil) const;

    // The entry a file name stands for ("pt_PT.json": language pt, country
    // PT), with the names of the language list; none for an empty language.
    static std::optional<DilData> getFromDosyaAd(const QString& dosyaAdi);

    // File names tried for a code, in order (without ".json"): the shorter
    // names first.
    static QStringList dosyaAdaylari(const QString& dilKod);

private:
    QList<DilData> _liste;

    static QString _getDuzenlenmisKlasorYol(bool isGenel);
    static QString _getDuzenlenmisDildosyaYol(const QString& ad, bool isGenel);
};
