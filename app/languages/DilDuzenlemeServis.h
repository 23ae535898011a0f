#pragma once

#include "languages/DilData.h"
#include "languages/DilHaritasi.h"

#include <QByteArray>
#include <QList>
#include <QPair>

#include <QString>
#include <QStringList>

#include <functional>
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

    // Whether any file of the code's candidate names is in the table's folder.
    bool isDuzenlenmisDosyaVar(const QString& dilKod, bool isGenel) const;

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

    // Adds the chosen language as an edited one: its delivered tables are
    // copied into new edited files. A language already edited is refused with
    // a warning; none chosen, no locale or no delivered table adds nothing.
    std::optional<DilData> dilEkle(const std::optional<DilData>& secilen);
    // Deletes an edited language after the confirmation and its ten extra
    // ones: the shared file, then the app file. False when refused or when a
    // file could not be deleted.
    bool dilSil(const DilData& dil);

    // One edited text: the key, the text and the table it belongs to.
    struct Satir
    {
        QString anahtar;
        QString metin;
        bool isGenel = false;
    };
    // Writes both edited tables of a language from the rows, in their order,
    // then sends them to the maker. False when a file could not be written
    // (the files keep their old content).
    bool onKaydet(const DilData& dil, const QList<Satir>& satirlar, std::function<void()> bitti = {});

    // Sends a language file to the maker (name, bytes, done with success).
    using Yukleyici = std::function<void(const QString& ad, const QByteArray& icerik, std::function<void(bool)> bitti)>;
    static void setYukleyici(Yukleyici yukleyici);

private:
    QList<DilData> _liste;

    static bool _yaz(const QString& yol, const QByteArray& icerik);

    static QString _getDuzenlenmisKlasorYol(bool isGenel);
    static QString _getDuzenlenmisDildosyaYol(const QString& ad, bool isGenel);
};
