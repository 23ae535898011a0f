#pragma once

#include "foundation/ui/Adaslar.h"

#include <QList>
#include <QString>
#include <QStringList>

// The question after an import whether the stored records that the new list
// lacks are deleted: how many, and the first of them by their names as typed.
class SilmeSorusu
{
public:
    // The names of `silinecekler` for the question; a name that two of
    // `kayitlilar` (every stored record, those offered among them) share is
    // followed by what tells its record apart (Adaslar):
    // "Mehmet Yılmaz (9A, 10B)".
    static QStringList adlar(const QList<Adaslar::Ad>& silinecekler, const QList<Adaslar::Ad>& kayitlilar);
    template <class T>
    static QStringList adlar(const QList<T>& silinecekler, const QList<T>& kayitlilar)
    {
        QList<Adaslar::Ad> silinecekAdlar;
        silinecekAdlar.reserve(silinecekler.size());
        for (const T& k : silinecekler)
            silinecekAdlar << Adaslar::adi(k);
        QList<Adaslar::Ad> kayitliAdlar;
        kayitliAdlar.reserve(kayitlilar.size());
        for (const T& k : kayitlilar)
            kayitliAdlar << Adaslar::adi(k);
        return adlar(silinecekAdlar, kayitliAdlar);
    }

    // "Delete the 3 student records …?" (the singular for one) and, under it, up to `enFazlaAd`
    // names, with "…" when more follow.
    static QString metin(qsizetype adet, const QString& item, const QStringList& adlar, int enFazlaAd = 5);
    // Asks it in the warning dialog; true for delete.
    static bool sor(qsizetype adet, const QString& item, const QStringList& adlar);
};
