/*
 * Flattens a plan's duties into rows of plain text and makes the signing table from them, numbered
 * after sorting.
 */
#include "reports/lists/OgretmenGorev.h"

#include "foundation/util/SayiExtension.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include <algorithm>

OgretmenGorev OgretmenGorev::olustur(const PlanEntity& plan, const RaporKayitlari& kayitlar)
{
    OgretmenGorev liste;
    liste.plan = &plan;
    for (const OgretmenGorevEntity& gorev : plan.gorevler) {
        const SalonEntity* salon = kayitlar.salon(gorev.salonUid);
        const OgretmenEntity* ogretmen = kayitlar.ogretmen(gorev.ogretmenUid);
        // The row is kept whatever the lookups answer: an unknown teacher gives an empty name, an
        // unknown hall id the reserve proctor's text.
        liste.items.append({ogretmen ? ogretmen->adSoyad : QString(),
                            salon ? salon->ad() : Dil::inst().yedekGozetmen()});
    }
    return liste;
}

TabloData OgretmenGorev::getTabloData() const
{
    QList<OgretmenGorevItem> sirali = items;
    // Empty names sort before all others, and several duties of one name keep the plan's order.
    std::stable_sort(sirali.begin(), sirali.end(), [](const OgretmenGorevItem& a, const OgretmenGorevItem& b) {
        return a.ogretmenAd < b.ogretmenAd;
    });
    TabloData tablo;
    tablo.hizalamalar = {HizalamaType::orta, HizalamaType::sol, HizalamaType::orta, HizalamaType::orta};
    tablo.satirlar << QStringList{DilGenel::inst().no(), DilGenel::inst().adSoyad(), Dil::inst().gorevYeri(),
                                  DilGenel::inst().imza()};
    qint64 no = 0;
    // The empty last cell keeps the signature column, so rows have four cells like the heading.
    for (const OgretmenGorevItem& item : sirali)
        tablo.satirlar << QStringList{SayiExtension::toStringDil(++no), item.ogretmenAd, item.gorevYeri, QString()};
    return tablo;
}
