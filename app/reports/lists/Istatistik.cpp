/*
 * Counts a plan's seats in one pass and turns the counts into two tables. `olustur` groups by hall
 * and by course, keeping the order of first appearance, and stores a shown text and a sort text
 * for each item. The table methods sort a copy when called, so the stored lists keep their order.
 */
#include "reports/lists/Istatistik.h"

#include "foundation/util/DilBicimi.h"
#include "foundation/util/ListeExtension.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/SiralamaHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include <algorithm>

namespace {

QList<IstatistikItem> sirala(QList<IstatistikItem> liste)
{
    // Stable, so items with equal sort texts stay in the order they were first met.
    std::stable_sort(liste.begin(), liste.end(), [](const IstatistikItem& a, const IstatistikItem& b) {
        return SiralamaHelper::compareTo(a.siralamaMetni, b.siralamaMetni) < 0;
    });
    return liste;
}

} // namespace

Istatistik Istatistik::olustur(const PlanEntity& plan, const RaporKayitlari& kayitlar)
{
    // Counts by record, each list in the order its keys were first met.
    QList<const SalonEntity*> salonSirasi;
    // Keyed by record and not by name, so two halls of the same name are counted apart.
    QHash<const SalonEntity*, qint64> bosYer;
    QList<const DersEntity*> dersSirasi;
    QHash<const DersEntity*, qint64> ogrenciSayisi;
    for (const PlanDagilimEntity& koltuk : plan.dagilimlar) {
        // Seats whose hall is not found are left out of the hall counts but can still count for
        // their course below.
        if (const SalonEntity* salon = kayitlar.salon(koltuk.salonUid)) {
            if (!bosYer.contains(salon)) {
                salonSirasi.append(salon);
                // Entered with 0 at the first seat, so a full hall is listed too. Seats with
                // `ogrenciUid` 5, 0 and 0 in one hall give 2.
                bosYer.insert(salon, 0);
            }
            if (koltuk.ogrenciUid == 0)
                ++bosYer[salon];
        }
        if (const DersEntity* ders = kayitlar.ders(koltuk.dersUid)) {
            if (!ogrenciSayisi.contains(ders))
                dersSirasi.append(ders);
            // The hash creates a missing count as 0 before adding, so the first seat of a course
            // gives 1. This is why the order list is filled before this line.
            ++ogrenciSayisi[ders];
        }
    }
    Istatistik istatistik;
    // Only the address is kept: the plan must outlive the statistics and their copies.
    istatistik.plan = &plan;
    for (const SalonEntity* salon : salonSirasi)
        istatistik.salonlar.append({salon->ad(), bosYer.value(salon), salon->ad()});
    for (const DersEntity* ders : dersSirasi) {
        const QString metin = ListeExtension::toDizDil(
            {SayiExtension::toInciDil(ders->sinif, Dil::inst().adetinciSinif()), ders->ad});
        // Same text as above but with Latin digits, used only as the sort key and never shown in
        // the table.
        const QString latin = ListeExtension::toDizDil(
            {SayiExtension::toInciDil(ders->sinif, Dil::inst().adetinciSinif(), SayiSistemi::latin),
             ders->ad});
        istatistik.dersler.append({metin, ogrenciSayisi.value(ders), latin});
    }
    return istatistik;
}

TabloData Istatistik::getDerslerTabloData() const
{
    TabloData tablo;
    tablo.hizalamalar = {HizalamaType::orta, HizalamaType::sol, HizalamaType::orta};
    tablo.satirlar << QStringList{DilGenel::inst().no(), Dil::inst().ders(), Dil::inst().ogrenciSayisi()};
    // Raised before use, so rows are numbered from 1 in sorted order, below the heading row.
    qint64 no = 0;
    for (const IstatistikItem& item : sirala(dersler))
        tablo.satirlar << QStringList{SayiExtension::toStringDil(++no), item.metin, QString::number(item.adet)};
    return tablo;
}

TabloData Istatistik::getBosYerlerTabloData() const
{
    TabloData tablo;
    tablo.hizalamalar = {HizalamaType::orta, HizalamaType::orta, HizalamaType::orta};
    tablo.satirlar << QStringList{DilGenel::inst().no(), Dil::inst().salon(), Dil::inst().bosYerSayisi()};
    qint64 no = 0;
    for (const IstatistikItem& item : sirala(salonlar))
        tablo.satirlar << QStringList{SayiExtension::toStringDil(++no), item.metin,
                                      item.adet == 0 ? QStringLiteral("-") : QString::number(item.adet)};
    return tablo;
}
