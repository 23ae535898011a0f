#pragma once

#include "reports/documents/TabloData.h"
#include "reports/lists/RaporKayitlari.h"

struct IstatistikItem
{
    QString metin;
    qint64 adet = 0;
    // The text with Latin digits: grades sort by value in every numeral system.
    QString siralamaMetni;
};

// The statistics of a plan: students per course and empty seats per hall.
class Istatistik
{
public:
    QList<IstatistikItem> dersler;   // in the order first met in the seats
    QList<IstatistikItem> salonlar;
    const PlanEntity* plan = nullptr;

    // Courses in natural order: No., Course, count (plain digits).
    TabloData getDerslerTabloData() const;
    // Halls in natural order: No., Hall, empty seats (plain digits, "-" for none).
    TabloData getBosYerlerTabloData() const;

    static Istatistik olustur(const PlanEntity& plan, const RaporKayitlari& kayitlar);
};
