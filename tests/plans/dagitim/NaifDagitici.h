#pragma once

#include "DagitimKurulum.h"

// A plain, slow model of the seat distribution, written straight from its
// rules: seats and neighbours found by walking the hall's seat list, the
// candidate list sorted again (stably) before every seat. It tracks courses
// and counts only, never which student, so its course on every seat and its
// course counters are what any run must produce. No dialogs: the fixed
// students are assumed to have halls (the caller checks that).
struct NaifSonuc
{
    struct Kayit
    {
        qint64 salonUid, blok, sira, dersUid;
        bool operator==(const Kayit&) const = default;
    };
    QList<Kayit> kayitlar;
    qint64 yanyana = 0, capraz = 0, arkaArkaya = 0;
    bool sabitBasarisiz = false;
    bool ogrenciKaldi = false;
};

NaifSonuc naifDagit(const DagitimKurulum& kurulum);
