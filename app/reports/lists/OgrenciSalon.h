#pragma once

#include "reports/documents/TabloData.h"
#include "reports/lists/RaporKayitlari.h"

// One seated student of the students' exam halls list.
struct OgrenciSalonItem
{
    QString salonAd;
    qint64 numara = 0;
    QString adSoyad;
    QString dersAd;
    qint64 sutun = 0;   // the seat's block
    qint64 sira = 0;    // the seat's row
};

// One class of the students' exam halls list: its students with the course
// they sit and the hall they sit in.
class OgrenciSalon
{
public:
    QList<OgrenciSalonItem> items;
    const PlanEntity* plan = nullptr;
    QString sinifAd;   // "9A"

    // Columns No., Number, Name, Course, Hall and, with the flag, the seat label.
    TabloData getTabloData(bool isSiraNumarasi) const;

    // The classes of the plan's seated students, in natural class order.
    // Empty seats, and seats whose student, hall or course is gone, are left out.
    static QList<OgrenciSalon> olustur(const PlanEntity& plan, const RaporKayitlari& kayitlar);
};
