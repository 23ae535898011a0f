#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// A course-special paper: it replaces the general paper of its course for the
// classes ("c") or the students ("d") it names. Kept as "data.dat" in its folder.
class DersOzelKagit
{
public:
    QString klasorYol;            // its folder, empty until known
    QString ad;                   // "a"
    bool isSinif = true;          // "b": for classes (true) or for students
    QStringList siniflar;         // "c": grade followed by branch, upper case
    QList<qint64> ogrenciler;     // "d": student ids

    QString dosyaYol() const;

    // Reads "data.dat"; a missing or malformed file is logged and leaves the
    // paper as it was.
    void oku();
    // Writes "data.dat" whole; throws DosyaHatasi when it cannot, the old
    // file keeping its bytes.
    void kaydet() const;

    QVariantMap toJson() const;
    // Throws std::runtime_error for a value of the wrong type; nothing changes then.
    void fromJson(const QVariantMap& json);
    // Name, flag and both lists; the folder stays.
    void setKopya(const DersOzelKagit& diger);
};

Q_DECLARE_METATYPE(DersOzelKagit)
