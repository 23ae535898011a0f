#pragma once

#include "reports/seating/OturmaPlani.h"

// A small school: two halls (10A and 9A), three courses, students, two proctors.
struct SeatingFixture
{
    QList<SalonEntity> salonlar;
    QList<OgrenciEntity> ogrenciler;
    QList<DersEntity> dersler;
    QList<OgretmenEntity> ogretmenler;
    PlanEntity plan;

    SeatingFixture();

    // Hall 9A: blocks 0 and 1 with rows 0..4, block 2 with rows 0..2.
    static constexpr qint64 salon9A = 100;
    static constexpr qint64 salon10A = 200;

    void koltuk(qint64 salon, qint64 sira, qint64 blok, qint64 ogrenci, qint64 ders);
    OgrenciEntity& ogrenci(qint64 uid);

    // Loads the English string tables once.
    static void dilYukle();
};

// The grid as text: one line per grid row, "." for a filler, "-" for an empty
// seat, otherwise the student's number.
QString izgaraMetni(const QList<QList<OturmaPlaniItem>>& satirlar);
