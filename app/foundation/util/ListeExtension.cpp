/*
 * Joins screen texts for the reading direction; the forms without Yonlu take that direction from
 * DilBicimi at the time of the call.
 */
#include "foundation/util/ListeExtension.h"

#include "foundation/util/DilBicimi.h"

namespace ListeExtension {

QString toDizDilYonlu(const QStringList& metinler, bool sagdanSola, bool isBoslukBirak)
{
    QStringList sirali = metinler;
    if (sagdanSola)
        std::reverse(sirali.begin(), sirali.end());
    return sirali.join(isBoslukBirak ? QStringLiteral(" ") : QString());
}

QString toDizDil(const QStringList& metinler, bool isBoslukBirak)
{
    return toDizDilYonlu(metinler, DilBicimi::isSagdanSola(), isBoslukBirak);
}

// Direction detection skips isolated text, so the leading mark is what decides it; the mark stands
// even before an empty list, so the result is never empty.
QString toDizYalitilmisYonlu(const QStringList& alanlar, bool sagdanSola, const QString& ayrac)
{
    QStringList yalitilmis;
    yalitilmis.reserve(alanlar.size());
    for (const QString& a : alanlar)
        yalitilmis << QChar(0x2068) + a + QChar(0x2069);
    return (sagdanSola ? QString(QChar(0x200F)) : QString(QChar(0x200E))) + yalitilmis.join(ayrac);
}

QString toDizYalitilmis(const QStringList& alanlar, const QString& ayrac)
{
    return toDizYalitilmisYonlu(alanlar, DilBicimi::isSagdanSola(), ayrac);
}

} // namespace ListeExtension
