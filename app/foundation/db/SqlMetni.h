#pragma once

#include "foundation/entities/SabitAd.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

// SQL texts made from the named tables and columns, so that no name is
// written twice.
namespace SqlMetni {

// "c=?", or "d=? AND c=?" for several columns.
inline QString esit(std::initializer_list<SabitAd> kolonlar)
{
    QString metin;
    for (const SabitAd& kolon : kolonlar) {
        if (!metin.isEmpty())
            metin += QStringLiteral(" AND ");
        metin += kolon.gorunum();
        metin += QStringLiteral("=?");
    }
    return metin;
}
inline QString esit(const SabitAd& kolon) { return esit({kolon}); }

// "c IN (?,?,?)" for `adet` values (at least one).
inline QString icinde(const SabitAd& kolon, qsizetype adet)
{
    QString metin = kolon.gorunum().toString() + QStringLiteral(" IN (?");
    for (qsizetype i = 1; i < adet; ++i)
        metin += QStringLiteral(",?");
    return metin + QLatin1Char(')');
}

// "CREATE TABLE IF NOT EXISTS `t` (" and each column quoted and followed by
// its definition as given, separator included: the text of a schema that is
// already in users' files must not change by a character.
inline QString tabloOlustur(const SabitAd& tablo, std::initializer_list<std::pair<SabitAd, const char*>> kolonlar)
{
    QString metin = QStringLiteral("CREATE TABLE IF NOT EXISTS `");
    metin += tablo.gorunum();
    metin += QStringLiteral("` (");
    for (const auto& [kolon, tanim] : kolonlar) {
        metin += u'`';
        metin += kolon.gorunum();
        metin += u'`';
        metin += QLatin1String(tanim);
    }
    return metin;
}

// "CREATE INDEX IF NOT EXISTS t_index ON t (c,d);"
inline QString indeksOlustur(const SabitAd& tablo, std::initializer_list<SabitAd> kolonlar)
{
    QStringList adlar;
    for (const SabitAd& kolon : kolonlar)
        adlar << kolon;
    const QString t = tablo;
    return QStringLiteral("CREATE INDEX IF NOT EXISTS ") + t + QStringLiteral("_index ON ") + t + QStringLiteral(" (")
           + adlar.join(u',') + QStringLiteral(");");
}

} // namespace SqlMetni
