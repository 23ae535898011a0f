#include "records/liste/AlanKurallari.h"

#include "foundation/entities/UniqEntity.h"
#include "languages/DilGenel.h"

#include <algorithm>

namespace AlanKurallari {

std::optional<QString> bos(const QString& metin)
{
    // Judged as stored: blanks or invisible characters alone leave it empty.
    if (UniqEntity::adBos(metin))
        return DilGenel::inst().bosBirakmayiniz();
    return std::nullopt;
}

std::optional<QString> sube(const QString& metin)
{
    const DilGenel& g = DilGenel::inst();
    if (UniqEntity::adBos(metin))
        return g.bosBirakmayiniz();
    if (metin.contains(QLatin1Char('\\')))
        return g.itemKullanmayin(QStringLiteral("\\"));
    if (metin.contains(QLatin1Char('/')))
        return g.itemKullanmayin(QStringLiteral("/"));
    // A pasted tab or line break is a blank too: stored, it would become one.
    if (std::any_of(metin.cbegin(), metin.cend(), [](QChar c) { return c.isSpace(); }))
        return g.boslukBirakmayin();
    return std::nullopt;
}

qint64 sayi(const QString& metin)
{
    bool tamam = false;
    const qint64 n = metin.trimmed().toLongLong(&tamam);
    return tamam ? n : 0;
}

} // namespace AlanKurallari
