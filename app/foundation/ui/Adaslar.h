#pragma once

#include <QSet>
#include <QList>
#include <QString>
#include <QStringList>

class DersEntity;
class OgrenciEntity;
class OgretmenEntity;

// The names of records that the user picks or deletes one of. A name that
// another of the records shares, letter case and the four Turkish i's aside,
// is followed by what tells its record apart: "Mehmet Yılmaz (9A, 10B)";
// every other name stays as it is.
class Adaslar
{
public:
    Adaslar() = default;
    // `adlar`: the name of every record the one named is told among.
    explicit Adaslar(const QStringList& adlar);
    template <class T>
    static Adaslar kayitlardan(const QList<T>& kayitlar, QString T::*ad)
    {
        QStringList adlar;
        adlar.reserve(kayitlar.size());
        for (const T& k : kayitlar)
            adlar << k.*ad;
        return Adaslar(adlar);
    }

    // Whether two or more of the records bear this name.
    bool paylasilir(const QString& ad) const;
    // The name with `ayirt` in brackets when shared and `ayirt` says
    // something; else the name alone.
    QString ad(const QString& ad, const QString& ayirt) const;
    // A record's name as shown among the others.
    QString ad(const OgrenciEntity& ogrenci) const;
    QString ad(const OgretmenEntity& ogretmen) const;
    QString ad(const DersEntity& ders) const;

    // What tells a record apart from its namesakes: a student by number and
    // class, a teacher by the classes he teaches in natural order, a course
    // by its grade.
    static QString ayirt(const OgrenciEntity& ogrenci);
    static QString ayirt(const OgretmenEntity& ogretmen);
    static QString ayirt(const DersEntity& ders);

    bool operator==(const Adaslar& diger) const { return _paylasilan == diger._paylasilan; }

private:
    static QString _katla(const QString& ad);
    // The folded names that two or more records bear.
    QSet<QString> _paylasilan;
};
