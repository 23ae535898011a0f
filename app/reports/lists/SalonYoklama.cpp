/*
 * Groups a plan's occupied seats by hall, finds each hall's proctor and makes the attendance table
 * of one hall. `olustur` creates a group at the first seat of a known hall and appends the
 * following seats to it; `getTabloData` then sorts a copy of the rows by student number. The
 * groups point to the plan, the hall and the teacher without owning them, so the plan and the
 * record lists must outlive them.
 */
#include "reports/lists/SalonYoklama.h"

#include "foundation/util/SayiExtension.h"
#include "foundation/util/SiralamaHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include <algorithm>

QList<SalonYoklama> SalonYoklama::olustur(const PlanEntity& plan, const RaporKayitlari& kayitlar)
{
    QList<SalonYoklama> gruplar;
    // Hall id to index in `gruplar`, which holds until the list is sorted after the loop.
    QHash<qint64, int> grupBul;
    for (const PlanDagilimEntity& koltuk : plan.dagilimlar) {
        if (koltuk.ogrenciUid < 1)
            continue;
        auto it = grupBul.constFind(koltuk.salonUid);
        if (it == grupBul.constEnd()) {
            const SalonEntity* salon = kayitlar.salon(koltuk.salonUid);
            // No entry is stored for an unknown hall, so each further seat of it comes here again
            // and is skipped as well.
            if (!salon)
                continue;
            SalonYoklama grup;
            grup.plan = &plan;
            grup.salon = salon;
            // Done once per hall, when its group is made. The loop stops at the first duty of the
            // hall even if its teacher is unknown; the proctor is then null.
            for (const OgretmenGorevEntity& gorev : plan.gorevler) {
                if (gorev.salonUid == koltuk.salonUid) {
                    grup.ogretmen = kayitlar.ogretmen(gorev.ogretmenUid);
                    break;
                }
            }
            gruplar.append(grup);
            it = grupBul.insert(koltuk.salonUid, int(gruplar.size()) - 1);
        }
        const OgrenciEntity* o = kayitlar.ogrenci(koltuk.ogrenciUid);
        const DersEntity* ders = kayitlar.ders(koltuk.dersUid);
        // Only the row is dropped; the group stays, possibly without items, and `icerik` of the
        // PDF passes over it.
        if (!o || !ders)
            continue;
        gruplar[*it].items.append({QString::number(o->sinif) + o->sube, o->numara, o->adSoyad, ders->ad});
    }
    // `salon` is set in every group appended above, so the comparison may dereference it.
    std::stable_sort(gruplar.begin(), gruplar.end(), [](const SalonYoklama& a, const SalonYoklama& b) {
        return SiralamaHelper::compareTo(a.salon->ad(), b.salon->ad()) < 0;
    });
    return gruplar;
}

TabloData SalonYoklama::getTabloData() const
{
    QList<SalonYoklamaItem> sirali = items;
    std::stable_sort(sirali.begin(), sirali.end(),
                     [](const SalonYoklamaItem& a, const SalonYoklamaItem& b) { return a.numara < b.numara; });
    TabloData tablo;
    tablo.hizalamalar = {HizalamaType::orta, HizalamaType::orta, HizalamaType::orta,
                         HizalamaType::sol,  HizalamaType::sol,  HizalamaType::orta};
    tablo.satirlar.reserve(sirali.size() + 1);
    tablo.satirlar << QStringList{DilGenel::inst().no(),      Dil::inst().sinif(), DilGenel::inst().numara(),
                                  DilGenel::inst().adSoyad(), Dil::inst().ders(),  DilGenel::inst().imza()};
    qint64 no = 0;
    for (const SalonYoklamaItem& item : sirali)
        tablo.satirlar << QStringList{SayiExtension::toStringDil(++no), item.sinifAd,
                                      SayiExtension::toStringDil(item.numara), item.adSoyad, item.dersAd, QString()};
    return tablo;
}
