#pragma once

#include <QList>
#include <QStringList>
#include <algorithm>

// List helpers of the screens.
namespace ListeExtension {

// Sorts in place with a three-way comparison (negative, zero, positive),
// ascending as given or descending with the arguments swapped.
template <class T, class Karsilastir>
void sirala(QList<T>& liste, Karsilastir karsilastir, bool artan = true)
{
    std::stable_sort(liste.begin(), liste.end(), [&](const T& a, const T& b) {
        return artan ? karsilastir(a, b) < 0 : karsilastir(b, a) < 0;
    });
}

// The texts joined with one blank (or nothing), in reverse order for right-to-left text.
QString toDizDilYonlu(const QStringList& metinler, bool sagdanSola, bool isBoslukBirak = true);
QString toDizDil(const QStringList& metinler, bool isBoslukBirak = true);
// The fields in their own order, each isolated in its own direction (FSI ...
// PDI) so that a class, an Arabic-Indic number and a Latin name never run
// into each other; a right-to-left line starts with a right-to-left mark so
// that its first field stands at the right.
QString toDizYalitilmis(const QStringList& alanlar, const QString& ayrac = QStringLiteral(" "));
QString toDizYalitilmisYonlu(const QStringList& alanlar, bool sagdanSola, const QString& ayrac = QStringLiteral(" "));

} // namespace ListeExtension
