#pragma once

#include "reports/documents/TabloData.h"
#include "reports/lists/RaporKayitlari.h"

// One seated student of a hall's attendance list.
struct SalonYoklamaItem
{
    QString sinifAd;
    qint64 numara = 0;
    QString adSoyad;
    QString dersAd;
};

// One hall of the attendance lists: its students and its proctor.
class SalonYoklama
{
public:
    QList<SalonYoklamaItem> items;
    const PlanEntity* plan = nullptr;
    const SalonEntity* salon = nullptr;
    const OgretmenEntity* ogretmen = nullptr;   // the proctor, or none

    // Columns No., Class, Number, Name, Course and an empty Signature.
    TabloData getTabloData() const;

    // The halls with seated students in natural hall order; the proctor is
    // the teacher of the hall's first duty in the plan. Seats whose student,
    // course or hall is gone are left out.
    static QList<SalonYoklama> olustur(const PlanEntity& plan, const RaporKayitlari& kayitlar);
};
