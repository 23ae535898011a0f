/*
 * Turns a plan's flat list of seat rows into one model per hall, then into a display grid and the
 * text lines beneath it. olustur resolves uids to pointers into the caller's lists and groups the
 * rows by hall. getOturmaDuzeni changes the model, because it appends fillers to items before
 * sorting the grid. The legend methods only read items and skip entries lacking a course or a
 * student, so their result is the same before and after the grid is built.
 */
#include "reports/seating/OturmaPlani.h"

#include "foundation/util/ListeExtension.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/SiralamaHelper.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>

namespace {
// Maps uid to the address of the element inside `liste`, so the list must stay alive and
// unmodified while the map or its pointers are in use. With duplicate uids the last record wins;
// looking up an unknown uid gives a null pointer.
template <class T>
QHash<qint64, const T*> sozluk(const QList<T>& liste)
{
    QHash<qint64, const T*> harita;
    harita.reserve(liste.size());
    for (const T& kayit : liste)
        harita.insert(kayit.uid, &kayit);
    return harita;
}

QString sinifAdi(const OgrenciEntity& o)
{
    return QString::number(o.sinif) + o.sube;
}
} // namespace

QList<OturmaPlani> OturmaPlani::olustur(const PlanEntity& plan, bool isOgretmenBakisi,
                                        const QList<SalonEntity>& salonlar, const QList<OgrenciEntity>& ogrenciler,
                                        const QList<DersEntity>& dersler, const QList<OgretmenEntity>& ogretmenler)
{
    const auto salonHarita = sozluk(salonlar);
    const auto ogrenciHarita = sozluk(ogrenciler);
    const auto dersHarita = sozluk(dersler);
    const auto ogretmenHarita = sozluk(ogretmenler);

    QList<OturmaPlani> planlar;
    // Holds positions in planlar rather than pointers, since appending a hall may move the
    // elements.
    QHash<qint64, qsizetype> salonSirasi;
    for (const PlanDagilimEntity& koltuk : plan.dagilimlar) {
        auto it = salonSirasi.constFind(koltuk.salonUid);
        if (it == salonSirasi.constEnd()) {
            const SalonEntity* salon = salonHarita.value(koltuk.salonUid);
            if (!salon)
                continue;
            OturmaPlani yeni;
            yeni.plan = &plan;
            yeni.salon = salon;
            yeni.isOgretmenBakisi = isOgretmenBakisi;
            // The first duty for the hall decides the proctor; it stays null when that teacher is
            // not in the given list.
            for (const OgretmenGorevEntity& gorev : plan.gorevler) {
                if (gorev.salonUid == salon->uid) {
                    yeni.ogretmen = ogretmenHarita.value(gorev.ogretmenUid);
                    break;
                }
            }
            planlar.append(yeni);
            it = salonSirasi.insert(koltuk.salonUid, planlar.size() - 1);
        }
        OturmaPlani& salonPlani = planlar[*it];
        OturmaPlaniItem item;
        item.ogrenci = ogrenciHarita.value(koltuk.ogrenciUid);
        item.sira = koltuk.sira;
        item.sutun = koltuk.blok;
        item.ders = dersHarita.value(koltuk.dersUid);
        // Row and block both -1 mark the teacher's desk. It is kept apart from items so that it
        // takes no grid position.
        if (koltuk.sira == -1 && koltuk.blok == -1)
            salonPlani.ogretmenMasasi = item;
        else
            salonPlani.items.append(item);
    }
    // Sorting must wait until all rows are assigned, as it invalidates the positions in
    // salonSirasi.
    ListeExtension::sirala(planlar, [](const OturmaPlani& a, const OturmaPlani& b) {
        return SiralamaHelper::compareTo(a.salon->ad(), b.salon->ad());
    });
    return planlar;
}

QList<QList<OturmaPlaniItem>> OturmaPlani::getOturmaDuzeni()
{
    qint64 enSira = 0;
    qint64 enSutun = 0;
    QSet<QPair<qint64, qint64>> dolu;
    for (const OturmaPlaniItem& item : items) {
        enSira = std::max(enSira, item.sira);
        enSutun = std::max(enSutun, item.sutun);
        dolu.insert({item.sira, item.sutun});
    }
    // Fills the rectangle from (0,0) to the largest row and column. Seats at (0,0) and (1,2) span
    // 2 x 3 positions, so four fillers are added.
    for (qint64 r = 0; r <= enSira; ++r)
        for (qint64 c = 0; c <= enSutun; ++c)
            if (!dolu.contains({r, c})) {
                OturmaPlaniItem dolgu;
                dolgu.sira = r;
                dolgu.sutun = c;
                dolgu.isDolgu = true;
                items.append(dolgu);
            }

    QMap<qint64, QList<OturmaPlaniItem>> satirlar;
    for (const OturmaPlaniItem& item : items) {
        // Entries with a negative position get no place in the grid but remain in items, so the
        // course lines still count them.
        if (item.sira == -2 || item.sutun == -2 || item.sira < 0 || item.sutun < 0)
            continue;
        satirlar[item.sira].append(item);
    }
    // The teacher's view reverses both rows and columns, which turns the hall by 180 degrees: seat
    // (0,0) comes last in the last row.
    const bool artan = !isOgretmenBakisi;
    QList<QList<OturmaPlaniItem>> duzen = satirlar.values();
    ListeExtension::sirala(duzen, [](const QList<OturmaPlaniItem>& a, const QList<OturmaPlaniItem>& b) {
        return a.first().sira < b.first().sira ? -1 : (a.first().sira > b.first().sira ? 1 : 0);
    }, artan);
    for (auto& satir : duzen)
        ListeExtension::sirala(satir, [](const OturmaPlaniItem& a, const OturmaPlaniItem& b) {
            return a.sutun < b.sutun ? -1 : (a.sutun > b.sutun ? 1 : 0);
        }, artan);
    return duzen;
}

QStringList OturmaPlani::getAltBilgi() const
{
    QStringList satirlar = getDersSatirlari();
    const QString uyari = getUyariSatiri();
    if (!uyari.isEmpty())
        satirlar << uyari;
    return satirlar;
}

QString OturmaPlani::getUyariSatiri() const
{
    QStringList notlar;
    for (const OturmaPlaniItem& item : items)
        if (item.ders && item.ogrenci && item.ogrenci->isUyariNotuEkle())
            notlar << sinifAdi(*item.ogrenci) + QLatin1Char(' ') + QString::number(item.ogrenci->numara)
                          + QLatin1Char(' ') + item.ogrenci->adSoyad;
    if (notlar.isEmpty())
        return QString();
    return StringExtension::buyukHarf(DilGenel::inst().uyari()) + QStringLiteral(" : ") + notlar.join(QStringLiteral(" , "));
}

QStringList OturmaPlani::getDersSatirlari() const
{
    struct Grup
    {
        const DersEntity* ders;
        QList<const OgrenciEntity*> ogrenciler;
    };
    QList<Grup> gruplar;
    // Course uid to position in gruplar; valid only until the groups are sorted below.
    QHash<qint64, qsizetype> grupSirasi;
    auto ekle = [&](const DersEntity* ders, const OgrenciEntity* ogrenci) {
        auto it = grupSirasi.constFind(ders->uid);
        if (it == grupSirasi.constEnd()) {
            gruplar.append(Grup{ders, {}});
            it = grupSirasi.insert(ders->uid, gruplar.size() - 1);
        }
        gruplar[*it].ogrenciler.append(ogrenci);
    };
    for (const OturmaPlaniItem& item : items) {
        if (!item.ders || !item.ogrenci)
            continue;
        ekle(item.ders, item.ogrenci);
    }
    // The student at the teacher's desk is not in items and has to be added to the course counts
    // separately.
    if (ogretmenMasasi && ogretmenMasasi->ders && ogretmenMasasi->ogrenci)
        ekle(ogretmenMasasi->ders, ogretmenMasasi->ogrenci);

    // Orders by grade, then by plain string comparison of the course name; equal courses keep the
    // order in which they were first met.
    std::stable_sort(gruplar.begin(), gruplar.end(), [](const Grup& a, const Grup& b) {
        if (a.ders->sinif != b.ders->sinif)
            return a.ders->sinif < b.ders->sinif;
        return a.ders->ad < b.ders->ad;
    });

    QStringList satirlar;
    for (const Grup& grup : gruplar) {
        QMap<QString, int> siniflar;
        for (const OgrenciEntity* o : grup.ogrenciler)
            ++siniflar[sinifAdi(*o)];
        QStringList adlar = siniflar.keys();
        // The map's keys come in plain string order, which puts "10A" before "9A", so they are
        // sorted again with the comparison used for hall names.
        ListeExtension::sirala(adlar, [](const QString& a, const QString& b) { return SiralamaHelper::compareTo(a, b); });
        QStringList sayilar;
        for (const QString& ad : adlar)
            sayilar << ad + QLatin1Char(':') + QString::number(siniflar.value(ad));
        // Two students of 9A and one of 10B end the line with " : 3    (9A:2  10B:1)".
        satirlar << SayiExtension::toInciDil(grup.ders->sinif, Dil::inst().adetinciSinif()) + QLatin1Char(' ')
                        + grup.ders->ad + QStringLiteral(" : ") + QString::number(grup.ogrenciler.size()) + QStringLiteral("    (")
                        + sayilar.join(QStringLiteral("  ")) + QLatin1Char(')');
    }
    return satirlar;
}
