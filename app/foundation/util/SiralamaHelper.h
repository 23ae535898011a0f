#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <numeric>

// The natural order of class names, hall names, plan names and texts with
// numbers: every run of digits compares as a number ("9H4" before "9H10",
// "9Z" before "10A") and the letters between them in the alphabet of the
// interface language ("9C" before "9Ç" before "9D" in Turkish). Keys, uids
// and stored forms keep plain code-unit comparison and do not come here.
class SiralamaHelper
{
public:
    // In the interface language (DilBicimi::dil).
    static int compareTo(const QString& a, const QString& b);
    static int compareTo(QStringView a, QStringView b, QLocale::Language dil);

    // Sorts a list by a text of each item in natural order, reading each text
    // once; items with equal texts keep their order.
    template <class T, class MetinFn>
    static void sirala(QList<T>& liste, MetinFn metin, bool artan = true)
    {
        QStringList metinler;
        metinler.reserve(liste.size());
        for (const T& oge : liste)
            metinler.append(metin(oge));
        const QList<qsizetype> sira = siraBul(metinler, artan);
        QList<T> sirali;
        sirali.reserve(liste.size());
        for (const qsizetype i : sira)
            sirali.append(std::move(liste[i]));
        liste = std::move(sirali);
    }
    static void sirala(QStringList& liste, bool artan = true);

private:
    // The positions of the texts in natural order (stable).
    static QList<qsizetype> siraBul(const QStringList& metinler, bool artan);
};
