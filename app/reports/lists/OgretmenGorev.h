#pragma once

#include "reports/documents/TabloData.h"
#include "reports/lists/RaporKayitlari.h"

// One duty of the teacher duty list.
struct OgretmenGorevItem
{
    QString ogretmenAd;
    QString gorevYeri;   // the hall's name, or the reserve proctor's text
};

// The duty list of a plan: every duty, also those whose hall or teacher is gone.
class OgretmenGorev
{
public:
    QList<OgretmenGorevItem> items;
    const PlanEntity* plan = nullptr;

    // Sorted by teacher name in plain character order; columns No., Name,
    // Duty place and an empty Signature.
    TabloData getTabloData() const;

    static OgretmenGorev olustur(const PlanEntity& plan, const RaporKayitlari& kayitlar);
};
