/*
 * Runs the application's add, update and delete controllers against a real data base whose disk
 * can be made full on demand, and checks what the user, the log and the stored rows show
 * afterwards. The fixture's doluDiskteKaydet() is the core: it snapshots all tables, runs one
 * action while the disk is full, then compares toast, log and snapshot. The form test fills a
 * form, fails its save through that helper and repeats the same save with space. The list test
 * sends deletes down the same path. Both tests run their table of cases once per language, on
 * records that carry over from case to case.
 */
#include "records/KayitTestOrtam.h"
#include "support/DoluDiskVeritabani.h"

#include "foundation/store/DilAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/store/Log.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "languages/DilHaritasi.h"
#include "plans/edit/PlanEditController.h"
#include "plans/edit/PlanEditControllerArgument.h"
#include "plans/list/PlanListeController.h"
#include "records/courses/DersListeController.h"
#include "records/halls/SalonListeController.h"
#include "records/students/OgrenciListeController.h"
#include "records/teachers/OgretmenListeController.h"
#include "records/courses/DersEditController.h"
#include "records/halls/SalonEditController.h"
#include "records/students/OgrenciEditController.h"
#include "records/teachers/OgretmenEditController.h"
#include "support/LogKayitlari.h"

#include <QDateTime>

#include <functional>
#include <memory>

namespace {

// What the data base says on a full disk: the detail only the log may hold.
const QString doluAyrinti = QStringLiteral("database or disk is full");

// Joins the records test environment with the switchable full disk. The order in SetUp() matters,
// and TearDown() has to undo state that lives in singletons, because that state would otherwise
// outlast the test.
class FormDoluDiskTest : public KayitTestOrtam
{
protected:
    void SetUp() override
    {
        // Under the data base opened next.
        DoluDiskVeritabani::kur();
        KayitTestOrtam::SetUp();
        // doluDiskteKaydet() empties this service's log before an action, so the service has to be
        // open before a test body starts.
        GenelKutuServis::inst().init();
    }
    void TearDown() override
    {
        // Space comes back first, so the closing steps below do not run against a full disk,
        // whatever point the test stopped at.
        DoluDiskVeritabani::setDolu(false);
        // The language singletons outlive the fixture. Loading empty maps keeps the last language
        // of this test from leaking into the next one.
        DilGenel::inst().setDilFromJson(DilHaritasi{});
        Dil::inst().setDilFromJson(DilHaritasi{});
        GenelKutuServis::inst().kapat();
        KayitTestOrtam::TearDown();
    }

    // Every row of every table, read by the sqlite3 tool.
    QStringList icerik() const
    {
        QStringList satirlar;
        // Sorting tables by name and rows by rowid gives equal contents equal lists, so two
        // snapshots compare with a plain ==. The table name put before each row keeps like rows of
        // different tables apart.
        for (const QString& tablo : sqlite3(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")))
            for (const QString& s : sqlite3(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(tablo)))
                satirlar << tablo + QLatin1Char(':') + s;
        return satirlar;
    }
    static QStringList loglar(const QString& yer) { return logMesajlari(yer); }

    // Saves through `kaydet` on a full disk: the user reads that the disk is
    // full and what to do, the detail is logged once at `yer`, and the data
    // base holds what it held.
    void doluDiskteKaydet(const std::function<void()>& kaydet, const QString& yer)
    {
        const QStringList once = icerik();
        // An empty snapshot would equal another empty one and prove nothing, so there must be
        // stored rows. ASSERT leaves only this helper; the calling case goes on with its own
        // checks.
        ASSERT_FALSE(once.isEmpty());
        sunucu.toastlar.clear();
        // The toasts and the log still hold what earlier cases and setup steps produced. Both are
        // emptied so that the counts of one below belong to this action alone.
        GenelKutuServis::inst().log.temizle();
        {
            // The disk is full only while this object lives. The block ends before the checks, and
            // the caller's second save also depends on the space being back.
            DoluDiskVeritabani::Kapsam dolu;
            kaydet();
        }
        // The toasts are joined so that a failure prints all of them at once. The size check is
        // still needed, as it pins the number of toasts whatever the text holds.
        EXPECT_EQ(sunucu.toastlar.join(QLatin1Char('\n')), DilGenel::inst().diskDoluVeriKaydedilemedi());
        EXPECT_EQ(sunucu.toastlar.size(), 1);
        // The raw data base text must not reach the user in either letter case, while the log
        // check below demands exactly that text.
        for (const QString& t : std::as_const(sunucu.toastlar))
            EXPECT_FALSE(t.contains(doluAyrinti, Qt::CaseInsensitive)) << t.toStdString();
        const QStringList log = loglar(yer);
        // One entry is required before log[0] is read. None would mean the error was swallowed,
        // and two that it was reported at two levels.
        ASSERT_EQ(log.size(), 1) << yer.toStdString();
        EXPECT_TRUE(log[0].contains(doluAyrinti)) << log[0].toStdString();
        EXPECT_EQ(icerik(), once) << "nothing half saved";
        sunucu.toastlar.clear();
    }

    // Builds a loaded form: without an argument it is an add form, with one it edits that record.
    // The argument is set before yukle() so the load runs with it in place. The nullopt default
    // gives the compiler nothing to deduce A from, so add cases name both types, while update
    // cases name only C.
    template <class C, class A>
    static std::unique_ptr<C> form(std::optional<A> arguman = std::nullopt)
    {
        auto c = std::make_unique<C>();
        c->arguman = arguman;
        c->yukle();
        return c;
    }
    // A hall of two blocks of two desks, stored.
    static SalonEntity salonKaydet(qint64 sinif, const QString& sube)
    {
        SalonEntity s;
        s.sinif = sinif;
        s.sube = sube;
        for (int i = 0; i < 2; ++i) {
            SalonBlokEntity b;
            b.blokNo = i;
            b.siraSayisi = 2;
            s.bloklar.append(b);
        }
        // EXPECT is used because ASSERT needs a function returning void. The returned entity is
        // also used for its uid, by which the hall update case finds its row.
        EXPECT_TRUE(Veritabani::inst().salon().ekle(s));
        return s;
    }
    // Ticks every course and hall of the plan form, as a click on each does.
    static void hepsiniSec(PlanEditController& c)
    {
        for (auto& [sinif, gruplar] : c.dersGruplari)
            for (const auto& g2 : gruplar) {
                // Setting the ticks and telling the form are two steps: geriCagir() runs the
                // group's callback after the ticks have changed, and the halls below follow the
                // same pattern.
                g2->hepsiniSec(true);
                g2->geriCagir();
            }
        // The halls are taken from the first group, and first() needs a group to exist, so a hall
        // has to be stored before the form is loaded.
        for (SecimItem& item : c.salonGruplari.first()->itemler)
            item.secili = true;
        c.salonGruplari.first()->geriCagir();
    }
    // A fixed Monday noon in local time, as seconds since the epoch, so a plan's day does not
    // depend on when the test runs.
    static qint64 pazartesi() { return QDateTime(QDate(2026, 3, 2), QTime(12, 0)).toSecsSinceEpoch(); }
};

// One row of the form test. Both functions get the same `ek`, and the single text from beklenen()
// must equal the whole list from calistir(), so a missing row and a surplus row both fail.
struct FormDurumu
{
    const char* ad;
    // Fills the form with names ending in `ek`, saves on a full disk, checks
    // the form still holds the input, and saves again once there is space:
    // the names the data base holds after that.
    std::function<QStringList(const QString& ek)> calistir;
    std::function<QString(const QString& ek)> beklenen;
};

// Every form's save on a full disk, adding and updating, in English and
// Turkish, says that the disk is full and to free space; the data base
// keeps what it held, the form keeps what the user typed, and a save once
// there is space stores it.
TEST_F(FormDoluDiskTest, FormlarDoluDiskiSoylerVeHicbirSeyYarimKalmaz)
{
    // The stored records are held by shared_ptr because the update forms take them that way. The
    // test keeps the same objects the form was given and can see whether a failed save altered
    // them.
    auto ogrenci = std::make_shared<OgrenciEntity>(ogrenciKaydet(QStringLiteral("Stored Student"), 500));
    auto ders = std::make_shared<DersEntity>();
    ders->ad = QStringLiteral("Stored Course");
    ders->sinif = 9;
    // The course needs an enrolled student, whose uid exists only once the student is stored. The
    // plan cases rely on this too, since they expect more than zero selected students.
    DersOgrenciEntity bag;
    bag.ogrenciUid = ogrenci->uid;
    ders->ogrenciler.append(bag);
    ASSERT_TRUE(Veritabani::inst().ders().ekle(*ders));
    auto ogretmen = std::make_shared<OgretmenEntity>();
    ogretmen->adSoyad = QStringLiteral("Stored Teacher");
    ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(*ogretmen));
    auto salon = std::make_shared<SalonEntity>(salonKaydet(9, QStringLiteral("A")));
    const auto planKaydet = [this]() {
        PlanEditController c;
        // Stands in for opening the report and calls `bitti` at once, so a successful save can run
        // to its end without a report window.
        c.raporAc = [](const PlanEntity&, std::function<void()> bitti) { bitti(); };
        c.yuklendiCalistir();
        c.adDegisti(QStringLiteral("Stored Plan"));
        c.setTarih(pazartesi());
        c.saatDegisti(QStringLiteral("1"));
        hepsiniSec(c);
        c.onEkle();
        EXPECT_EQ(c.eklenenPlanlar.size(), 1);
    };
    planKaydet();
    const auto planlar = Veritabani::inst().plan().listele(false);
    ASSERT_EQ(planlar.size(), 1);
    auto plan = std::make_shared<PlanEntity>(planlar.first());

    // Lives outside the cases so it keeps counting across languages: the student add case uses 601
    // in the English pass and 602 in the Turkish one. Its query by number then finds one row per
    // pass.
    int numara = 600;
    // The rows run in this order in both languages and share one data base, so records added by
    // one case are there for the next. The lambdas capture by reference, which holds because the
    // list is used up within this test.
    const QList<FormDurumu> durumlar = {
        {"student, add",
         [&](const QString& ek) {
             auto c = form<OgrenciEditController, OgrenciEditControllerArgument>();
             c->sinifDegisti(QStringLiteral("9"));
             c->subeDegisti(QStringLiteral("A"));
             c->numaraDegisti(QString::number(++numara));
             c->adDegisti(QStringLiteral("New ") + ek);
             doluDiskteKaydet([&] { c->onEkle(); }, QStringLiteral("OgrenciEditController->onEkle"));
             EXPECT_EQ(c->adAlani.sessizDeger(), QStringLiteral("New ") + ek);
             EXPECT_EQ(c->kayit.numara, numara);
             EXPECT_TRUE(c->eklenenler.isEmpty());
             // The same form object is saved again without any input being repeated, which shows
             // that the failed attempt left it usable. The other cases follow this pattern too.
             c->onEkle();
             return sqlite3(QStringLiteral("SELECT f FROM c WHERE c=%1").arg(numara));
         },
         [](const QString& ek) { return QStringLiteral("New ") + ek; }},
        {"student, update",
         [&](const QString& ek) {
             auto c = form<OgrenciEditController>(std::optional(OgrenciEditControllerArgument{ogrenci}));
             c->adDegisti(QStringLiteral("Student ") + ek);
             doluDiskteKaydet([&] { c->onGuncelle(); }, QStringLiteral("OgrenciEditController->onGuncelle"));
             EXPECT_FALSE(c->isGuncellendi);
             EXPECT_EQ(c->adAlani.sessizDeger(), QStringLiteral("Student ") + ek);
             // The form must edit its own copy: had it written into the shared record before the
             // save went through, the list would show a name the data base does not hold.
             EXPECT_NE(ogrenci->adSoyad, QStringLiteral("Student ") + ek) << "the list's record is untouched";
             c->onGuncelle();
             return sqlite3(QStringLiteral("SELECT f FROM c WHERE a=%1").arg(ogrenci->uid));
         },
         [](const QString& ek) { return QStringLiteral("Student ") + ek; }},
        {"course, add",
         [&](const QString& ek) {
             auto c = form<DersEditController, DersEditControllerArgument>();
             c->adDegisti(QStringLiteral("Course ") + ek);
             c->sinifDegisti(QStringLiteral("9"));
             c->secimler.first()->hepsiniSec(true);
             doluDiskteKaydet([&] { c->onEkle(); }, QStringLiteral("DersEditController->onEkle"));
             EXPECT_EQ(c->adAlani.sessizDeger(), QStringLiteral("Course ") + ek);
             EXPECT_TRUE(c->eklenenler.isEmpty());
             c->onEkle();
             return sqlite3(QStringLiteral("SELECT c FROM a WHERE c='Course %1'").arg(ek));
         },
         [](const QString& ek) { return QStringLiteral("Course ") + ek; }},
        {"course, update",
         [&](const QString& ek) {
             auto c = form<DersEditController>(std::optional(DersEditControllerArgument{ders}));
             c->adDegisti(QStringLiteral("Maths ") + ek);
             doluDiskteKaydet([&] { c->onGuncelle(); }, QStringLiteral("DersEditController->onGuncelle"));
             EXPECT_FALSE(c->isGuncellendi);
             EXPECT_NE(ders->ad, QStringLiteral("Maths ") + ek);
             c->onGuncelle();
             return sqlite3(QStringLiteral("SELECT c FROM a WHERE a=%1").arg(ders->uid));
         },
         [](const QString& ek) { return QStringLiteral("Maths ") + ek; }},
        {"teacher, add",
         [&](const QString& ek) {
             auto c = form<OgretmenEditController, OgretmenEditControllerArgument>();
             c->adDegisti(QStringLiteral("Teacher ") + ek);
             c->programSecildi(0, 1, QStringLiteral("9A"));
             doluDiskteKaydet([&] { c->onEkle(); }, QStringLiteral("OgretmenEditController->onEkle"));
             EXPECT_EQ(c->adAlani.sessizDeger(), QStringLiteral("Teacher ") + ek);
             // The one cell chosen above must survive the failed save, not just the name.
             EXPECT_EQ(c->hucreSayisi.sessizDeger(), 1);
             c->onEkle();
             return sqlite3(QStringLiteral("SELECT c FROM d WHERE c='Teacher %1'").arg(ek));
         },
         [](const QString& ek) { return QStringLiteral("Teacher ") + ek; }},
        {"teacher, update",
         [&](const QString& ek) {
             auto c = form<OgretmenEditController>(std::optional(OgretmenEditControllerArgument{ogretmen}));
             c->adDegisti(QStringLiteral("Proctor ") + ek);
             doluDiskteKaydet([&] { c->onGuncelle(); }, QStringLiteral("OgretmenEditController->onGuncelle"));
             EXPECT_FALSE(c->isGuncellendi);
             EXPECT_NE(ogretmen->adSoyad, QStringLiteral("Proctor ") + ek);
             c->onGuncelle();
             return sqlite3(QStringLiteral("SELECT c FROM d WHERE a=%1").arg(ogretmen->uid));
         },
         [](const QString& ek) { return QStringLiteral("Proctor ") + ek; }},
        {"hall, add",
         [&](const QString& ek) {
             auto c = form<SalonEditController, SalonEditControllerArgument>();
             c->sinifDegisti(QStringLiteral("11"));
             c->subeDegisti(ek);
             c->blokSayisiDegisti(QStringLiteral("2"));
             c->siraAdediDegisti(QStringLiteral("3"));
             doluDiskteKaydet([&] { c->onEkle(); }, QStringLiteral("SalonEditController->onEkle"));
             EXPECT_EQ(c->subeAlani.sessizDeger(), ek);
             // Two blocks of three desks give 2 * 3 = 6, a derived value that must still be there
             // after the failure.
             EXPECT_EQ(c->kapasite.sessizDeger(), 6);
             c->onEkle();
             return sqlite3(QStringLiteral("SELECT c || d FROM k WHERE d='%1'").arg(ek));
         },
         [](const QString& ek) { return QStringLiteral("11") + ek; }},
        {"hall, update",
         [&](const QString& ek) {
             auto c = form<SalonEditController>(std::optional(SalonEditControllerArgument{false, salon}));
             c->konumDegisti(QStringLiteral("Floor ") + ek);
             doluDiskteKaydet([&] { c->onGuncelle(); }, QStringLiteral("SalonEditController->onGuncelle"));
             EXPECT_FALSE(c->isGuncellendi);
             EXPECT_NE(salon->konum, QStringLiteral("Floor ") + ek);
             c->onGuncelle();
             return sqlite3(QStringLiteral("SELECT e FROM k WHERE a=%1").arg(salon->uid));
         },
         [](const QString& ek) { return QStringLiteral("Floor ") + ek; }},
        {"plan, add",
         [&](const QString& ek) {
             PlanEditController c;
             c.raporAc = [](const PlanEntity&, std::function<void()> bitti) { bitti(); };
             c.yuklendiCalistir();
             c.adDegisti(QStringLiteral("Exam ") + ek);
             c.setTarih(pazartesi());
             c.saatDegisti(QStringLiteral("2"));
             hepsiniSec(c);
             const int secilen = c.secilenOgrenciSayisi.sessizDeger();
             // With nothing selected, the comparison after the failed save would be 0 with 0 and
             // would prove nothing.
             EXPECT_GT(secilen, 0);
             doluDiskteKaydet([&] { c.onEkle(); }, QStringLiteral("PlanEditController->onEkle"));
             EXPECT_EQ(c.adController.sessizDeger(), QStringLiteral("Exam ") + ek);
             EXPECT_EQ(c.secilenOgrenciSayisi.sessizDeger(), secilen);
             EXPECT_TRUE(c.eklenenPlanlar.isEmpty());
             c.onEkle();
             // SQLite yields 1 for a true comparison, so the row reads "Exam EN:1" when the plan
             // has at least one row in h and "Exam EN:0" when only the plan itself was stored.
             return sqlite3(QStringLiteral("SELECT p.c || ':' || (SELECT COUNT(*) > 0 FROM h WHERE h.c=p.a) FROM g p "
                                           "WHERE p.c='Exam %1'").arg(ek));
         },
         [](const QString& ek) { return QStringLiteral("Exam %1:1").arg(ek); }},
        {"plan, update",
         [&](const QString& ek) {
             PlanEditController c;
             c.raporAc = [](const PlanEntity&, std::function<void()> bitti) { bitti(); };
             // This controller takes its argument as a QVariant and is loaded by
             // yuklendiCalistir(), so the case sets it up by hand instead of through form().
             c.arguman = QVariant::fromValue(PlanEditControllerArgument{plan});
             c.yuklendiCalistir();
             c.adDegisti(QStringLiteral("Final ") + ek);
             // Read just before the failed save, since the shared plan has already been through a
             // successful update when the second language runs.
             const QString eskiAd = plan->ad;
             doluDiskteKaydet([&] { c.onGuncelle(); }, QStringLiteral("PlanEditController->onGuncelle"));
             EXPECT_FALSE(c.isGuncellendi);
             EXPECT_EQ(c.adController.sessizDeger(), QStringLiteral("Final ") + ek);
             EXPECT_EQ(plan->ad, eskiAd) << "the list's plan is untouched";
             c.onGuncelle();
             return sqlite3(QStringLiteral("SELECT p.c || ':' || (SELECT COUNT(*) > 0 FROM h WHERE h.c=p.a) FROM g p "
                                           "WHERE p.a=%1").arg(plan->uid));
         },
         [](const QString& ek) { return QStringLiteral("Final %1:1").arg(ek); }},
    };
    for (const char* dil : {"en", "tr"}) {
        DilGenel::inst().diliYukle(DilAyar(QString::fromLatin1(dil)));
        Dil::inst().diliYukle(DilAyar(QString::fromLatin1(dil)));
        // The toast is compared with this same text, so a placeholder would match itself and the
        // cases would pass without a translation.
        ASSERT_FALSE(DilGenel::inst().diskDoluVeriKaydedilemedi().contains(QStringLiteral("UNDEFINED")));
        // The suffix, "EN" or "TR", makes names differ between passes. In the second pass "Student
        // TR" matches neither "Stored Student" nor the "Student EN" saved earlier, so the checks
        // for an untouched record keep their meaning.
        const QString ek = QString::fromLatin1(dil).toUpper();
        for (const FormDurumu& d : durumlar) {
            SCOPED_TRACE(std::string(dil) + ": " + d.ad);
            // For the add cases this also catches leftovers: a row from the failed attempt would
            // come back next to the one from the second save.
            EXPECT_EQ(d.calistir(ek), QStringList{d.beklenen(ek)}) << "saved once there is space";
        }
    }
}

// A list's delete on a full disk says that the disk is full, logs the
// detail once, and keeps the record in the list and in the data base.
TEST_F(FormDoluDiskTest, ListedenSilmeDoluDiskiSoyler)
{
    ogrenciKaydet(QStringLiteral("Ada"), 1);
    DersEntity ders;
    ders.ad = QStringLiteral("Maths");
    ders.sinif = 9;
    ASSERT_TRUE(Veritabani::inst().ders().ekle(ders));
    OgretmenEntity ogretmen;
    ogretmen.adSoyad = QStringLiteral("Ayse");
    ASSERT_TRUE(Veritabani::inst().ogretmen().ekle(ogretmen));
    salonKaydet(9, QStringLiteral("A"));
    PlanEntity plan;
    plan.ad = QStringLiteral("Midterm");
    ASSERT_TRUE(Veritabani::inst().plan().ekle(plan));

    struct Durum
    {
        const char* ad;
        // The cases call onSil() for one record, yet the failure is expected under onSilToplu, the
        // place where the log entry must appear.
        QString yer;
        // Loads the list, deletes its first record; how many it still shows.
        std::function<qsizetype()> sil;
    };
    // Generic because the five list controllers are separate types. bekle() comes between loading
    // and reading, so that the list is filled before its first record is taken.
    const auto sil = [](auto& c) {
        c.yukle();
        bekle();
        EXPECT_EQ(c.gosterilenler.size(), 1);
        c.onSil(c.gosterilenler.first());
        return c.gosterilenler.size();
    };
    const QList<Durum> durumlar = {
        {"students", "OgrenciListeController->onSilToplu", [&] { OgrenciListeController c; return sil(c); }},
        {"courses", "DersListeController->onSilToplu", [&] { DersListeController c; return sil(c); }},
        {"teachers", "OgretmenListeController->onSilToplu", [&] { OgretmenListeController c; return sil(c); }},
        {"halls", "SalonListeController->onSilToplu", [&] { SalonListeController c; return sil(c); }},
        {"plans", "PlanListeController->onSilToplu", [&] { PlanListeController c; return sil(c); }},
    };
    // The Turkish pass deletes the same records again. That works only because the English deletes
    // failed, and the fresh controllers must find one record each.
    for (const char* dil : {"en", "tr"}) {
        DilGenel::inst().diliYukle(DilAyar(QString::fromLatin1(dil)));
        Dil::inst().diliYukle(DilAyar(QString::fromLatin1(dil)));
        for (const Durum& d : durumlar) {
            SCOPED_TRACE(std::string(dil) + ": " + d.ad);
            qsizetype kalan = 0;
            // Loading the list happens inside the full disk scope as well, so reading has to work
            // there without a toast or a log entry of its own. `kalan` starts at 0, so a delete
            // that never ran fails the check below.
            doluDiskteKaydet([&] { kalan = d.sil(); }, d.yer);
            EXPECT_EQ(kalan, 1) << "the record stays in the list";
        }
    }
}

} // namespace
