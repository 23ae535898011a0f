#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class DersEntity;
class OgrenciEntity;
class OgretmenEntity;

// The question after an import whether the stored records that the new list
// lacks are deleted: how many, and the first of them by their names as typed.
class SilmeSorusu
{
public:
    // A record offered for deletion: its name and what tells it apart from
    // a stored record of the same name.
    struct Kayit
    {
        QString ad;
        QString ayirt;
    };
    // A student by number and class, a teacher by the classes he teaches,
    // a course by its grade.
    static Kayit kayit(const OgrenciEntity& ogrenci);
    static Kayit kayit(const OgretmenEntity& ogretmen);
    static Kayit kayit(const DersEntity& ders);
    // The names of `silinecekler` for the question; a name that two of
    // `kayitliAdlar` (every stored record's, those offered among them) share
    // is followed by what tells its record apart (Adaslar):
    // "Mehmet Yılmaz (9A, 10B)".
    static QStringList adlar(const QList<Kayit>& silinecekler, const QStringList& kayitliAdlar);
    template <class T>
    static QStringList adlar(const QList<T>& silinecekler, const QList<T>& kayitlilar, QString T::*ad)
    {
        QList<Kayit> kayitlar;
        kayitlar.reserve(silinecekler.size());
        for (const T& k : silinecekler)
            kayitlar << kayit(k);
        QStringList hepsi;
        hepsi.reserve(kayitlilar.size());
        for (const T& k : kayitlilar)
            hepsi << k.*ad;
        return adlar(kayitlar, hepsi);
    }

    // "Delete the 3 student records …?" (the singular for one) and, under it, up to `enFazlaAd`
    // names, with "…" when more follow.
    static QString metin(qsizetype adet, const QString& item, const QStringList& adlar, int enFazlaAd = 5);
    // Asks it in the warning dialog; true for delete.
    static bool sor(qsizetype adet, const QString& item, const QStringList& adlar);
};
