/*
 * Filters and orders tutorials and topics for display, working on the lists it is given and
 * touching no data base. Version texts are split into number parts by SurumHelper, so they compare
 * as numbers and not as letters. The sorts are stable: rows with equal keys keep the order in
 * which the caller passed them.
 */
#include "help/sistem/OgreticiListeleme.h"

#include "foundation/util/StringExtension.h"
#include "foundation/util/SurumHelper.h"

#include <algorithm>

namespace OgreticiListeleme {

bool isGorunur(const OgreticiEntity& ogretici, const QString& uygulamaSurumu)
{
    return !SurumHelper::isDahaYeniGerekir(uygulamaSurumu, ogretici.surum);
}

// Takes its own copy of the list, so sorting leaves the caller's order alone. Sorting comes before
// the filter, which lets both result lists take over the title order from one pass.
OgreticiListesi ogreticiler(QList<OgreticiEntity> hepsi, const QString& arama, const QString& uygulamaSurumu)
{
    std::stable_sort(hepsi.begin(), hepsi.end(),
                     [](const OgreticiEntity& a, const OgreticiEntity& b) { return a.baslik < b.baslik; });
    const QList<qint64> uygulama = SurumHelper::parcalar(uygulamaSurumu);
    OgreticiListesi sonuc;
    QList<OgreticiEntity> tur1;
    for (const OgreticiEntity& o : hepsi) {
        const QList<qint64> gereken = SurumHelper::parcalar(o.surum);
        // If either version has no parts, there is nothing to compare and the tutorial stays. With
        // app 2.9 and a tutorial for 2.10 the parts 9 and 10 decide, so it is left out, although
        // as text "2.9" is the greater.
        if (!uygulama.isEmpty() && !gereken.isEmpty() && SurumHelper::karsilastir(uygulama, gereken) < 0)
            continue;
        // A search of spaces only still filters: it is not empty.
        if (!arama.isEmpty() && !o.isEslesiyor(arama))
            continue;
        sonuc.tumu.append(o);
        if (o.tur == 3 || o.tur == 4)
            sonuc.populer.append(o);
        else if (o.tur == 1)
            tur1.append(o);
    }
    // Kind 1 waits in its own list so that it follows kinds 3 and 4. Titles A (kind 1), B (3), C
    // (4), D (2) give tumu A, B, C, D and populer B, C, A.
    sonuc.populer.append(tur1);
    return sonuc;
}

QList<OgreticiGrupEntity> gruplar(QList<OgreticiGrupEntity> hepsi, const QString& arama, GrupSirasi sira)
{
    if (sira == GrupSirasi::sira)
        std::stable_sort(hepsi.begin(), hepsi.end(),
                         [](const OgreticiGrupEntity& a, const OgreticiGrupEntity& b) { return a.sira < b.sira; });
    else
        std::stable_sort(hepsi.begin(), hepsi.end(),
                         [](const OgreticiGrupEntity& a, const OgreticiGrupEntity& b) { return a.ad < b.ad; });
    if (arama.isEmpty())
        return hepsi;
    // Folded as names are, so a search finds the same in every language.
    const QString aranan = StringExtension::adKatla(arama);
    QList<OgreticiGrupEntity> sonuc;
    for (const OgreticiGrupEntity& g : hepsi) {
        if (StringExtension::adKatla(g.ad).contains(aranan))
            sonuc.append(g);
    }
    return sonuc;
}

QList<SurumOgreticiData> surumGruplari(const QList<OgreticiEntity>& hepsi, const QString& uygulamaSurumu)
{
    QList<SurumOgreticiData> sonuc;
    for (const OgreticiEntity& o : hepsi) {
        if (!isGorunur(o, uygulamaSurumu))
            continue;
        // Groups are matched by the exact stored text, so "2.1" and "2.1.0" form two groups.
        auto grup = std::find_if(sonuc.begin(), sonuc.end(), [&o](const SurumOgreticiData& s) { return s.surum == o.surum; });
        if (grup == sonuc.end()) {
            sonuc.append({o.surum, SurumHelper::parcalar(o.surum), {}});
            // The append may move the list's storage, so the iterator is taken again instead of
            // reusing the old one.
            grup = sonuc.end() - 1;
        }
        grup->ogreticiler.append(o);
    }
    // Newest first; a group without digits has no parts and so comes last.
    std::stable_sort(sonuc.begin(), sonuc.end(), [](const SurumOgreticiData& a, const SurumOgreticiData& b) {
        // The strict test makes equal versions count as neither before nor after each other, as
        // the sort requires; they stay in the order they were first met.
        return SurumHelper::karsilastir(a.surumParcalari, b.surumParcalari) > 0;
    });
    for (SurumOgreticiData& s : sonuc)
        std::stable_sort(s.ogreticiler.begin(), s.ogreticiler.end(),
                         [](const OgreticiEntity& a, const OgreticiEntity& b) { return a.baslik > b.baslik; });
    return sonuc;
}

} // namespace OgreticiListeleme
