#pragma once

#include "foundation/settings/DilTablosu.h"
#include "foundation/store/DilAyar.h"
#include "languages/DilHaritasi.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// The kind of a string table; it decides the asset folder of its files.
enum class DilType { genel, uygulama };

// How a filled-in template is capitalised.
enum class HarfStili { yok, cumle, kelime };

// A key map that cannot be copied into a table (a text that is not a text).
class DilHatasi : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Base of the two string tables. A table is filled from one language's key
// map; a load that finds nothing leaves the table as it was and is retried
// with English. The app-wide settings object starts every load.
class DilBase : public DilTablosu
{
public:
    ~DilBase() override = default;

    // Loads the language of the choice (none: the language in use, else the
    // device's, else English); when that fails, English. Answers whether the
    // table was filled.
    bool diliYukle(const std::optional<DilAyar>& dilAyar) override;
    void diliOnceOku(const std::optional<DilAyar>& dilAyar) override;
    // The language code a load of the choice starts with, e.g. "fr-CA".
    static QString dilKoduSec(const std::optional<DilAyar>& dilAyar);

    // The text a key has until some load supplies it. The shared table has a
    // key of the same name, so call it qualified: DilBase::tanimsiz().
    static const QString& tanimsiz();

    // Copies every key of the table from the map, in the table's key order.
    // Absent or null keys read "UNDEFINED"; a value that is not a text throws
    // DilHatasi and leaves the keys after it unchanged.
    virtual void setDilFromJson(const DilHaritasi& harita) = 0;
    virtual DilType dilType() const = 0;

    // The first candidate asset file of the code that decodes to a JSON
    // object, or none. Takes what diliOnceOku read for it, once.
    static std::optional<DilHaritasi> getDosyaIcerik(const QString& dilKod, DilType tur);
    // The asset file names tried for a code, in order (without ".json").
    static QStringList dosyaAdaylari(const QString& dilKod);
    // "assets/.../_standart/dil/" or "assets/.../dil/".
    static QString varlikKlasoru(DilType tur);
    // A language subtag in its current form: "iw" becomes "he" and so on.
    static QString kanonikDilKodu(const QString& dilKod);

protected:
    DilBase() = default;
    DilBase(const DilBase&) = delete;
    DilBase& operator=(const DilBase&) = delete;

    // Loads the texts of one language code; an edited language reads the
    // user's copy with the delivered keys it lacks. Never throws.
    bool _diliYukle(const QString& dilKod, bool isDuzenlenmis = false);

    // Reads the candidate files; any thread.
    static std::optional<DilHaritasi> _dosyaOku(const QString& dilKod, DilType tur);

    // Copies the keys named in `anahtarlar` from the map into `metinler`.
    static void _kopyala(const DilHaritasi& harita, const char* const* anahtarlar, QString* metinler, int adet);

    // Fills "_adet" (first) and "_item" of a template, then capitalises it.
    static QString _sablonDoldur(const QString& metin, std::optional<qint64> adet,
                                 const std::optional<QString>& item, HarfStili stil);
};
