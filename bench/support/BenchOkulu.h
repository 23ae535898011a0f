#pragma once

#include "foundation/entities/SalonEntity.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

// A benchmark's school: a home folder of its own, so the user's settings and
// data stay untouched, and the exam data base in it.
class BenchOkulu
{
public:
    // Before the application object: home and the XDG folders point into a
    // temporary folder, the offscreen platform unless one is chosen, and
    // figures printed at once.
    BenchOkulu();

    // After the application object: the settings, the device number of new
    // ids and the data base.
    void veritabaniniAc(int cihazNo);

    QString yol() const { return _ev.path(); }

    // `adet` halls named by grade (from 9) and branch (15 a grade), each with
    // `blokSayisi` blocks of `siraSayisi` desks, added to the data base.
    static QList<SalonEntity> salonlarEkle(int adet, int blokSayisi, int siraSayisi);

private:
    QTemporaryDir _ev;
};
