#pragma once

#include <QString>
#include <QStringList>

// The question after an import whether the stored records that the new list
// lacks are deleted: how many, and the first of them by their names as typed.
class SilmeSorusu
{
public:
    // "Delete the 3 student records …?" (the singular for one) and, under it, up to `enFazlaAd`
    // names, with "…" when more follow.
    static QString metin(qsizetype adet, const QString& item, const QStringList& adlar, int enFazlaAd = 5);
    // Asks it in the warning dialog; true for delete.
    static bool sor(qsizetype adet, const QString& item, const QStringList& adlar);
};
