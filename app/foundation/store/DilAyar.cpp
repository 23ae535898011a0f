/*
 * Stores a language choice as four fields and converts between such a choice and a Locale.
 */
#include "foundation/store/DilAyar.h"

DilAyar::DilAyar(QString languageCode, std::optional<QString> scriptCode, std::optional<QString> countryCode, std::optional<bool> isDuzenlenmis)
    : languageCode(std::move(languageCode)), scriptCode(std::move(scriptCode)), countryCode(std::move(countryCode)), isDuzenlenmis(std::move(isDuzenlenmis))
{
}

void DilAyar::yaz(KayitYazici& yazici) const
{
    yazici.alan(0, languageCode);
    yazici.alan(1, scriptCode);
    yazici.alan(2, countryCode);
    yazici.alan(3, isDuzenlenmis);
}

std::shared_ptr<DilAyar> DilAyar::oku(const KayitOkuyucu& okuyucu)
{
    return std::make_shared<DilAyar>(okuyucu.metin(0), okuyucu.metinYoksa(1), okuyucu.metinYoksa(2), okuyucu.bayrakYoksa(3));
}

Locale DilAyar::getLocale(bool isSistem) const
{
    Q_UNUSED(isSistem);
    // Empty codes become absent, so that a stored empty text and a missing one give the same
    // locale.
    const auto dolu = [](const std::optional<QString>& kod) { return kod && !kod->isEmpty() ? kod : std::nullopt; };
    // Locale takes the country before the script, the reverse of this record: "zh", "Hant", "TW"
    // here becomes Locale("zh", "TW", "Hant").
    return Locale(languageCode.isEmpty() ? QStringLiteral("en") : languageCode, dolu(countryCode), dolu(scriptCode));
}

std::shared_ptr<DilAyar> DilAyar::getFromLocale(const std::optional<Locale>& locale)
{
    if (locale)
        return std::make_shared<DilAyar>(locale->languageCode(), locale->scriptCode, locale->countryCode());
    const std::optional<Locale> kullanimdaki = KayitOrtami::kullanimdakiLocale();
    QString dil = kullanimdaki ? kullanimdaki->languageCode() : QString();
    if (dil.isEmpty())
        dil = QStringLiteral("en");
    // Only the language of the locale in use is carried over; its script and country are dropped,
    // unlike those of a locale passed in.
    return std::make_shared<DilAyar>(dil, std::nullopt, std::nullopt);
}
