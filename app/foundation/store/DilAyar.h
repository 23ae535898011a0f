#pragma once

#include "foundation/store/KayitAdapter.h"
#include "foundation/store/KutuKaydi.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include "foundation/store/KayitOrtami.h"
#include "foundation/store/Locale.h"

// Record type 7: the user's language choice, box "dl".
class DilAyar : public KutuKaydi
{
public:
    static constexpr int TIP_ID = 7;

    DilAyar(QString languageCode, std::optional<QString> scriptCode = std::nullopt, std::optional<QString> countryCode = std::nullopt, std::optional<bool> isDuzenlenmis = std::nullopt);
    int tipId() const override { return TIP_ID; }

    QString languageCode{};
    std::optional<QString> scriptCode{};
    std::optional<QString> countryCode{};
    std::optional<bool> isDuzenlenmis{};

    // The locale of the record: an empty language code reads "en", an empty
    // script or country code is absent.
    Locale getLocale(bool isSistem = false) const;
    // A new, unstored choice for a locale; with none, the locale in use, and
    // "en" when that too is absent. Codes are taken in their current form.
    static std::shared_ptr<DilAyar> getFromLocale(const std::optional<Locale>& locale = std::nullopt);

    void yaz(KayitYazici& yazici) const;
    static std::shared_ptr<DilAyar> oku(const KayitOkuyucu& okuyucu);
};

class DilAyarAdapter : public TipliAdapter<DilAyar>
{
};
