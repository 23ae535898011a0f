/*
 * Offers the fixed list of languages and finds in it the row for a setting, a set of subtags or
 * the language in use. Lookups end in the four-argument getDilData, which ranks the rows and hands
 * out a copy, so flags put on a result never reach the shared list. An entry turns its own subtags
 * into a locale, a tag, a text direction or a set of digits. Tags, direction and digits go through
 * DilBase::kanonikDilKodu first, while lookups, comparison and getLocale take the language code as
 * stored. An entry flagged as the system language yields neither locale nor tag.
 */
#include "languages/DilData.h"

#include "languages/DilBase.h"
#include "foundation/settings/GenelAyar.h"

#include <utility>

// The parameters share the members' names, and inside the initialisers those names mean the
// parameters, which are moved from and must not be read in the body. isSistem and isDuzenlenmis
// stay unset, which readers treat as false.
DilData::DilData(QString languageCode, std::optional<QString> scriptCode, std::optional<QString> countryCode,
                 QString yerelAd, std::optional<QString> ingilizceAd)
    : languageCode(std::move(languageCode))
    , scriptCode(std::move(scriptCode))
    , countryCode(std::move(countryCode))
    , yerelAd(std::move(yerelAd))
    , ingilizceAd(std::move(ingilizceAd))
{
}

// Appends script and then region to the current language code, each with the separator in front.
// With "_", zh and Hant give "zh_Hant"; with "-", pt and PT give "pt-PT"; a row stored as "iw"
// gives "he".
std::optional<QString> DilData::_etiket(QChar ayirici) const
{
    // A system entry still carries the subtags of the row it was made from, so the flag has to be
    // tested before they are used.
    if (isSistem.value_or(false))
        return std::nullopt;
    QString etiket = DilBase::kanonikDilKodu(languageCode);
    // Empty counts as absent here because entries made from file names hold empty strings instead
    // of none. Without the test, "tr" would come out as "tr__".
    if (scriptCode && !scriptCode->isEmpty())
        etiket += ayirici + *scriptCode;
    if (countryCode && !countryCode->isEmpty())
        etiket += ayirici + *countryCode;
    return etiket;
}

// The language code is passed on as stored, without the conversion that _etiket applies. Empty
// script and region are skipped here as well, so they never overwrite what the Locale constructor
// set.
std::optional<Locale> DilData::getLocale() const
{
    if (isSistem.value_or(false))
        return std::nullopt;
    Locale locale(languageCode);
    if (scriptCode && !scriptCode->isEmpty())
        locale.scriptCode = scriptCode;
    if (countryCode && !countryCode->isEmpty())
        locale.setCountryCode(countryCode);
    return locale;
}

std::optional<QString> DilData::getDilEtiketi() const
{
    return _etiket(u'-');
}

// DilDuzenlemeServis names the edited files after this text and compares entries by it, so a
// change to its form would cut existing files off from their languages.
std::optional<QString> DilData::getLocaleMetni() const
{
    return _etiket(u'_');
}

// The language subtag alone decides; script and region are not looked at.
bool DilData::isSagdanSola() const
{
    // The codes here are in their current form, matching the converted code that is looked up.
    // "iw" is therefore found through "he" and needs no entry of its own.
    static const QStringList sagdanSola{QStringLiteral("ar"), QStringLiteral("fa"), QStringLiteral("he"),
                                        QStringLiteral("ps"), QStringLiteral("ur")};
    return sagdanSola.contains(DilBase::kanonikDilKodu(languageCode));
}

SayiSistemi DilData::sayiSistemi() const
{
    return SayiSistemiHelper::dilinSayiSistemi(DilBase::kanonikDilKodu(languageCode));
}

// The system and edited flags are copied too. A caller that needs other values sets them on the
// copy, as getDilData and dilEkle do.
DilData DilData::getKopya() const
{
    DilData kopya(*this);
    kopya.isSecildi = false;
    return kopya;
}

// The test is one-sided: a script or region missing from this entry accepts whatever the other one
// has. Plain "fr" equals "fr" with CA, but asked the other way round the answer is false, so it
// matters which entry is asked.
bool DilData::isEsit(const Esitlenebilir& diger) const
{
    // The pointer form of the cast gives null for another kind of object, which then counts as
    // unequal instead of throwing.
    const auto* o = dynamic_cast<const DilData*>(&diger);
    if (!o || o->languageCode != languageCode)
        return false;
    if (scriptCode && o->scriptCode != scriptCode)
        return false;
    if (countryCode && o->countryCode != countryCode)
        return false;
    return true;
}

// An object of another type is ignored and leaves this entry unchanged.
void DilData::setKopya(const Esitlenebilir& diger)
{
    const auto* o = dynamic_cast<const DilData*>(&diger);
    if (!o)
        return;
    // The assignment below copies the base part too, and the selection mark with it, so the mark
    // is kept aside and put back afterwards.
    const bool secili = isSecildi;
    *this = *o;
    isSecildi = secili;
}

// The order of rows is part of the lookup, because getDilData falls back to the first row of a
// language. Plain "fr" and "pt" therefore stand before their regional rows, a bare "sr" resolves
// to Cyrl and a bare "zh" to Hans. A new regional or script row belongs after the one meant as the
// default.
const QList<DilData>& dilDataListe()
{
    static const QList<DilData> liste{
        {QStringLiteral("af"), std::nullopt, std::nullopt, QStringLiteral("Afrikaans"), QStringLiteral("Afrikaans")},
        {QStringLiteral("am"), std::nullopt, std::nullopt, QStringLiteral("አማርኛ"), QStringLiteral("Amharic")},
        {QStringLiteral("ar"), std::nullopt, std::nullopt, QStringLiteral("العربية"), QStringLiteral("Arabic")},
        {QStringLiteral("as"), std::nullopt, std::nullopt, QStringLiteral("Assamese"), QStringLiteral("Assamese")},
        {QStringLiteral("az"), std::nullopt, std::nullopt, QStringLiteral("Azərbaycan"), QStringLiteral("Azerbaijani")},
        {QStringLiteral("bg"), std::nullopt, std::nullopt, QStringLiteral("Български"), QStringLiteral("Bulgarian")},
        {QStringLiteral("bn"), std::nullopt, std::nullopt, QStringLiteral("বাংলা"), QStringLiteral("Bangla")},
        {QStringLiteral("bs"), std::nullopt, std::nullopt, QStringLiteral("Bosanski (latinica)"), QStringLiteral("Bosnian")},
        {QStringLiteral("ca"), std::nullopt, std::nullopt, QStringLiteral("Català"), QStringLiteral("Catalan")},
        {QStringLiteral("cs"), std::nullopt, std::nullopt, QStringLiteral("Čeština"), QStringLiteral("Czech")},
        {QStringLiteral("da"), std::nullopt, std::nullopt, QStringLiteral("Dansk"), QStringLiteral("Danish")},
        {QStringLiteral("de"), std::nullopt, std::nullopt, QStringLiteral("Deutsch"), QStringLiteral("German")},
        {QStringLiteral("el"), std::nullopt, std::nullopt, QStringLiteral("Ελληνικά"), QStringLiteral("Greek")},
        {QStringLiteral("en"), std::nullopt, std::nullopt, QStringLiteral("English"), QStringLiteral("English")},
        {QStringLiteral("es"), std::nullopt, std::nullopt, QStringLiteral("Español"), QStringLiteral("Spanish")},
        {QStringLiteral("et"), std::nullopt, std::nullopt, QStringLiteral("Eesti"), QStringLiteral("Estonian")},
        {QStringLiteral("fa"), std::nullopt, std::nullopt, QStringLiteral("فارسی"), QStringLiteral("Persian")},
        {QStringLiteral("fi"), std::nullopt, std::nullopt, QStringLiteral("Suomi"), QStringLiteral("Finnish")},
        {QStringLiteral("fil"), std::nullopt, std::nullopt, QStringLiteral("Filipino"), QStringLiteral("Filipino")},
        {QStringLiteral("fr"), std::nullopt, std::nullopt, QStringLiteral("Français"), QStringLiteral("French")},
        {QStringLiteral("fr"), std::nullopt, QStringLiteral("CA"), QStringLiteral("French (Canada)"), QStringLiteral("French")},
        {QStringLiteral("gu"), std::nullopt, std::nullopt, QStringLiteral("ગુજરાતી"), QStringLiteral("Gujarati")},
        {QStringLiteral("iw"), std::nullopt, std::nullopt, QStringLiteral("עברית"), QStringLiteral("Hebrew(iw)")},
        {QStringLiteral("he"), std::nullopt, std::nullopt, QStringLiteral("עברית"), QStringLiteral("Hebrew(he)")},
        {QStringLiteral("hi"), std::nullopt, std::nullopt, QStringLiteral("हिंदी"), QStringLiteral("Hindi")},
        {QStringLiteral("hr"), std::nullopt, std::nullopt, QStringLiteral("Hrvatski"), QStringLiteral("Croatian")},
        {QStringLiteral("hu"), std::nullopt, std::nullopt, QStringLiteral("Magyar"), QStringLiteral("Hungarian")},
        {QStringLiteral("hy"), std::nullopt, std::nullopt, QStringLiteral("հայերեն"), QStringLiteral("Armenian")},
        {QStringLiteral("id"), std::nullopt, std::nullopt, QStringLiteral("Indonesia"), QStringLiteral("Indonesian")},
        {QStringLiteral("is"), std::nullopt, std::nullopt, QStringLiteral("Íslenska"), QStringLiteral("Icelandic")},
        {QStringLiteral("it"), std::nullopt, std::nullopt, QStringLiteral("Italiano"), QStringLiteral("Italian")},
        {QStringLiteral("ja"), std::nullopt, std::nullopt, QStringLiteral("日本語"), QStringLiteral("Japanese")},
        {QStringLiteral("kk"), std::nullopt, std::nullopt, QStringLiteral("Kazakh"), QStringLiteral("Kazakh")},
        {QStringLiteral("kmr"), std::nullopt, std::nullopt, QStringLiteral("Kurdî"), QStringLiteral("Kurdish")},
        {QStringLiteral("km"), std::nullopt, std::nullopt, QStringLiteral("ខ្មែរ"), QStringLiteral("Khmer")},
        {QStringLiteral("kn"), std::nullopt, std::nullopt, QStringLiteral("ಕನ್ನಡ"), QStringLiteral("Kannada")},
        {QStringLiteral("ko"), std::nullopt, std::nullopt, QStringLiteral("한국어"), QStringLiteral("Korean")},
        {QStringLiteral("lo"), std::nullopt, std::nullopt, QStringLiteral("ລາວ"), QStringLiteral("Lao")},
        {QStringLiteral("lt"), std::nullopt, std::nullopt, QStringLiteral("Lietuvių"), QStringLiteral("Lithuanian")},
        {QStringLiteral("lv"), std::nullopt, std::nullopt, QStringLiteral("Latviešu"), QStringLiteral("Latvian")},
        {QStringLiteral("ml"), std::nullopt, std::nullopt, QStringLiteral("മലയാളം"), QStringLiteral("Malayalam")},
        {QStringLiteral("mr"), std::nullopt, std::nullopt, QStringLiteral("मराठी"), QStringLiteral("Marathi")},
        {QStringLiteral("ms"), std::nullopt, std::nullopt, QStringLiteral("Melayu"), QStringLiteral("Malay")},
        {QStringLiteral("my"), std::nullopt, std::nullopt, QStringLiteral("မြန်မာ"), QStringLiteral("Myanmar")},
        {QStringLiteral("nb"), std::nullopt, std::nullopt, QStringLiteral("Norsk"), QStringLiteral("Norwegian")},
        {QStringLiteral("ne"), std::nullopt, std::nullopt, QStringLiteral("नेपाली"), QStringLiteral("Nepali")},
        {QStringLiteral("nl"), std::nullopt, std::nullopt, QStringLiteral("Nederlands"), QStringLiteral("Dutch")},
        {QStringLiteral("or"), std::nullopt, std::nullopt, QStringLiteral("Odia"), QStringLiteral("Odia")},
        {QStringLiteral("pa"), std::nullopt, std::nullopt, QStringLiteral("ਪੰਜਾਬੀ"), QStringLiteral("Punjabi")},
        {QStringLiteral("pl"), std::nullopt, std::nullopt, QStringLiteral("Polski"), QStringLiteral("Polish")},
        {QStringLiteral("ps"), std::nullopt, std::nullopt, QStringLiteral("Pashto"), QStringLiteral("Pashto")},
        {QStringLiteral("pt"), std::nullopt, std::nullopt, QStringLiteral("Português (Brasil)"), QStringLiteral("Portuguese")},
        {QStringLiteral("pt"), std::nullopt, QStringLiteral("PT"), QStringLiteral("Português (Portugal)"), QStringLiteral("Portuguese")},
        {QStringLiteral("ro"), std::nullopt, std::nullopt, QStringLiteral("Română"), QStringLiteral("Romanian")},
        {QStringLiteral("ru"), std::nullopt, std::nullopt, QStringLiteral("Русский"), QStringLiteral("Russian")},
        {QStringLiteral("sk"), std::nullopt, std::nullopt, QStringLiteral("Slovenčina"), QStringLiteral("Slovak")},
        {QStringLiteral("sl"), std::nullopt, std::nullopt, QStringLiteral("Slovenščina"), QStringLiteral("Slovene")},
        {QStringLiteral("sq"), std::nullopt, std::nullopt, QStringLiteral("Shqip"), QStringLiteral("Albanian")},
        {QStringLiteral("sr"), QStringLiteral("Cyrl"), std::nullopt, QStringLiteral("Srpski (ćirilica)"), QStringLiteral("Serbian")},
        {QStringLiteral("sr"), QStringLiteral("Latn"), std::nullopt, QStringLiteral("Srpski (latinica)"), QStringLiteral("Serbian")},
        {QStringLiteral("sv"), std::nullopt, std::nullopt, QStringLiteral("Svenska"), QStringLiteral("Swedish")},
        {QStringLiteral("sw"), std::nullopt, std::nullopt, QStringLiteral("Kiswahili"), QStringLiteral("Kiswahili")},
        {QStringLiteral("ta"), std::nullopt, std::nullopt, QStringLiteral("தமிழ்"), QStringLiteral("Tamil")},
        {QStringLiteral("te"), std::nullopt, std::nullopt, QStringLiteral("తెలుగు"), QStringLiteral("Telugu")},
        {QStringLiteral("th"), std::nullopt, std::nullopt, QStringLiteral("ไทย"), QStringLiteral("Thai")},
        {QStringLiteral("to"), std::nullopt, std::nullopt, QStringLiteral("Lea fakatonga"), QStringLiteral("Tongan")},
        {QStringLiteral("tr"), std::nullopt, std::nullopt, QStringLiteral("Türkçe"), QStringLiteral("Turkish")},
        {QStringLiteral("uk"), std::nullopt, std::nullopt, QStringLiteral("Українська"), QStringLiteral("Ukrainian")},
        {QStringLiteral("ur"), std::nullopt, std::nullopt, QStringLiteral("اردو"), QStringLiteral("Urdu")},
        {QStringLiteral("uz"), std::nullopt, std::nullopt, QStringLiteral("o'zbek"), QStringLiteral("Uzbek")},
        {QStringLiteral("vi"), std::nullopt, std::nullopt, QStringLiteral("Tiếng Việt"), QStringLiteral("Vietnamese")},
        {QStringLiteral("zh"), QStringLiteral("Hans"), std::nullopt, QStringLiteral("简体中文"), QStringLiteral("Simplified Chinese")},
        {QStringLiteral("zh"), QStringLiteral("Hant"), std::nullopt, QStringLiteral("繁體中文"), QStringLiteral("Traditional Chinese")},
    };
    return liste;
}

std::optional<DilData> getDilData(const std::optional<DilAyar>& dilAyar)
{
    if (!dilAyar)
        return std::nullopt;
    return getDilData(dilAyar->languageCode, dilAyar->scriptCode, dilAyar->countryCode, dilAyar->isDuzenlenmis);
}

// One pass remembers the first row for three levels of match, and the closest level wins. For zh,
// Hant, TW the language level holds the Hans row, the script level the Hant row and the region
// level nothing, so Hant is chosen. For fr without script and with CA, the plain row fills the
// first two levels but the CA row wins on the third.
std::optional<DilData> getDilData(const QString& languageCode, const std::optional<QString>& scriptCode,
                                  const std::optional<QString>& countryCode, std::optional<bool> isDuzenlenmis)
{
    const DilData* dil = nullptr;
    const DilData* dilYazi = nullptr;
    const DilData* dilYaziUlke = nullptr;
    for (const DilData& satir : dilDataListe()) {
        // The comparison is exact and case-sensitive, so "TR" finds no row.
        if (satir.languageCode != languageCode)
            continue;
        if (!dil)
            dil = &satir;
        // None equals only none here, and an empty string is a different value. Callers must pass
        // none for a missing part, or rows without a script or region will not match at this
        // level.
        if (satir.scriptCode != scriptCode)
            continue;
        if (!dilYazi)
            dilYazi = &satir;
        // Reached only by rows whose script already matched, so a matching region never outweighs
        // a wrong script.
        if (satir.countryCode == countryCode && !dilYaziUlke)
            dilYaziUlke = &satir;
    }
    const DilData* secilen = dilYaziUlke ? dilYaziUlke : (dilYazi ? dilYazi : dil);
    if (!secilen)
        return std::nullopt;
    // The rows are shared and constant; the edited flag goes on a copy and replaces the row's
    // value even when the argument is none.
    DilData kopya = secilen->getKopya();
    kopya.isDuzenlenmis = isDuzenlenmis;
    return kopya;
}

// The saved choice is tried first, then the locale of the settings object, then English.
DilData getKullanimdakiDilData()
{
    const GenelAyar& ayar = GenelAyar::inst();
    if (const auto kayitli = ayar.getKayitliDilAyar()) {
        // A saved language that has no row does not end the search; it falls through to the system
        // locale, and the result is then flagged as system.
        if (auto dil = getDilData(*kayitli))
            return *dil;
    }
    const auto sistem = DilAyar::getFromLocale(ayar.locale());
    std::optional<DilData> dil = getDilData(*sistem);
    if (!dil)
        dil = getDilData(QStringLiteral("en"), std::nullopt, std::nullopt, std::nullopt);
    // The list has an "en" row, so the empty entry would be used only if that row were removed.
    DilData sonuc = dil ? *dil : DilData();
    // From here getLocale and the tag methods answer none for this entry, while its language code,
    // names, direction and digits still describe the row that was found.
    sonuc.isSistem = true;
    return sonuc;
}
