/*
 * Holds the state behind the plan editor and carries it from the database to a saved plan.
 * datalariYukle turns halls, courses and students into selection groups; a choice in a group calls
 * onSalonSecim or onDersSecim, which derive the chosen halls, the course data and the two totals
 * from the marks. Saving runs _isGecerli, dagit and the write in turn, then offers the reports and
 * resets or closes the screen. The marks in the groups are the source: after changing them in
 * code, the derived lists must be computed again.
 */
#include "plans/edit/PlanEditController.h"

#include "cloud/esitleme/EsitlemeOlayType.h"
#include "foundation/db/Veritabani.h"
#include "records/liste/KayitMetinleri.h"
#include "foundation/db/VeritabaniHatasi.h"
#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/ui/HataMetni.h"
#include "foundation/util/SiralamaHelper.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "plans/dagitim/DagiticiServis.h"
#include "shell/parts/EkranYok.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace {

const QString yer = QStringLiteral("PlanEditController->");

} // namespace

PlanEditController::PlanEditController(QObject* parent) : Controller(parent), kayitAdi(Dil::inst().plan()) {}

PlanEditController::~PlanEditController() = default;

// Grade 9 with sube A gives 9A. The text is both the title and the lookup key of the class groups,
// so all code that names a class has to go through here.
QString PlanEditController::sinifMetni(const OgrenciEntity& ogrenci)
{
    return QString::number(ogrenci.sinif) + ogrenci.sube;
}

// The pointer leads into ogrenciler and is valid until datalariYukle clears it; a uid that was not
// loaded gives null.
OgrenciEntity* PlanEditController::ogrenciBul(qint64 uid) const
{
    return _ogrenciIndeks.value(uid, nullptr);
}

// Writes to the log without telling the user; callers go on with whatever they have.
void PlanEditController::_hata(const QString& konum, const std::exception& e)
{
    LogHelper::inst().ekle(QString::fromUtf8(e.what()), yer + konum);
}

// ---------------------------------------------------------------- loading

void PlanEditController::yuklendi()
{
    isYukleniyor.set(true);
    // Has to come first, because restoring a stored plan sets marks in the groups built here.
    datalariYukle();
    if (arguman.canConvert<PlanEditControllerArgument>()) {
        const auto a = arguman.value<PlanEditControllerArgument>();
        if (a.plan) {
            duzenlenenPlan = a.plan;
            try {
                // Seats and duties are read into the caller's object before setKopya, so that the
                // working copy gets them too. If reading fails, the error is logged and the plan
                // still opens.
                duzenlenenPlan->dagilimlar = Veritabani::inst().planDagilim().listeleFromPlan(duzenlenenPlan->uid);
                duzenlenenPlan->gorevler = Veritabani::inst().ogretmenGorev().listeleFromPlanUid(duzenlenenPlan->uid);
            } catch (const std::exception& e) {
                _hata(QStringLiteral("yuklendi"), e);
            }
            plan.setKopya(*duzenlenenPlan);
            _alanlariDoldur();
            isGuncelleme.set(true);

            // The choices come back from the stored seats.
            QSet<qint64> salonUidler;
            QHash<qint64, QSet<qint64>> dersOgrencileri;
            for (const PlanDagilimEntity& d : std::as_const(plan.dagilimlar)) {
                salonUidler.insert(d.salonUid);
                dersOgrencileri[d.dersUid].insert(d.ogrenciUid);
            }
            // Sets every hall mark anew, since datalariYukle made them while plan did not yet hold
            // the stored seats.
            for (const SecimGrupPtr& g : std::as_const(salonGruplari))
                for (SecimItem& item : g->itemler)
                    item.secili = salonUidler.contains(item.deger.toLongLong());
            secilenSalonlariHesapla();
            emit salonlarSinyali();
            // Each stored seat names a course and a student, and these pairs become the marks; the
            // course data and the student total follow from them in the same call.
            setDersDataListe(dersOgrencileri);
            emit derslerSinyali();
            gozetmenleriYukle(false);
            emit planDegisti();
        }
    }
    // What the screen shows once loaded is what is saved.
    degisiklik.kaydedildi();
    isYukleniyor.set(false);
}

void PlanEditController::_alanlariDoldur()
{
    // A freshly filled form has not been checked yet, so the flag set by _isGecerli is taken back.
    alanlarDenetlendi.set(false);
    // Goes up at each refill, so this value changes even when the texts happen to be the same as
    // before.
    formSurumu.set(formSurumu.sessizDeger() + 1);
    adController.set(plan.ad);
    // Zero means not chosen, for the date as for the hour below, and shows as an empty field.
    tarihController.set(plan.tarih > 0 ? ZamanHelper::getTarihKisaFromTimeSpan(plan.tarih) : QString());
    saatController.set(plan.saat > 0 ? QString::number(plan.saat) : QString());
}

void PlanEditController::datalariYukle()
{
    toplamYer.set(0);
    secilenOgrenciSayisi.set(0);
    salonGruplari.clear();
    secilenSalonlar.clear();
    salonlar.clear();

    Veritabani& vt = Veritabani::inst();
    try {
        // A failed read is logged and leaves the list empty; the page then gets a hall group
        // without items.
        salonlar = vt.salon().listeleHizli();
    } catch (const std::exception& e) {
        _hata(QStringLiteral("datalariYukle"), e);
    }
    std::stable_sort(salonlar.begin(), salonlar.end(),
                     [](const SalonEntity& a, const SalonEntity& b) { return SiralamaHelper::compareTo(a.ad(), b.ad()) < 0; });
    auto salonGrup = std::make_shared<SecimGrup>();
    salonGrup->acik = true;
    salonGrup->baslik = Dil::inst().salonlar();
    salonGrup->geriCagir = [this] { onSalonSecim(); };
    salonGrup->adetMetni = KayitMetinleri::salonAdedi;
    for (const SalonEntity& s : std::as_const(salonlar))
        salonGrup->itemler.append(
            SecimItem{plan.isSalonDagilimVar(s.uid), s.ad(), QString::number(s.getKapasite()), QVariant(s.uid)});
    salonGruplari.append(salonGrup);
    emit salonlarSinyali();

    ogrenciler.clear();
    _ogrenciIndeks.clear();
    dersler.clear();
    dersGruplari.clear();
    dersDataListe.clear();
    try {
        // The reference is not const so that each record can be moved out of the temporary list,
        // which lives until the loop ends.
        for (OgrenciEntity& o : vt.ogrenci().listeleHizli())
            ogrenciler.push_back(std::move(o));
        dersler = vt.ders().listeleHizli();
    } catch (const std::exception& e) {
        _hata(QStringLiteral("datalariYukle"), e);
    }
    _ogrenciIndeks.reserve(qsizetype(ogrenciler.size()));
    // The index holds addresses of the elements, so it is filled only after ogrenciler has stopped
    // growing. Adding students later would call for a new index.
    for (OgrenciEntity& o : ogrenciler)
        _ogrenciIndeks.insert(o.uid, &o);
    // Within a grade the courses keep the order in which they were read.
    std::stable_sort(dersler.begin(), dersler.end(), [](const DersEntity& a, const DersEntity& b) { return a.sinif < b.sinif; });

    for (const DersEntity& ders : std::as_const(dersler)) {
        const auto grup2 = getSecimGrup2FromDersUid(ders);
        // Finds a class group by its title without searching the list for each student; it starts
        // with the groups the course already has.
        QHash<QString, SecimGrupPtr> sinifGruplari;
        for (const SecimGrupPtr& g : std::as_const(grup2->gruplar))
            sinifGruplari.insert(g->baslik, g);
        for (const DersOgrenciEntity& bag : ders.ogrenciler) {
            const OgrenciEntity* o = ogrenciBul(bag.ogrenciUid);
            // A link whose student was not loaded is passed over and gets no item.
            if (!o)
                continue;
            const QString sinif = sinifMetni(*o);
            SecimGrupPtr g = sinifGruplari.value(sinif);
            if (!g) {
                g = std::make_shared<SecimGrup>();
                g->baslik = sinif;
                // Class groups share the course's callback, so marking a student or class ends in
                // onDersSecim as well.
                g->geriCagir = grup2->geriCagir;
                g->adetMetni = KayitMetinleri::ogrenciAdedi;
                grup2->gruplar.append(g);
                sinifGruplari.insert(sinif, g);
            }
            g->itemler.append(SecimItem{false, QString::number(o->numara) + QLatin1Char(' ') + o->adSoyad, std::nullopt,
                                        QVariant(o->uid)});
        }
    }
    for (auto& [sinif, gruplar] : dersGruplari) {
        std::stable_sort(gruplar.begin(), gruplar.end(), [](const auto& a, const auto& b) { return a->baslik < b->baslik; });
        for (const auto& grup2 : std::as_const(gruplar)) {
            // The member groups are classes: natural order.
            SiralamaHelper::sirala(grup2->gruplar, [](const SecimGrupPtr& g) { return g->baslik; });
            for (const SecimGrupPtr& g : std::as_const(grup2->gruplar))
                std::stable_sort(g->itemler.begin(), g->itemler.end(), [](const SecimItem& a, const SecimItem& b) {
                    return SiralamaHelper::compareTo(a.metin, b.metin) < 0;
                });
        }
    }
    emit derslerSinyali();

    gozetmenler.clear();
    try {
        ogretmenler = vt.ogretmen().listeleHizli();
    } catch (const std::exception& e) {
        // Unlike the lists above, this one was not emptied before the read; without the clear a
        // failed reload would keep the teachers of the previous one.
        ogretmenler.clear();
        _hata(QStringLiteral("datalariYukle"), e);
    }
    gozetmenleriYukle();
}

// Finds the group of a course within its grade or appends a new one. Looking up the grade creates
// its entry when missing, and the uid in entity is what setDersDataListe later uses to get back to
// the course.
std::shared_ptr<SecimGrup2> PlanEditController::getSecimGrup2FromDersUid(const DersEntity& ders)
{
    auto& liste = dersGruplari[ders.sinif];
    for (const auto& g : std::as_const(liste))
        if (g->entity.toLongLong() == ders.uid)
            return g;
    auto g = std::make_shared<SecimGrup2>();
    g->baslik = ders.ad;
    g->entity = QVariant(ders.uid);
    g->geriCagir = [this] { onDersSecim(); };
    g->adetMetni = KayitMetinleri::subeAdedi; // its members are the classes taking it
    liste.append(g);
    return g;
}

// ---------------------------------------------------------------- plan data

void PlanEditController::adDegisti(const QString& ad)
{
    plan.ad = ad;
    adController.set(ad);
}

void PlanEditController::tarihSec()
{
    // Stays empty when no date is picked or the dialog fails, and the plan then keeps its date.
    std::optional<qint64> secilen;
    try {
        secilen = Dialoglar::tarihSec(plan.tarih);
    } catch (const std::exception& e) {
        _hata(QStringLiteral("tarihSec"), e);
    }
    if (secilen)
        setTarih(*secilen);
}

void PlanEditController::setTarih(qint64 tarih)
{
    plan.tarih = tarih;
    tarihController.set(ZamanHelper::getTarihKisaFromTimeSpan(tarih));
    gozetmenleriYukle();
}

void PlanEditController::saatDegisti(const QString& metin)
{
    bool sayi = false;
    const qint64 saat = metin.trimmed().toLongLong(&sayi);
    // Text such as "3" gives 3, while an empty field or "3a" gives 0, which _isGecerli turns down.
    // The field keeps the text as typed.
    plan.saat = sayi ? saat : 0;
    saatController.set(metin);
    gozetmenleriYukle();
}

void PlanEditController::setKizErkekYanyanaGelmesin(bool deger)
{
    plan.setIsKizErkekYanyanaGelmesin(deger);
    emit planDegisti();
}

void PlanEditController::setOgretmenMasasinaOgrenciYerlestir(bool deger)
{
    plan.setIsOgretmenMasasinaOgrenciYerlestir(deger);
    // The desk counts as a seat under this option, so the total has to be added up again.
    secilenSalonlariHesapla();
    emit planDegisti();
}

// ---------------------------------------------------------------- courses and halls

void PlanEditController::onDersSecim()
{
    // The order matters beyond display: setDersDataListe walks the courses in it, and the first
    // one to claim a student keeps that student.
    for (auto& [sinif, gruplar] : dersGruplari)
        std::stable_sort(gruplar.begin(), gruplar.end(), [](const auto& a, const auto& b) { return a->baslik < b->baslik; });
    setDersDataListe();
    gozetmenleriYukle();
}

// Rebuilds dersDataListe and the student total from the marks. With secilecek, a map from course
// uid to student uids, it first sets those marks; it does not remove marks that the map lacks, so
// it expects groups that start out unmarked.
void PlanEditController::setDersDataListe(const std::optional<QHash<qint64, QSet<qint64>>>& secilecek)
{
    QList<DersData> yeniListe;
    QSet<qint64> alinanlar;
    bool cakisma = false;
    for (const auto& [sinif, gruplar] : dersGruplari) {
        for (const auto& grup2 : gruplar) {
            const qint64 dersUid = grup2->entity.toLongLong();
            const DersEntity* ders = nullptr;
            for (const DersEntity& d : std::as_const(dersler))
                if (d.uid == dersUid) {
                    ders = &d;
                    break;
                }
            if (!ders)
                continue;
            DersData data(*ders);
            // Null when no map was given or the course is not in it; the existing marks then
            // decide alone.
            const QSet<qint64>* istenen = nullptr;
            if (secilecek) {
                auto it = secilecek->constFind(dersUid);
                if (it != secilecek->cend())
                    istenen = &it.value();
            }
            for (const SecimGrupPtr& g : std::as_const(grup2->gruplar)) {
                for (SecimItem& item : g->itemler) {
                    const qint64 uid = item.deger.toLongLong();
                    if (istenen && istenen->contains(uid))
                        item.secili = true;
                    if (!item.secili)
                        continue;
                    // A student can sit only one exam in a plan. If student 7 is marked in two
                    // courses, the first keeps the mark, the second loses it and the user is
                    // warned once after the loop, however many clashes there were.
                    if (alinanlar.contains(uid)) {
                        item.secili = false;
                        cakisma = true;
                        continue;
                    }
                    alinanlar.insert(uid);
                    if (OgrenciEntity* o = ogrenciBul(uid))
                        data.ogrenciEkle(o);
                }
            }
            // Courses left without a student, by choice or after a clash, do not reach the run.
            if (data.kalanSayisi() > 0)
                yeniListe.append(std::move(data));
        }
    }
    secilenOgrenciSayisi.set(int(alinanlar.size()));
    if (cakisma) {
        Bildirim::uyari(Dil::inst().ayniOgrenciyiIcerenDersleriSecemezsiniz());
        // Needed only after a clash: marks were taken back here, and the page would still show
        // them as set.
        emit derslerSinyali();
    }
    dersDataListe = std::move(yeniListe);
}

// Lists each class once, in the order in which its first student turns up in the chosen courses.
QStringList PlanEditController::getSinaviOlanSiniflar() const
{
    QStringList siniflar;
    QSet<QString> gorulen;
    for (const DersData& d : dersDataListe)
        for (const OgrenciEntity* o : d.ogrenciler()) {
            const QString s = sinifMetni(*o);
            if (!gorulen.contains(s)) {
                gorulen.insert(s);
                siniflar << s;
            }
        }
    return siniflar;
}

void PlanEditController::secilenSalonlariHesapla()
{
    secilenSalonlar.clear();
    qint64 toplam = 0;
    QSet<qint64> secili;
    for (const SecimGrupPtr& g : std::as_const(salonGruplari))
        for (const SecimItem& item : std::as_const(g->itemler))
            if (item.secili)
                secili.insert(item.deger.toLongLong());
    // Walks salonlar instead of the marked uids, so the chosen halls keep the name order. Halls of
    // 30 and 24 seats give 54, or 56 when the desk of each may be used.
    for (const SalonEntity& s : std::as_const(salonlar)) {
        if (!secili.contains(s.uid))
            continue;
        secilenSalonlar.append(s);
        toplam += s.getKapasite();
        if (plan.isOgretmenMasasinaOgrenciYerlestir())
            ++toplam;
    }
    toplamYer.set(toplam);
}

void PlanEditController::onSalonSecim()
{
    secilenSalonlariHesapla();
    // Comes after the halls are worked out, so that the proctor rows are loaded against the new
    // choice.
    gozetmenleriYukle();
}

// ---------------------------------------------------------------- check, run, save

bool PlanEditController::_isGecerli()
{
    // Set before the checks, so it is on whichever of them fails, and stays on until the form is
    // filled again.
    alanlarDenetlendi.set(true);
    const DilGenel& g = DilGenel::inst();
    const Dil& d = Dil::inst();
    // The checks follow the page order and the first failure ends them, so the user gets one
    // message and lands on the page to correct.
    if (UniqEntity::adBos(plan.ad)) {
        Bildirim::uyari(g.itemBelirlemediniz(g.itemAd(d.plan())));
        sayfayaGit(0);
        return false;
    }
    if (plan.tarih <= 0) {
        Bildirim::uyari(g.itemSecmediniz(g.tarih()));
        sayfayaGit(0);
        return false;
    }
    if (plan.saat <= 0) {
        Bildirim::uyari(g.itemSecmediniz(g.saat()));
        sayfayaGit(0);
        return false;
    }
    if (secilenOgrenciSayisi.sessizDeger() <= 0) {
        Bildirim::uyari(g.itemSecmediniz(d.ders()));
        sayfayaGit(1);
        return false;
    }
    if (toplamYer.sessizDeger() <= 0) {
        Bildirim::uyari(g.itemSecmediniz(d.salon()));
        sayfayaGit(2);
        return false;
    }
    // Equal numbers pass: 56 seats hold 56 students, the 57th fails. This relies on both totals
    // being up to date with the marks.
    if (toplamYer.sessizDeger() < secilenOgrenciSayisi.sessizDeger()) {
        sayfayaGit(2);
        try {
            Dialoglar::goster({.baslik = g.uyari(), .mesaj = d.ogrencilerIcinYeterliYerYok(), .olumluYazi = g.tamam()});
        } catch (const std::exception& e) {
            _hata(QStringLiteral("_isGecerli"), e);
        }
        return false;
    }
    return true;
}

bool PlanEditController::dagit()
{
    if (!_isGecerli())
        return false;
    // The run works on fresh copies, so the chosen course data stays as it was for a second
    // attempt.
    QList<DersData> taze;
    for (const DersData& d : std::as_const(dersDataListe)) {
        DersData yeni = d.tazeKopya();
        yeni.kisErkekAyir(plan.isKizErkekYanyanaGelmesin());
        taze.append(std::move(yeni));
    }
    bool tamam = false;
    QString hata;
    try {
        DagiticiServis servis(taze, plan, secilenSalonlar);
        tamam = servis.dagit();
        hata = servis.hataMesaji();
    } catch (const std::exception& e) {
        // An exception leaves tamam false and hata empty, so it ends in the failure path below
        // with the general warning alone.
        _hata(QStringLiteral("dagit"), e);
    }
    if (tamam) {
        // Duties are rebuilt from the proctor rows in their present order. A missing teacher or
        // hall is stored as 0, so a reserve proctor has salonUid 0.
        plan.gorevler.clear();
        for (const OgretmenData& d : std::as_const(gozetmenler)) {
            OgretmenGorevEntity g;
            g.ogretmenUid = d.ogretmen ? d.ogretmen->uid : 0;
            g.planUid = plan.uid;
            g.salonUid = d.salon ? d.salon->uid : 0;
            plan.gorevler.append(g);
        }
        return true;
    }
    // Seats placed before the run gave up are dropped, so that no partial seating stays in the
    // plan.
    plan.dagilimlar.clear();
    Bildirim::uyari(Dil::inst().ogrencilerYerlestirilemedi());
    if (!hata.isEmpty()) {
        try {
            Dialoglar::goster({.baslik = DilGenel::inst().uyari(), .mesaj = hata, .olumluYazi = DilGenel::inst().tamam()});
        } catch (const std::exception& e) {
            _hata(QStringLiteral("dagit"), e);
        }
    }
    isYukleniyor.set(false);
    return false;
}

// Distributes from no seats (so a second save after a failed write never
// holds two sets) and writes the plan with its seats and duties in one
// transaction; none when the run did not keep a seating, else whether the
// write succeeded. A failure below is logged and leaves its text in `hata`.
std::optional<bool> PlanEditController::_dagitVeYaz(bool isGuncelle, QString& hata)
{
    isYukleniyor.set(true);
    plan.dagilimlar.clear();
    // dagit has already told the user why, so callers return without a message when they get no
    // value.
    if (!dagit()) {
        isYukleniyor.set(false);
        return std::nullopt;
    }
    // Kept as it is stored, so that the reports opened next name it the same.
    plan.ad = UniqEntity::adKirp(plan.ad);
    bool yazildi = false;
    try {
        PlanDbTablo& tablo = Veritabani::inst().plan();
        // The table can refuse by returning false or by throwing; only the second fills hata, and
        // _yazilamadi picks its message by that.
        yazildi = isGuncelle ? tablo.guncelle(plan) : tablo.ekle(plan);
    } catch (const std::exception& e) {
        hata = HataMetni::logla(e, yer + (isGuncelle ? QStringLiteral("onGuncelle") : QStringLiteral("onEkle")), true);
    }
    if (yazildi) {
        isDegisti = true;
        // What the form shows is stored now: the report screens that open
        // over it, and a close of the window from them, find nothing unsaved.
        degisiklik.kaydedildi();
        // Announced after a successful write only, when there is new data to synchronise.
        EsitlemeOlayIsleyici::olay(EsitlemeOlayType::veriDegisti);
    }
    isYukleniyor.set(false);
    return yazildi;
}

// A failure below says what happened (a full disk asks for space); a write
// the table turned down without one says the plan was not saved.
void PlanEditController::_yazilamadi(const QString& hata, const QString& itemMetni)
{
    if (hata.isEmpty())
        Bildirim::uyari(itemMetni);
    else
        Bildirim::hata(hata);
}

void PlanEditController::onEkle()
{
    QString hata;
    const auto sonuc = _dagitVeYaz(false, hata);
    if (!sonuc)
        return;
    if (*sonuc) {
        Bildirim::olumlu(DilGenel::inst().itemEklendi(Dil::inst().plan()));
        // A copy goes into the list and on to the reports, because _eklendi replaces plan with an
        // empty one. The list is also the result handed over on closing.
        eklenenPlanlar.append(plan.getKopya());
        raporlariGoruntulemekIsterMisiniz(eklenenPlanlar.last(), [this] { _eklendi(); });
    } else {
        // A failed insert leaves a fresh uid for the next try.
        plan.uid = 0;
        _yazilamadi(hata, DilGenel::inst().itemEklenemedi(Dil::inst().plan()));
    }
}

// After an add the screen starts over with an empty plan on page 0.
void PlanEditController::_eklendi()
{
    Bildirim::olumlu(DilGenel::inst().yeniEklemeIslemiYapabilirsiniz());
    // Emptied before datalariYukle, which asks plan which halls have seats; in the other order the
    // halls of the plan just saved would come back marked.
    plan = PlanEntity();
    _alanlariDoldur();
    emit planDegisti();
    datalariYukle();
    sayfayaGit(0);
    // Comes after all resets, so that the empty form counts as saved and closing it raises no
    // question.
    degisiklik.kaydedildi();
    emit yeniPlanHazir();
}

void PlanEditController::onGuncelle()
{
    QString hata;
    const auto sonuc = _dagitVeYaz(true, hata);
    if (!sonuc)
        return;
    if (!*sonuc) {
        _yazilamadi(hata, DilGenel::inst().itemGuncellenemedi(Dil::inst().plan()));
        return;
    }
    Bildirim::olumlu(DilGenel::inst().itemGuncellendi(Dil::inst().plan()));
    // The caller's object takes the new values only once they are stored; after a failed write it
    // still matches the database.
    if (duzenlenenPlan)
        duzenlenenPlan->setKopya(plan);
    isGuncellendi = true;
    // The screen closes once the report screens it may open are done.
    raporlariGoruntulemekIsterMisiniz(plan, [this] { _kapatSorusuz(); });
}

// Asks whether to open the reports and then runs devam once on every path: from the callback given
// to raporAc when the reports open, otherwise straight away. A failed dialog counts as a no.
void PlanEditController::raporlariGoruntulemekIsterMisiniz(const PlanEntity& kayit, std::function<void()> devam)
{
    const DilGenel& g = DilGenel::inst();
    bool evet = false;
    try {
        evet = Dialoglar::goster({.baslik = g.raporlar(),
                                  .mesaj = g.raporlariGoruntulemekIsterMisiniz(),
                                  .olumluYazi = g.evet(),
                                  .olumsuzYazi = g.hayir()});
    } catch (const std::exception& e) {
        _hata(QStringLiteral("raporlariGoruntulemekIsterMisiniz"), e);
    }
    if (evet && raporAc) {
        // devam is captured by value, because the callback may run long after this function has
        // returned.
        raporAc(kayit, [devam] {
            if (devam)
                devam();
        });
        return;
    }
    if (evet)
        EkranYok::bildir();
    if (devam)
        devam();
}

void PlanEditController::sayfayaGit(int sayfa)
{
    // Out-of-range numbers go to the nearest page, 7 to 3 and -1 to 0. The signal is sent even
    // when the page stays the same.
    sayfaController.set(std::clamp(sayfa, 0, 3));
    emit sayfaSinyali();
}

void PlanEditController::onKapat()
{
    if (degisiklik.birakilabilir())
        _kapatSorusuz();
}

bool PlanEditController::programKapanabilir()
{
    // Only answers whether the form may be left; unlike onKapat it does not close the screen.
    return degisiklik.birakilabilir();
}

void PlanEditController::_kapatSorusuz()
{
    // The type of the result depends on the mode: an edit returns whether the plan was updated, an
    // add returns the list of plans added, which may be empty.
    const QVariant sonuc = isGuncelleme.sessizDeger() ? QVariant(isGuncellendi) : QVariant::fromValue(eklenenPlanlar);
    if (kapatici)
        kapatici(sonuc);
}

// Packs what the user can change into bytes, so that two states of the form can be compared as a
// whole. A new input has to be added here, or a change to it would go unnoticed.
QByteArray PlanEditController::_iz() const
{
    QByteArray iz;
    QDataStream d(&iz, QIODevice::WriteOnly);
    // The hour goes in as typed: plan.saat is 0 for any unreadable text and would hide the
    // difference between two of them.
    d << plan.ad << plan.tarih << saatController.sessizDeger() << plan.isKizErkekYanyanaGelmesinInt
      << plan.isOgretmenMasasinaOgrenciYerlestirInt << secimIzi(salonGruplari);
    for (const auto& [sinif, gruplar] : dersGruplari)
        d << sinif << secimIzi(gruplar);
    // Rows are written in order, so dragging a proctor to another place counts as a change. A
    // missing teacher is 0 and a missing hall -1.
    for (const OgretmenData& g : gozetmenler)
        d << (g.ogretmen ? g.ogretmen->uid : 0) << (g.salon ? g.salon->uid : -1);
    return iz;
}

void PlanEditController::kapatildi()
{
    // isDegisti is set by a successful write, so closing after mere viewing announces nothing.
    if (isDegisti)
        EsitlemeOlayIsleyici::olay(EsitlemeOlayType::ekranKapatildi);
}

#include "moc_PlanEditController.cpp"
