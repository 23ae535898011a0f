#pragma once

#include <QString>
#include <optional>

// A language choice as language, script and country codes. The language and
// country codes read in their current registry form (deprecated subtags such
// as "iw" or "DD" replaced), whatever form they were given in.
class Locale
{
public:
    Locale() = default;
    explicit Locale(const QString& languageCode, std::optional<QString> countryCode = std::nullopt,
                    std::optional<QString> scriptCode = std::nullopt)
        : scriptCode(std::move(scriptCode)), _languageCode(languageCode), _countryCode(std::move(countryCode)) {}

    QString languageCode() const { return kanonikDil(_languageCode); }
    std::optional<QString> countryCode() const;
    void setLanguageCode(const QString& kod) { _languageCode = kod; }

    std::optional<QString> scriptCode;
    void setCountryCode(std::optional<QString> kod) { _countryCode = std::move(kod); }

    // Subtags joined by the separator ("-" for a language tag, "_" for the
    // platform's locale names); absent parts are left out.
    QString toLanguageTag(const QString& ayirici = QStringLiteral("-")) const;

    static QString kanonikDil(const QString& kod);
    static QString kanonikUlke(const QString& kod);

    friend bool operator==(const Locale& a, const Locale& b)
    {
        return a.languageCode() == b.languageCode() && a.scriptCode == b.scriptCode && a.countryCode() == b.countryCode();
    }

private:
    QString _languageCode;
    std::optional<QString> _countryCode;
};
