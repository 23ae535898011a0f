#pragma once

#include "foundation/entities/Esitlenebilir.h"
#include "foundation/store/DilAyar.h"
#include "foundation/store/Locale.h"
#include "foundation/util/SayiSistemi.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// One language the program offers: its subtags and its names.
class DilData : public Esitlenebilir
{
public:
    QString languageCode;                 // "tr", "fil", "kmr"
    std::optional<QString> scriptCode;    // "Hans", "Cyrl"
    std::optional<QString> countryCode;   // "CA", "PT"
    QString yerelAd;                      // the language's own name
    std::optional<bool> isSistem;         // stands for the system language
    std::optional<bool> isDuzenlenmis;    // the user edited its tables
    std::optional<QString> ingilizceAd;   // the name in English

    DilData() = default;
    DilData(QString languageCode, std::optional<QString> scriptCode, std::optional<QString> countryCode,
            QString yerelAd, std::optional<QString> ingilizceAd);
    DilData(const DilData&) = default;
    DilData& operator=(const DilData&) = default;

    // The entry's locale, none for the system entry.
    std::optional<Locale> getLocale() const;
    // The entry's locale as subtags joined by "-" (tag, "pt-PT") or "_"
    // (locale text, "pt_PT"): the current form of the language subtag, script
    // and region left out when absent or empty. None for the system entry.
    std::optional<QString> getDilEtiketi() const;
    std::optional<QString> getLocaleMetni() const;

    // Whether the language is written right to left (Arabic, Persian, Hebrew,
    // Pashto, Urdu).
    bool isSagdanSola() const;
    // The digits the language writes when the numerals follow the language:
    // Arabic-Indic for "ar", Persian for "fa", Tamil for "ta", else 0-9.
    SayiSistemi sayiSistemi() const;

    // A new entry with every field of this one and no selection mark.
    DilData getKopya() const;

    // Same language, and the same script and region where this entry has one.
    bool isEsit(const Esitlenebilir& diger) const override;
    // Takes every field of another entry; the selection mark stays.
    void setKopya(const Esitlenebilir& diger) override;

private:
    std::optional<QString> _etiket(QChar ayirici) const;
};

Q_DECLARE_METATYPE(DilData)

// The 73 languages, in their fixed order, made on first use.
const QList<DilData>& dilDataListe();

// The entry of a language setting: the first row with the same language,
// script and region, else with the same language and script, else with the
// same language; a copy carrying the setting's edited flag. None for no
// setting, and none when no row has the language.
std::optional<DilData> getDilData(const std::optional<DilAyar>& dilAyar);
std::optional<DilData> getDilData(const QString& languageCode, const std::optional<QString>& scriptCode,
                                  const std::optional<QString>& countryCode, std::optional<bool> isDuzenlenmis);

// The entry of the language in use: that of the saved choice; with none, that
// of the locale in use carrying the system flag ("en" when the list lacks it).
DilData getKullanimdakiDilData();
