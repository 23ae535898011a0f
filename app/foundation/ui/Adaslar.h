#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <memory>

class DersEntity;
class OgrenciEntity;
class OgretmenEntity;

// The names of records that the user picks or deletes one of. A name that
// another of the records shares, letter case and the four Turkish i's aside,
// is followed by what tells its record apart: "Mehmet Yılmaz (9A, 10B)";
// where two would still read alike, letter for letter, by what tells those
// two apart as well: "Deniz Su (9A, Girl)"; every other name stays as it is.
class Adaslar
{
public:
    // A record as its namesakes are told apart: its name, what tells it
    // apart first, and what tells it from a namesake alike in that.
    struct Ad
    {
        QString ad;
        QString ayirt;
        QString ek;
    };
    static Ad adi(const OgrenciEntity& ogrenci) { return {adSoyadi(ogrenci), ayirt(ogrenci), ek(ogrenci)}; }
    static Ad adi(const OgretmenEntity& ogretmen) { return {adSoyadi(ogretmen), ayirt(ogretmen), ek(ogretmen)}; }
    static Ad adi(const DersEntity& ders) { return {adSoyadi(ders), ayirt(ders), ek(ders)}; }
    template <class T>
    static Ad adi(const std::shared_ptr<T>& kayit)
    {
        return adi(*kayit);
    }

    Adaslar() = default;
    // `adlar`: every record the one named is told among.
    explicit Adaslar(const QList<Ad>& adlar);
    // Of records or of pointers to them.
    template <class Liste>
    static Adaslar kayitlardan(const Liste& kayitlar)
    {
        QList<Ad> adlar;
        adlar.reserve(kayitlar.size());
        for (const auto& k : kayitlar)
            adlar << adi(k);
        return Adaslar(adlar);
    }

    // Whether two or more of the records bear this name.
    bool paylasilir(const QString& ad) const;
    // The name with what tells it apart in brackets when shared and that
    // says something; else the name alone.
    QString ad(const Ad& ad) const;
    // A record's name as shown among the others.
    QString ad(const OgrenciEntity& ogrenci) const { return ad(adi(ogrenci)); }
    QString ad(const OgretmenEntity& ogretmen) const { return ad(adi(ogretmen)); }
    QString ad(const DersEntity& ders) const { return ad(adi(ders)); }

    // What tells a record apart from its namesakes: a student by number and
    // class, a teacher by the classes he teaches in natural order, a course
    // by its grade.
    static QString ayirt(const OgrenciEntity& ogrenci);
    static QString ayirt(const OgretmenEntity& ogretmen);
    static QString ayirt(const DersEntity& ders);
    // What tells two namesakes apart that are alike in the above: a
    // student's gender, a teacher's first lesson of the week by day and
    // lesson, a course's number of students (its row shows it). Empty when
    // there is nothing to tell.
    static QString ek(const OgrenciEntity& ogrenci);
    static QString ek(const OgretmenEntity& ogretmen);
    static QString ek(const DersEntity& ders);

    bool operator==(const Adaslar& diger) const
    {
        return _paylasilan == diger._paylasilan && _ayniAyirt == diger._ayniAyirt;
    }

private:
    static QString adSoyadi(const OgrenciEntity& ogrenci);
    static QString adSoyadi(const OgretmenEntity& ogretmen);
    static QString adSoyadi(const DersEntity& ders);
    static QString _katla(const QString& ad);
    static QString _anahtar(const QString& ad, const QString& ayirt);
    // The folded names that two or more records bear.
    QSet<QString> _paylasilan;
    // The names, letter for letter, with what tells them apart first that
    // two or more records share (_anahtar).
    QSet<QString> _ayniAyirt;
};
