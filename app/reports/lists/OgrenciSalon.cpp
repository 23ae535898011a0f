/*
 * Groups a plan's occupied seats by class and turns a group into a printable table. `olustur`
 * walks the seats in plan order, resolves their ids through the lookups of `kayitlar` and files
 * each student under the class key, so `indeksle` must have run before. `getTabloData` works later
 * on one finished group and sorts a copy of its rows. A group keeps only a pointer to the plan,
 * which therefore has to outlive it.
 */
#include "reports/lists/OgrenciSalon.h"

#include "foundation/util/SayiExtension.h"
#include "foundation/util/SiralamaHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/seating/OturmaPlaniPdf.h"

#include <algorithm>

QList<OgrenciSalon> OgrenciSalon::olustur(const PlanEntity& plan, const RaporKayitlari& kayitlar)
{
    QList<OgrenciSalon> gruplar;
    // Class key to index in `gruplar`. An index stays right when the list grows, where a pointer
    // to a group might not.
    QHash<QString, int> grupBul;
    for (const PlanDagilimEntity& koltuk : plan.dagilimlar) {
        if (koltuk.ogrenciUid <= 0)
            continue;
        const OgrenciEntity* o = kayitlar.ogrenci(koltuk.ogrenciUid);
        if (!o)
            continue;
        const QString sinifAd = QString::number(o->sinif) + o->sube;
        auto it = grupBul.constFind(sinifAd);
        if (it == grupBul.constEnd()) {
            OgrenciSalon grup;
            grup.plan = &plan;
            grup.sinifAd = sinifAd;
            gruplar.append(grup);
            it = grupBul.insert(sinifAd, int(gruplar.size()) - 1);
        }
        const SalonEntity* salon = kayitlar.salon(koltuk.salonUid);
        const DersEntity* ders = kayitlar.ders(koltuk.dersUid);
        // The group exists by now, so a class whose seats all fail here stays in the result
        // without items.
        if (!salon || !ders)
            continue;
        gruplar[*it].items.append({salon->ad(), o->numara, o->adSoyad, ders->ad, koltuk.blok, koltuk.sira});
    }
    // Sorting waits for the end of the loop because it moves groups away from the indices held in
    // `grupBul`.
    std::stable_sort(gruplar.begin(), gruplar.end(), [](const OgrenciSalon& a, const OgrenciSalon& b) {
        return SiralamaHelper::compareTo(a.sinifAd, b.sinifAd) < 0;
    });
    return gruplar;
}

TabloData OgrenciSalon::getTabloData(bool isSiraNumarasi) const
{
    QList<OgrenciSalonItem> sirali = items;
    // Students with equal numbers keep the plan's seat order.
    std::stable_sort(sirali.begin(), sirali.end(),
                     [](const OgrenciSalonItem& a, const OgrenciSalonItem& b) { return a.numara < b.numara; });
    TabloData tablo;
    tablo.hizalamalar = {HizalamaType::orta, HizalamaType::orta, HizalamaType::sol, HizalamaType::sol,
                         HizalamaType::orta};
    QStringList baslik = {DilGenel::inst().no(), DilGenel::inst().numara(), DilGenel::inst().adSoyad(),
                          Dil::inst().ders(), Dil::inst().salon()};
    // Alignment and heading grow together, and the rows below add their sixth cell under the same
    // flag, so the columns stay in step.
    if (isSiraNumarasi) {
        tablo.hizalamalar << HizalamaType::orta;
        baslik << DilGenel::inst().sira();
    }
    tablo.satirlar.reserve(sirali.size() + 1);
    tablo.satirlar << baslik;
    qint64 no = 0;
    for (const OgrenciSalonItem& item : sirali) {
        QStringList satir = {SayiExtension::toStringDil(++no), SayiExtension::toStringDil(item.numara), item.adSoyad,
                             item.dersAd, item.salonAd};
        if (isSiraNumarasi)
            satir << OturmaPlaniPdf::siraEtiketi(item.sutun, item.sira);
        tablo.satirlar << satir;
    }
    return tablo;
}
