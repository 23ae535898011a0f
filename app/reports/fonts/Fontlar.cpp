/*
 * Loads the font catalogue from a JSON asset once, in the constructor, and answers lookups from
 * the lists in memory. A file that cannot be opened or parsed leaves both lists empty, so callers
 * need no separate error check.
 */
#include "reports/fonts/Fontlar.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/log/LogHelper.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QString FontAileData::adres(const QString& tabanAdres) const
{
    if (tabanAdres.isEmpty() || yol.isEmpty())
        return {};
    QString taban = tabanAdres;
    // Trailing slashes go because the path is appended as it is: "host//" and "/a.ttf" give
    // "host/a.ttf". No slash is added, so `yol` has to begin with one.
    while (taban.endsWith(QLatin1Char('/')))
        taban.chop(1);
    return taban + yol;
}

Fontlar::Fontlar()
{
    QFile dosya(Yapilandirma::varlik(varlik()));
    if (!dosya.open(QIODevice::ReadOnly)) {
        LogHelper::inst().ekle(dosya.errorString(), QStringLiteral("Fontlar->Fontlar"));
        return;
    }
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(dosya.readAll(), &hata);
    // A failed parse gives a null document, which is no object either, so one test covers both
    // cases.
    if (!belge.isObject()) {
        LogHelper::inst().ekle(hata.errorString(), QStringLiteral("Fontlar->Fontlar"));
        return;
    }
    // A missing key or a value of another type reads as an empty array or string, so an incomplete
    // entry is still added, with empty fields.
    for (const QJsonValue& g : belge.object().value(QStringLiteral("gruplar")).toArray()) {
        const QJsonObject o = g.toObject();
        // The values are matched by position and must follow the field order of FontGrupData.
        gruplar.append({o.value(QStringLiteral("subset")).toString(), o.value(QStringLiteral("ornek")).toString(),
                        o.value(QStringLiteral("varsayilan")).toString()});
    }
    for (const QJsonValue& a : belge.object().value(QStringLiteral("aileler")).toArray()) {
        const QJsonObject o = a.toObject();
        FontAileData aile;
        aile.ad = o.value(QStringLiteral("ad")).toString();
        for (const QJsonValue& s : o.value(QStringLiteral("subsetler")).toArray())
            aile.subsetler << s.toString();
        aile.yol = o.value(QStringLiteral("yol")).toString();
        aileler.append(aile);
    }
}

QList<FontAileData> Fontlar::getListeFromSubset(const QString& subset) const
{
    QList<FontAileData> liste;
    for (const FontAileData& aile : aileler)
        if (aile.subsetler.contains(subset, Qt::CaseSensitive))
            liste.append(aile);
    return liste;
}
