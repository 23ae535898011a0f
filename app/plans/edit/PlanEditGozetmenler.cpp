// The plan editor's proctor page: the proctor list, its orders and the
// halls handed out. Kept apart from the rest of the controller, which alone
// takes as long to compile as a batch.
#include "plans/edit/PlanEditController.h"

#include "foundation/ui/Bildirim.h"
#include "foundation/util/SiralamaHelper.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "shell/parts/EkranYok.h"

#include <QRandomGenerator>

#include <algorithm>
#include <random>

// Rebuilds the whole list, dropping the rows it held. With true the rows come from the teachers'
// timetables at the plan's day and hour, with false from the duties stored in duzenlenenPlan. With
// false and no such plan the list starts empty, and the last loop then gives one teacherless row
// for each chosen hall.
void PlanEditController::gozetmenleriYukle(bool isDersPrograminaGore)
{
    gozetmenler.clear();
    if (isDersPrograminaGore) {
        const QStringList siniflar = getSinaviOlanSiniflar();
        const int gun = ZamanHelper::getGunNo(plan.tarih);
        for (const OgretmenEntity& o : std::as_const(ogretmenler)) {
            // The timetable counts days from 0, so day number 1 reads index 0. A teacher without a
            // lesson in that hour has no cell and gets no row.
            const auto hucre = o.getOgretmenProgram(gun - 1, plan.saat);
            if (!hucre)
                continue;
            const QString sinif = UniqEntity::kirpBuyuk(hucre->sinifSube);
            if (!siniflar.contains(sinif))
                continue;
            // A teacher whose class sits the exam starts as a reserve and gets a hall only when a
            // chosen hall bears the class's name.
            OgretmenData satir{o, std::nullopt};
            for (const SalonEntity& s : std::as_const(secilenSalonlar))
                if (s.ad() == sinif) {
                    satir.salon = s;
                    break;
                }
            gozetmenler.append(satir);
        }
        // A hall goes to the first teacher who claims it. If two teachers both have class 9A in
        // that hour, the first keeps hall 9A and the second stays on the list as a reserve.
        QSet<qint64> verilen;
        for (OgretmenData& d : gozetmenler) {
            if (!d.salon)
                continue;
            if (verilen.contains(d.salon->uid))
                d.salon.reset();
            else
                verilen.insert(d.salon->uid);
        }
    } else if (duzenlenenPlan) {
        // A stored duty holds only uids, so both records are looked up again. A duty whose teacher
        // is no longer in the list is skipped, while one whose hall is not found becomes a reserve
        // row.
        for (const OgretmenGorevEntity& g : std::as_const(duzenlenenPlan->gorevler)) {
            const OgretmenEntity* ogretmen = nullptr;
            for (const OgretmenEntity& o : std::as_const(ogretmenler))
                if (o.uid == g.ogretmenUid) {
                    ogretmen = &o;
                    break;
                }
            if (!ogretmen)
                continue;
            OgretmenData satir{*ogretmen, std::nullopt};
            for (const SalonEntity& s : std::as_const(salonlar))
                if (s.uid == g.salonUid) {
                    satir.salon = s;
                    break;
                }
            gozetmenler.append(satir);
        }
    }

    // Every chosen hall gets a row: a reserve moves in, else an empty row.
    for (const SalonEntity& s : std::as_const(secilenSalonlar)) {
        const bool tutuluyor = std::any_of(gozetmenler.cbegin(), gozetmenler.cend(),
                                           [&s](const OgretmenData& d) { return d.salon && d.salon->uid == s.uid; });
        if (tutuluyor)
            continue;
        auto yedek = std::find_if(gozetmenler.begin(), gozetmenler.end(), [](const OgretmenData& d) { return !d.salon; });
        // With halls A, B and C chosen and rows for A and one reserve, the reserve moves to B and
        // C gets a row without a teacher. The new row is built before the erase, which invalidates
        // the iterator it reads from.
        if (yedek != gozetmenler.end()) {
            OgretmenData satir{yedek->ogretmen, s};
            gozetmenler.erase(yedek);
            gozetmenler.append(satir);
        } else {
            gozetmenler.append(OgretmenData{std::nullopt, s});
        }
    }
    _gozetmenleriSirala();
    emit gozetmenlerSinyali();
}

// Reserves first, then by hall name: kept in the model so that every
// operation sees the order the page shows.
void PlanEditController::_gozetmenleriSirala()
{
    std::stable_sort(gozetmenler.begin(), gozetmenler.end(), [](const OgretmenData& a, const OgretmenData& b) {
        if (bool(a.salon) != bool(b.salon))
            return !a.salon;
        // Two reserves compare as equal, and the stable sort then keeps them in the order they
        // had. Returning true here would break the strict ordering that the sort requires.
        if (!a.salon)
            return false;
        return SiralamaHelper::compareTo(a.salon->ad(), b.salon->ad()) < 0;
    });
}

// Hall rows stay and lose their teacher. Reserve rows go altogether, since without a teacher
// nothing would be left in them.
void PlanEditController::gozetmenleriTemizle()
{
    QList<OgretmenData> kalan;
    for (const OgretmenData& d : std::as_const(gozetmenler))
        if (d.salon)
            kalan.append(OgretmenData{std::nullopt, d.salon});
    gozetmenler = kalan;
    _gozetmenleriSirala();
    emit gozetmenlerSinyali();
}

void PlanEditController::dersPrograminaGoreYerlestir()
{
    // The timetable lookup needs both values, and zero counts as not chosen. When both are missing
    // the warning names the date first, and page 0 opens because the fields are there.
    if (plan.tarih > 0 && plan.saat > 0) {
        gozetmenleriYukle(true);
        return;
    }
    const DilGenel& g = DilGenel::inst();
    Bildirim::uyari(g.itemSecmediniz(plan.tarih > 0 ? g.saat() : g.tarih()));
    sayfayaGit(0);
}

// The halls of the rows in their present order (reserves give none) handed
// out again after `sirala` arranged the rows or the halls.
void PlanEditController::_yerleriYenidenDagit(const std::function<void(QList<std::optional<SalonEntity>>&)>& sirala)
{
    // With only empty rows there is nobody to place, so the user is told and the list stays as it
    // is.
    if (std::none_of(gozetmenler.cbegin(), gozetmenler.cend(), [](const OgretmenData& d) { return bool(d.ogretmen); })) {
        Bildirim::uyari(DilGenel::inst().itemBulunmuyor(Dil::inst().gozetmen()));
        return;
    }
    QList<std::optional<SalonEntity>> yerler;
    // The halls are noted by position before sirala runs, so it may reorder the rows, the halls or
    // both. It must keep both lengths, because the loop below pairs them by index.
    for (const OgretmenData& d : std::as_const(gozetmenler))
        yerler.append(d.salon);
    sirala(yerler);
    for (int i = 0; i < gozetmenler.size(); ++i)
        gozetmenler[i].salon = yerler.at(i);
    _gozetmenleriSirala();
    emit gozetmenlerSinyali();
}

// The teachers with the fewest stored reserve duties take the reserve places,
// which stand first.
void PlanEditController::yedekGorevlereGoreYerlestir()
{
    // Only the rows are sorted here and the halls keep their positions. With places reserve, A, B
    // and teachers having 3, 1 and 2 reserve duties, the order becomes 1, 2, 3: the one with 1
    // becomes the reserve, the one with 2 gets A and the one with 3 gets B. A row without a
    // teacher counts as 0, and ties keep their present order.
    _yerleriYenidenDagit([this](QList<std::optional<SalonEntity>>&) {
        std::stable_sort(gozetmenler.begin(), gozetmenler.end(), [](const OgretmenData& a, const OgretmenData& b) {
            const int ya = a.ogretmen ? a.ogretmen->getYedekGorevSayisi() : 0;
            const int yb = b.ogretmen ? b.ogretmen->getYedekGorevSayisi() : 0;
            return ya < yb;
        });
    });
}

void PlanEditController::rastgeleYerlestir()
{
    // The halls are shuffled and the rows stay put. The empty places of reserves are shuffled too,
    // so a reserve may get a hall and a hall's teacher may become a reserve. With rasgeleTohum
    // set, the same number of rows gives the same shuffle on each run.
    _yerleriYenidenDagit([this](QList<std::optional<SalonEntity>>& yerler) {
        std::mt19937 uretec(rasgeleTohum ? *rasgeleTohum : QRandomGenerator::global()->generate());
        std::shuffle(yerler.begin(), yerler.end(), uretec);
    });
}

void PlanEditController::gozetmenEkle()
{
    if (!ogretmenSecici) {
        EkranYok::bildir();
        return;
    }
    // An empty optional means that no choice was made, and the list then stays untouched.
    ogretmenSecici([this](std::optional<QList<OgretmenEntity>> secilenler) {
        if (secilenler)
            gozetmenleriEkle(*secilenler);
    });
}

void PlanEditController::gozetmenleriEkle(const QList<OgretmenEntity>& secilenler)
{
    for (const OgretmenEntity& o : secilenler) {
        // A teacher new to the school's list is added there too, because the namesakes are counted
        // from ogretmenler and gozetmenleriYukle looks teachers up in it.
        if (std::none_of(ogretmenler.cbegin(), ogretmenler.cend(), [&o](const OgretmenEntity& x) { return x.uid == o.uid; }))
            ogretmenler.append(o);
        // A teacher already on the list keeps its one row.
        if (std::any_of(gozetmenler.cbegin(), gozetmenler.cend(),
                        [&o](const OgretmenData& d) { return d.ogretmen && d.ogretmen->uid == o.uid; }))
            continue;
        // Empty hall rows fill up before reserves are made. If two teachers are added while only
        // hall B lacks one, the first takes B and the second becomes a reserve.
        auto bos = std::find_if(gozetmenler.begin(), gozetmenler.end(), [](const OgretmenData& d) { return !d.ogretmen; });
        if (bos != gozetmenler.end())
            bos->ogretmen = o;
        else
            gozetmenler.append(OgretmenData{o, std::nullopt});
    }
    _gozetmenleriSirala();
    emit gozetmenlerSinyali();
}

// An index outside the list, or a move onto the same place, changes nothing.
void PlanEditController::gozetmenTasi(int eski, int yeni)
{
    const int n = int(gozetmenler.size());
    if (eski < 0 || eski >= n || yeni < 0 || yeni >= n || eski == yeni)
        return;
    QList<std::optional<SalonEntity>> yerler;
    for (const OgretmenData& d : std::as_const(gozetmenler))
        yerler.append(d.salon);
    // Only the teachers move, and the halls are written back by position. With X as reserve, Y in
    // A and Z in B, moving row 0 to 2 makes Y the reserve and puts Z in A and X in B.
    gozetmenler.move(eski, yeni);
    for (int i = 0; i < n; ++i)
        gozetmenler[i].salon = yerler.at(i);
    _gozetmenleriSirala();
    emit gozetmenlerSinyali();
}

void PlanEditController::gorevDegistir(int satir, int diger)
{
    const int n = int(gozetmenler.size());
    if (satir < 0 || satir >= n || diger < 0 || diger >= n || satir == diger)
        return;
    // Swapping with a reserve gives it the hall and makes the other teacher the reserve. The sort
    // that follows can move both rows, so the two indices no longer point at the same teachers
    // afterwards.
    std::swap(gozetmenler[satir].salon, gozetmenler[diger].salon);
    _gozetmenleriSirala();
    emit gozetmenlerSinyali();
}
