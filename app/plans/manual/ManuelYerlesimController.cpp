/*
 * Lets the user seat a plan's students by hand: it loads the plan's seat rows with the halls,
 * lessons and students, and each move changes a row in plan->dagilimlar and in the database, then
 * emits yenidenCiz. A row's place is its hall, blok and sira; -1/-1 is the teacher's desk and
 * -2/-2 means waiting. A row with ogrenciUid 0 is an empty seat. Moves keep such a row on every
 * real desk a student leaves, and onGuncelle writes all rows together.
 */
#include "plans/manual/ManuelYerlesimController.h"

#include "cloud/esitleme/EsitlemeOlayType.h"
#include "foundation/db/Veritabani.h"
#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/HataMetni.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/SiralamaHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "shell/parts/ListeDialog.h"
#include "shell/parts/Tema.h"

#include <QSet>

#include <algorithm>

namespace {

const QString yer = QStringLiteral("ManuelYerlesimController->");

bool ogretmenMasasi(const PlanDagilimEntity& d)
{
    // Both values must be -1; a waiting row has -2 in both and so does not match.
    return d.sira == -1 && d.blok == -1;
}

} // namespace

ManuelYerlesimController::ManuelYerlesimController(QObject* parent) : Controller(parent), baslik(Dil::inst().plan()) {}

const QList<QColor>& ManuelYerlesimController::palet()
{
    // amber, blue, green, red, pink, purple, indigo, cyan, teal, lime, yellow, orange
    static const QList<QColor> renkler{QColor(0xFFC107), QColor(0x2196F3), QColor(0x4CAF50), QColor(0xF44336),
                                       QColor(0xE91E63), QColor(0x9C27B0), QColor(0x3F51B5), QColor(0x00BCD4),
                                       QColor(0x009688), QColor(0xCDDC39), QColor(0xFFEB3B), QColor(0xFF9800)};
    return renkler;
}

void ManuelYerlesimController::yuklendi()
{
    if (arguman.canConvert<ManuelYerlesimControllerArgument>()) {
        const auto a = arguman.value<ManuelYerlesimControllerArgument>();
        if (a.plan)
            plan = a.plan;
    }
    Veritabani& vt = Veritabani::inst();
    // The reads share one try, so a failure skips those after it. Sorting and indexing below still
    // run on whatever was loaded.
    try {
        plan->dagilimlar = vt.planDagilim().listeleFromPlan(plan->uid);
        salonlar = vt.salon().listeleHizli();
        dersler = vt.ders().listele(false);
        ogrenciler = vt.ogrenci().listele(false);
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), yer + QStringLiteral("yuklendi"));
    }
    std::stable_sort(salonlar.begin(), salonlar.end(),
                     [](const SalonEntity& a, const SalonEntity& b) { return SiralamaHelper::compareTo(a.ad(), b.ad()) < 0; });
    // The indexes map a uid to a position in the list, so ogrenciler and dersler must not be
    // reordered or shortened without building them again.
    _ogrenciIndeks.clear();
    for (qsizetype i = 0; i < ogrenciler.size(); ++i)
        _ogrenciIndeks.insert(ogrenciler.at(i).uid, i);
    _dersIndeks.clear();
    for (qsizetype i = 0; i < dersler.size(); ++i)
        _dersIndeks.insert(dersler.at(i).uid, i);
    if (!salonlar.isEmpty())
        mevcutSalon = salonlar.first();
    emit yenidenCiz();
}

void ManuelYerlesimController::kapatildi()
{
    // Raised only if onGuncelle saved successfully at least once.
    if (isKaydedildi)
        EsitlemeOlayIsleyici::olay(EsitlemeOlayType::ekranKapatildi);
}

void ManuelYerlesimController::setMevcutSalon(qint64 salonUid)
{
    for (const SalonEntity& s : std::as_const(salonlar))
        if (s.uid == salonUid) {
            // A copy of the hall, not a reference into salonlar. An unknown uid leaves the current
            // hall as it was and draws nothing.
            mevcutSalon = s;
            emit yenidenCiz();
            return;
        }
}

const OgrenciEntity* ManuelYerlesimController::ogrenciBul(qint64 uid) const
{
    const auto it = _ogrenciIndeks.constFind(uid);
    // The pointer leads into ogrenciler and holds only while that list is unchanged; null means
    // the uid is unknown.
    return it == _ogrenciIndeks.cend() ? nullptr : &ogrenciler.at(*it);
}

const DersEntity* ManuelYerlesimController::dersBul(qint64 uid) const
{
    const auto it = _dersIndeks.constFind(uid);
    return it == _dersIndeks.cend() ? nullptr : &dersler.at(*it);
}

std::optional<QColor> ManuelYerlesimController::getRenk(std::optional<qint64> dersUid)
{
    if (!dersUid || *dersUid == 0)
        return std::nullopt;
    auto it = dersRenkleri.find(*dersUid);
    // Colours are handed out in the order lessons first ask for one and then kept in dersRenkleri.
    // The palette has 12, so the thirteenth lesson finds size 12, 12 % 12 is 0, and it shares the
    // first colour.
    if (it == dersRenkleri.end())
        it = dersRenkleri.insert(*dersUid, palet().at(dersRenkleri.size() % palet().size()));
    return *it;
}

// Whether the row stands on a desk that exists in its hall's layout.
bool ManuelYerlesimController::_yerindeMi(const PlanDagilimEntity& d) const
{
    // Filters out the teacher's desk and waiting rows, whose values are negative.
    if (d.sira < 0 || d.blok < 0)
        return false;
    for (const SalonEntity& s : salonlar) {
        if (s.uid != d.salonUid)
            continue;
        // Desks count from 0: a block with siraSayisi 5 has sira 0 to 4, so a row with sira 5 is
        // out of place. A row whose hall is not in salonlar falls through to false.
        return std::any_of(s.bloklar.cbegin(), s.bloklar.cend(),
                           [&d](const SalonBlokEntity& b) { return b.blokNo == d.blok && d.sira < b.siraSayisi; });
    }
    return false;
}

const PlanDagilimEntity* ManuelYerlesimController::masaDagilimi(qint64 blokNo, qint64 sira) const
{
    // Empty seat rows are passed over, so null means that no student sits there, whether or not
    // the desk has a row. The pointer leads into the plan's list and must not be kept across a
    // change to it.
    for (const PlanDagilimEntity& d : std::as_const(plan->dagilimlar))
        if (d.salonUid == mevcutSalon.uid && d.blok == blokNo && d.sira == sira && d.ogrenciUid != 0)
            return &d;
    return nullptr;
}

// Waiting: made to wait, or standing on a desk the hall no longer has. The
// teacher's desk is neither.
QList<PlanDagilimEntity> ManuelYerlesimController::getBekleyenPlanDagilimEntityListe() const
{
    QList<PlanDagilimEntity> liste;
    for (const PlanDagilimEntity& d : std::as_const(plan->dagilimlar))
        if (!ogretmenMasasi(d) && !_yerindeMi(d))
            liste.append(d);
    return liste;
}

QList<OgrenciEntity> ManuelYerlesimController::getBekleyenOgrenciEntityListe() const
{
    QList<OgrenciEntity> liste;
    // Rows whose student is not in ogrenciler are left out, so this list can be shorter than the
    // list of rows.
    for (const PlanDagilimEntity& d : getBekleyenPlanDagilimEntityListe())
        if (const OgrenciEntity* o = ogrenciBul(d.ogrenciUid))
            liste.append(*o);
    return liste;
}

PlanDagilimEntity* ManuelYerlesimController::_dagilim(qint64 uid)
{
    // Returns a pointer for editing in place; adding or removing rows can make it invalid.
    for (PlanDagilimEntity& d : plan->dagilimlar)
        if (d.uid == uid)
            return &d;
    return nullptr;
}

// A single write; its failure is only logged: the rows in memory are drawn
// either way and the next save writes them again.
void ManuelYerlesimController::_guncelle(PlanDagilimEntity& d)
{
    try {
        Veritabani::inst().planDagilim().guncelle(d);
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), yer + QStringLiteral("_guncelle"));
    }
}

// A desk a student leaves keeps an empty seat row, so that both seating
// plans print it as a free desk and the statistics, which count empty seat
// rows, agree with them.
void ManuelYerlesimController::_bosMasaBirak(const PlanDagilimEntity& eskiYer)
{
    // A student coming from the teacher's desk, from waiting or from a desk no longer in the
    // layout leaves no real desk behind.
    if (!_yerindeMi(eskiYer))
        return;
    // Any row on the desk, empty or taken, stops the insert, so no second row is made. Callers
    // must therefore move or remove the student's own row first, or it would be found here and the
    // desk would get no empty row.
    for (const PlanDagilimEntity& x : std::as_const(plan->dagilimlar))
        if (x.salonUid == eskiYer.salonUid && x.blok == eskiYer.blok && x.sira == eskiYer.sira)
            return;
    PlanDagilimEntity bos;
    bos.planUid = plan->uid;
    bos.salonUid = eskiYer.salonUid;
    bos.blok = eskiYer.blok;
    bos.sira = eskiYer.sira;
    bool eklendi = false;
    try {
        eklendi = Veritabani::inst().planDagilim().ekle(bos);
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), yer + QStringLiteral("_bosMasaBirak"));
    }
    // Added in memory only once the database has taken it, so a failed insert leaves no row that
    // exists only here.
    if (eklendi)
        plan->dagilimlar.append(bos);
}

// Moves the student's existing row to the given desk of the current hall; a student with no row in
// the plan is ignored. The student's row is written first, then the empty seat rows are put right.
void ManuelYerlesimController::onOgrenciyiYerlestir(const OgrenciEntity& ogrenci, qint64 blokNo, qint64 sira)
{
    PlanDagilimEntity* d = nullptr;
    for (PlanDagilimEntity& x : plan->dagilimlar)
        if (x.ogrenciUid == ogrenci.uid) {
            d = &x;
            break;
        }
    if (!d)
        return;
    // A copy, because d points at the row that is overwritten next and the old place is needed to
    // the end.
    const PlanDagilimEntity eskiYer = *d;
    const bool masaDegisti = eskiYer.salonUid != mevcutSalon.uid || eskiYer.blok != blokNo || eskiYer.sira != sira;
    d->salonUid = mevcutSalon.uid;
    d->blok = blokNo;
    d->sira = sira;
    _guncelle(*d);
    // Dropped on the same desk: the row is written, but no desk was freed or filled, so the empty
    // rows stay as they are.
    if (!masaDegisti) {
        emit yenidenCiz();
        return;
    }
    // The empty seat row of the new desk moves to the desk the student left;
    // a student who was waiting left no desk, so the row goes.
    QList<PlanDagilimEntity> bosSatirlar;
    // Copied out before anything is removed, since the loop below shortens plan->dagilimlar.
    for (const PlanDagilimEntity& x : std::as_const(plan->dagilimlar))
        if (x.ogrenciUid == 0 && x.salonUid == mevcutSalon.uid && x.blok == blokNo && x.sira == sira)
            bosSatirlar.append(x);
    const bool eskiMasaVar = _yerindeMi(eskiYer);
    for (qsizetype i = 0; i < bosSatirlar.size(); ++i) {
        const qint64 uid = bosSatirlar.at(i).uid;
        // Only the first empty row can move to the old desk; further ones are duplicates and are
        // deleted. Moving from blok 1, sira 3 to blok 2, sira 0 turns the empty row of 2/0 into
        // the empty row of 1/3.
        if (i == 0 && eskiMasaVar) {
            // The row is surely still in the list, as nothing has been removed on the first pass.
            PlanDagilimEntity* bos = _dagilim(uid);
            bos->salonUid = eskiYer.salonUid;
            bos->blok = eskiYer.blok;
            bos->sira = eskiYer.sira;
            _guncelle(*bos);
            continue;
        }
        bool silindi = false;
        try {
            silindi = Veritabani::inst().planDagilim().sil(bosSatirlar.at(i));
        } catch (const std::exception& e) {
            LogHelper::inst().ekle(QString::fromUtf8(e.what()), yer + QStringLiteral("onOgrenciyiYerlestir"));
        }
        if (silindi)
            plan->dagilimlar.removeIf([uid](const PlanDagilimEntity& x) { return x.uid == uid; });
    }
    // The new desk had no empty row to pass on, so the old desk needs a row of its own.
    if (bosSatirlar.isEmpty())
        _bosMasaBirak(eskiYer);
    emit yenidenCiz();
}

void ManuelYerlesimController::onPlanDagilimiBeklemeyeAl(qint64 dagilimUid)
{
    PlanDagilimEntity* d = _dagilim(dagilimUid);
    if (!d)
        return;
    const PlanDagilimEntity eskiYer = *d;
    // Only sira and blok change; the hall stays on the row. With both at -2 it counts as waiting,
    // and it no longer occupies the old desk when _bosMasaBirak checks it.
    d->sira = -2;
    d->blok = -2;
    _guncelle(*d);
    if (eskiYer.ogrenciUid != 0)
        _bosMasaBirak(eskiYer);
    emit yenidenCiz();
}

bool ManuelYerlesimController::onOgrenciyiPlandanKaldir(const OgrenciEntity& ogrenci)
{
    const auto bulunan = std::find_if(plan->dagilimlar.cbegin(), plan->dagilimlar.cend(),
                                      [&ogrenci](const PlanDagilimEntity& d) { return d.ogrenciUid == ogrenci.uid; });
    if (bulunan == plan->dagilimlar.cend()) {
        Bildirim::uyari(DilGenel::inst().itemBulunamadi(DilGenel::inst().yerlesim()));
        return false;
    }
    // A copy, because removing the row from the list below invalidates the iterator, and the row's
    // place is still needed for the empty seat.
    const PlanDagilimEntity satir = *bulunan;
    bool silindi = false;
    QString hata;
    try {
        silindi = Veritabani::inst().planDagilim().sil(satir);
    } catch (const std::exception& e) {
        hata = HataMetni::logla(e, yer + QStringLiteral("onOgrenciyiPlandanKaldir"), true);
    }
    if (silindi) {
        plan->dagilimlar.removeIf([&satir](const PlanDagilimEntity& d) { return d.uid == satir.uid; });
        // Called after the removal, otherwise the student's own row would still count as occupying
        // the desk.
        _bosMasaBirak(satir);
    } else if (hata.isEmpty()) {
        Bildirim::uyari(DilGenel::inst().islemGerceklestirilemedi());
    } else {
        Bildirim::hata(hata);
    }
    emit yenidenCiz();
    return silindi;
}

void ManuelYerlesimController::onOgrenciEkle()
{
    const Dil& d = Dil::inst();
    const DilGenel& g = DilGenel::inst();
    MenuElemanListe dersSecenekleri;
    for (const DersEntity& ders : std::as_const(dersler)) {
        const QString yan = SayiExtension::toInciDil(ders.sinif, d.adetinciSinif());
        dersSecenekleri.append(MenuEleman::yap(ders.uid, ders.ad, yan));
    }
    const MenuElemanPtr secilenDers = ListeDialog::radioDialog(g.itemSec(d.ders()), dersSecenekleri);
    if (!secilenDers)
        return;
    const qint64 dersUid = secilenDers->deger.toLongLong();

    // Everyone with a row in this plan, for whatever lesson, so a student cannot be added to it
    // twice.
    QSet<qint64> yerlesenler;
    for (const PlanDagilimEntity& x : std::as_const(plan->dagilimlar))
        yerlesenler.insert(x.ogrenciUid);
    QList<OgrenciEntity> adaylar;
    try {
        for (const DersOgrenciEntity& bag : Veritabani::inst().dersOgrenci().listeleFromDersUid(dersUid)) {
            const OgrenciEntity* o = ogrenciBul(bag.ogrenciUid);
            if (o && !yerlesenler.contains(o->uid)) {
                adaylar.append(*o);
                // Also marks the candidate, so a student linked to the lesson twice is offered
                // once.
                yerlesenler.insert(o->uid);
            }
        }
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), yer + QStringLiteral("onOgrenciEkle"));
    }
    std::stable_sort(adaylar.begin(), adaylar.end(), [](const OgrenciEntity& a, const OgrenciEntity& b) { return a.numara < b.numara; });
    MenuElemanListe ogrenciSecenekleri;
    for (const OgrenciEntity& o : std::as_const(adaylar))
        ogrenciSecenekleri.append(MenuEleman::yap(o.uid, QString::number(o.numara) + QLatin1Char(' ') + o.adSoyad,
                                                  QString::number(o.sinif) + o.sube));
    ListeDialog::Secenekler s;
    s.isTopluSecim = true;
    s.tamamText = g.tamam();
    s.bosMetin = d.dersinTumOgrencileriPlanda();
    const auto secilenler = ListeDialog::getSecilenler(g.itemSec(g.ogrenci()), ogrenciSecenekleri, s);
    // Leaving the dialog and confirming with nothing selected end the same way: nothing is added.
    if (!secilenler || secilenler->isEmpty())
        return;
    QList<PlanDagilimEntity> yeniler;
    for (const MenuElemanPtr& e : *secilenler) {
        PlanDagilimEntity x;
        x.planUid = plan->uid;
        x.dersUid = dersUid;
        x.ogrenciUid = e->deger.toLongLong();
        // New students belong to no hall yet and start as waiting, with sira and blok at -2, until
        // onOgrenciyiYerlestir gives them a desk.
        x.salonUid = 0;
        x.sira = -2;
        x.blok = -2;
        yeniler.append(x);
    }
    bool eklendi = false;
    try {
        eklendi = Veritabani::inst().planDagilim().ekleToplu(yeniler);
    } catch (const std::exception& e) {
        Bildirim::hata(HataMetni::logla(e, yer + QStringLiteral("onOgrenciEkle"), true));
    }
    // The rows join the plan in memory only after the bulk insert succeeds.
    if (!eklendi)
        return;
    plan->dagilimlar.append(yeniler);
    Bildirim::olumlu(g.itemEklendi(g.ogrenci()));
    emit yenidenCiz();
}

void ManuelYerlesimController::onGuncelle()
{
    bool tamam = false;
    QString hata;
    try {
        // Writes every row of the plan, including those whose single write in _guncelle failed
        // earlier.
        tamam = Veritabani::inst().planDagilim().guncelleToplu(plan->dagilimlar);
    } catch (const std::exception& e) {
        hata = HataMetni::logla(e, yer + QStringLiteral("onGuncelle"), true);
    }
    if (tamam) {
        // Remembered until the screen closes, when kapatildi raises the closing event; the data
        // change itself is announced at once.
        isKaydedildi = true;
        EsitlemeOlayIsleyici::olay(EsitlemeOlayType::veriDegisti);
        Bildirim::olumlu(DilGenel::inst().itemGuncellendi(baslik));
    } else if (hata.isEmpty()) {
        Bildirim::uyari(DilGenel::inst().itemGuncellenemedi(baslik));
    } else {
        Bildirim::hata(hata);
    }
}

#include "moc_ManuelYerlesimController.cpp"
