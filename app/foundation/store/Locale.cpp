/*
 * Replaces deprecated language and country codes by their current ones through two constant tables
 * and joins the subtags into one tag. The codes stay stored as they were given; they are mapped on
 * each read, so comparison and tag both see the current form.
 */
#include "foundation/store/Locale.h"

#include <QHash>

// The lookup is exact: "iw" gives "he", while "IW" is not in the table and comes back unchanged,
// as any unlisted code does.
QString Locale::kanonikDil(const QString& kod)
{
    // Deprecated language subtags of the language-subtag registry and their
    // preferred values.
    static const QHash<QString, QString> esleme = {
        {"in", "id"}, {"iw", "he"}, {"ji", "yi"}, {"jw", "jv"}, {"mo", "ro"},
        {"aam", "aas"}, {"adp", "dz"}, {"aue", "ktz"}, {"ayx", "nun"}, {"bgm", "bcg"}, {"bjd", "drl"},
        {"ccq", "rki"}, {"cjr", "mom"}, {"cka", "cmr"}, {"cmk", "xch"}, {"coy", "pij"}, {"cqu", "quh"},
        {"drh", "khk"}, {"drw", "prs"}, {"gav", "dev"}, {"gfx", "vaj"}, {"ggn", "gvr"}, {"gti", "nyc"},
        {"guv", "duz"}, {"hrr", "jal"}, {"ibi", "opa"}, {"ilw", "gal"}, {"jeg", "oyb"}, {"kgc", "tdf"},
        {"kgh", "kml"}, {"koj", "kwv"}, {"krm", "bmf"}, {"ktr", "dtp"}, {"kvs", "gdj"}, {"kwq", "yam"},
        {"kxe", "tvd"}, {"kzj", "dtp"}, {"kzt", "dtp"}, {"lii", "raq"}, {"lmm", "rmx"}, {"meg", "cir"},
        {"mst", "mry"}, {"mwj", "vaj"}, {"myt", "mry"}, {"nad", "xny"}, {"ncp", "kdz"}, {"nnx", "ngv"},
        {"nts", "pij"}, {"oun", "vaj"}, {"pcr", "adx"}, {"pmc", "huw"}, {"pmu", "phr"}, {"ppa", "bfy"},
        {"ppr", "lcq"}, {"pry", "prt"}, {"puz", "pub"}, {"sca", "hle"}, {"skk", "oyb"}, {"tdu", "dtp"},
        {"thc", "tpo"}, {"thx", "oyb"}, {"tie", "ras"}, {"tkk", "twm"}, {"tlw", "weo"}, {"tmp", "tyj"},
        {"tne", "kak"}, {"tnf", "prs"}, {"tsf", "taj"}, {"uok", "ema"}, {"xba", "cax"}, {"xia", "acn"},
        {"xkh", "waw"}, {"xsj", "suj"}, {"ybd", "rki"}, {"yma", "lrr"}, {"ymt", "mtm"}, {"yos", "zom"},
        {"yuu", "yug"},
    };
    return esleme.value(kod, kod);
}

QString Locale::kanonikUlke(const QString& kod)
{
    static const QHash<QString, QString> esleme = {
        {"BU", "MM"}, {"DD", "DE"}, {"FX", "FR"}, {"TP", "TL"}, {"YD", "YE"}, {"ZR", "CD"},
    };
    return esleme.value(kod, kod);
}

std::optional<QString> Locale::countryCode() const
{
    // An absent country stays absent instead of becoming an empty text.
    if (!_countryCode)
        return std::nullopt;
    return kanonikUlke(*_countryCode);
}

// Language "iw" and country "BU" without a script give "he-MM", or "he_MM" with "_" as the
// separator.
QString Locale::toLanguageTag(const QString& ayirici) const
{
    QString tag = languageCode();
    // A script or country that is present but empty is left out too, or the tag would hold a
    // separator with nothing behind it.
    if (scriptCode && !scriptCode->isEmpty())
        tag += ayirici + *scriptCode;
    if (const auto ulke = countryCode(); ulke && !ulke->isEmpty())
        tag += ayirici + *ulke;
    return tag;
}
