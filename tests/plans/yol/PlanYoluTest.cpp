// The whole road of an exam plan through the real screens: records in, a
// plan made in the editor, distributed and saved, reopened, two students
// swapped by hand and saved; the stored seats then pass the distribution
// tests' independent checker.
#include "plans/PlanOrtam.h"

#include "../dagitim/OturmaDenetleyici.h"

#include "engine/state/Gezgin.h"
#include "plans/edit/PlanEditEkran.h"
#include "plans/list/PlanListeEkran.h"
#include "plans/manual/ManuelYerlesimEkran.h"
#include "shell/parts/Tema.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Drives the plan screens through a real navigator on the plan fixture's data base, with a fresh
// navigator for every test. Tests push the list screen, then fetch whatever screen is on top
// through ustEkran, which waits for its controller to load, and work through that controller or
// through the screen's own buttons. A screen or controller pointer is good only while that screen
// is open, so the tests fetch it again after each change of screen.
class PlanYolu : public PlanOrtam
{
protected:
    // The theme state is set before the navigator is built and shown, so the window's first
    // painting already has it.
    void SetUp() override
    {
        PlanOrtam::SetUp();
        Tema::setDurum(TemaDurumu{});
        gezgin = new Gezgin;
        gezgin->resize(1100, 800);
        gezgin->show();
        Gezgin::setAktif(gezgin);
    }
    // Undoes SetUp in reverse: the window goes while the theme and the base fixture still stand.
    void TearDown() override
    {
        delete gezgin;
        Tema::setDurum(std::nullopt);
        PlanOrtam::TearDown();
    }
    // Polls for up to 5 seconds until the top screen is an E whose first controller has loaded. On
    // a timeout the expectation fails but the test runs on, and the result is null if the top
    // screen is of another type; callers assert on it before use.
    template <class E>
    E* ustEkran()
    {
        E* e = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            e = qobject_cast<E*>(gezgin->ust());
            return e && !e->controllerlar().isEmpty() && e->controllerlar().first()->isYuklendi();
        }, 5000));
        return e;
    }
    // Pictures of the screens for a look by eye, when a folder is given.
    void resim(const QString& ad)
    {
        const QString klasor = qEnvironmentVariable("VIRELSA_EKRAN_KLASORU");
        if (klasor.isEmpty())
            return;
        // Gives the screen time to settle before it is grabbed.
        QTest::qWait(250);
        QDir().mkpath(klasor);
        gezgin->grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png")));
    }
    // Marks every entry of every group, then calls geriCagir on that group, since marking and
    // reporting the choice are separate calls here.
    static void secHepsi(const std::map<qint64, QList<std::shared_ptr<SecimGrup2>>>& gruplar)
    {
        for (const auto& [sinif, liste] : gruplar)
            for (const auto& g : liste) {
                g->hepsiniSec(true);
                g->geriCagir();
            }
    }

    Gezgin* gezgin = nullptr;
};

TEST_F(PlanYolu, planYapilirElleDuzeltilirVeDenetlenir)
{
    // Halls of 3x3 and 2x3 desks give 9 + 6 = 15 places for 8 + 6 = 14 students, so one place
    // stays empty. The counts checked below rest on these numbers.
    salonEkle(9, "A", {3, 3, 3});
    salonEkle(9, "B", {3, 3});
    QList<OgrenciEntity> a, b;
    for (int i = 0; i < 8; ++i)
        a << ogrenciEkle(100 + i, 9, "A", i % 2 + 1);
    for (int i = 0; i < 6; ++i)
        b << ogrenciEkle(200 + i, 9, "B", i % 2 + 1);
    dersEkle("Maths", 9, a);
    dersEkle("Art", 9, b);
    ogretmenEkle("Ayse Kaya", "9A", 1, 2);
    ogretmenEkle("Burak Can", "9B", 1, 2);
    ogretmenEkle("Cem Ak");

    gezgin->push(new PlanListeEkran);
    auto* liste = ustEkran<PlanListeEkran>();
    ASSERT_TRUE(liste);
    resim("plan_liste_bos");
    liste->ekleDugmesi()->click();
    auto* editor = ustEkran<PlanEditEkran>();
    ASSERT_TRUE(editor);
    PlanEditController* ec = editor->controller();
    // Replaces the report step with one that reports completion at once, so saving goes on without
    // a report being made.
    ec->raporAc = [](const PlanEntity&, std::function<void()> bitti) { bitti(); };
    ec->adDegisti("Midterm");
    ec->setTarih(pazartesi());
    ec->saatDegisti("2");
    secHepsi(ec->dersGruplari);
    // The flags are written straight into the items, so onSalonSecim must follow for the
    // controller to count the halls.
    for (SecimItem& item : ec->salonGruplari.first()->itemler)
        item.secili = true;
    ec->onSalonSecim();
    EXPECT_EQ(ec->secilenOgrenciSayisi.sessizDeger(), 14);
    EXPECT_EQ(ec->toplamYer.sessizDeger(), 15);
    resim("plan_edit_0");
    // Page 0 is already pictured, so this walks pages 1 to 3 and leaves the editor on the last
    // one.
    for (int sayfa = 1; sayfa < 4; ++sayfa) {
        ec->sayfayaGit(sayfa);
        resim(QStringLiteral("plan_edit_%1").arg(sayfa));
    }
    EXPECT_EQ(editor->sayfalar()->currentIndex(), 3);
    // The selection groups name what they count: the halls, and the classes
    // taking each course (Maths by 9A, Art by 9B).
    QStringList yazilar;
    for (QLabel* l : editor->findChildren<QLabel*>())
        yazilar << l->text();
    EXPECT_TRUE(yazilar.contains(QStringLiteral("2 halls"))) << yazilar.join(u'|').toStdString();
    EXPECT_EQ(yazilar.count(QStringLiteral("1 class")), 2) << yazilar.join(u'|').toStdString();
    // Catches a label that fell back to the bare word "item" or "items"; the word boundaries let
    // longer words pass.
    for (const QString& y : std::as_const(yazilar))
        EXPECT_FALSE(y.contains(QRegularExpression(QStringLiteral("\\bitems?\\b")))) << y.toStdString();
    qobject_cast<QToolButton*>(editor->kaydetDugmesi())->click();
    ASSERT_EQ(ec->eklenenPlanlar.size(), 1);
    // Saving returns the editor to its first page and leaves it open, hence the explicit close.
    EXPECT_EQ(ec->sayfaController.sessizDeger(), 0);
    ec->onKapat();

    liste = ustEkran<PlanListeEkran>();
    ASSERT_TRUE(liste);
    PlanListeController* lc = liste->controller();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lc->gosterilenler.size() == 1; }, 10000));
    resim("plan_liste");
    const auto satir = lc->gosterilenler.first();

    // Reopened: the choices come back from the stored seats.
    lc->onGuncelleEkrani(satir);
    editor = ustEkran<PlanEditEkran>();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->controller()->isGuncelleme.sessizDeger());
    EXPECT_EQ(editor->controller()->secilenOgrenciSayisi.sessizDeger(), 14);
    EXPECT_EQ(editor->controller()->secilenSalonlar.size(), 2);
    EXPECT_EQ(editor->controller()->gozetmenler.size(), 2);
    // The first editor was closed, so ec has to point at the reopened one's controller.
    ec = editor->controller();
    ec->sayfayaGit(3);
    resim("plan_edit_degistir");
    ec->onKapat();

    // Two students of different courses swap desks by hand.
    lc = ustEkran<PlanListeEkran>()->controller();
    lc->manuelYerlesimAc(satir);
    auto* manuel = ustEkran<ManuelYerlesimEkran>();
    ASSERT_TRUE(manuel);
    ManuelYerlesimController* mc = manuel->controller();
    resim("manuel_yerlesim");
    const PlanDagilimEntity* x = nullptr;
    const PlanDagilimEntity* y = nullptr;
    // Takes the first seated student of the hall on show as x, and the first one after that with
    // another course as y. Empty desks and rows with a negative sira are passed over.
    for (const PlanDagilimEntity& d : mc->plan->dagilimlar) {
        if (d.ogrenciUid == 0 || d.sira < 0 || d.salonUid != mc->mevcutSalon.uid)
            continue;
        if (!x)
            x = &d;
        else if (d.dersUid != x->dersUid && !y)
            y = &d;
    }
    ASSERT_TRUE(x && y);
    // x and y point into the plan's own list, which the moves below work on. The copies keep the
    // old desks, which are needed after both students have left them.
    const PlanDagilimEntity xd = *x, yd = *y;
    const OgrenciEntity xo = *mc->ogrenciBul(xd.ogrenciUid), yo = *mc->ogrenciBul(yd.ogrenciUid);
    // Both students are lifted before either is seated, so each target desk is free. With x at
    // block 0, row 0 and y at block 1, row 2, x ends at 1,2 and y at 0,0.
    mc->onPlanDagilimiBeklemeyeAl(xd.uid);
    mc->onPlanDagilimiBeklemeyeAl(yd.uid);
    EXPECT_EQ(mc->getBekleyenOgrenciEntityListe().size(), 2);
    mc->onOgrenciyiYerlestir(xo, yd.blok, yd.sira);
    mc->onOgrenciyiYerlestir(yo, xd.blok, xd.sira);
    resim("manuel_yerlesim_sonra");
    qobject_cast<QToolButton*>(manuel->findChild<QToolButton*>(QStringLiteral("kaydetDugmesi")))->click();
    EXPECT_TRUE(mc->isKaydedildi);
    // Reads the table itself rather than the controller, to show that the save stored the first
    // student at the other's block and row.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT h || ',' || g FROM h WHERE e=%1").arg(xo.uid)),
              QStringList{QStringLiteral("%1,%2").arg(yd.blok).arg(yd.sira)});

    // The stored seats against the independent checker.
    DagitimKurulum k;
    k.salonlar = vt().salon().listeleHizli();
    // The store is filled completely before the loop below takes addresses from it, so no
    // push_back follows a pointer. Those pointers are valid only as long as k is.
    for (OgrenciEntity& o : vt().ogrenci().listeleHizli())
        k.ogrenciDeposu.push_back(o);
    for (const DersEntity& d : vt().ders().listeleHizli()) {
        k.dersler << d;
        QList<OgrenciEntity*> ogrenciler;
        for (const DersOgrenciEntity& bag : d.ogrenciler)
            for (OgrenciEntity& o : k.ogrenciDeposu)
                if (o.uid == bag.ogrenciUid)
                    ogrenciler << &o;
        // Appended once per course, even when empty, so that the lists stay in step with k.dersler
        // by index.
        k.dersOgrencileri << ogrenciler;
    }
    QList<PlanDagilimEntity> kayitlar = vt().planDagilim().listeleFromPlan(satir->uid);
    // One row for each of the 15 places, one more than the 14 students.
    EXPECT_EQ(kayitlar.size(), 15);
    // The loop is by reference, so the plan's uid is cleared in the very rows handed to the
    // checker.
    for (PlanDagilimEntity& d : kayitlar)
        d.planUid = 0;
    const OturmaDenetimi denetim = oturmayiDenetle(k, kayitlar, true);
    EXPECT_TRUE(denetim.hatalar.isEmpty()) << denetim.hatalar.join(QLatin1Char('\n')).toStdString();
}

// Escape on the plan editor does what its close button does: it hands the
// saved plan back, and the plan list shows it at once.
TEST_F(PlanYolu, escapeKaydedilenPlaniListeyeVerir)
{
    salonEkle(9, "A", {3, 3});
    QList<OgrenciEntity> a;
    for (int i = 0; i < 4; ++i)
        a << ogrenciEkle(100 + i, 9, "A", i % 2 + 1);
    dersEkle("Maths", 9, a);

    gezgin->push(new PlanListeEkran);
    auto* liste = ustEkran<PlanListeEkran>();
    ASSERT_TRUE(liste);
    PlanListeController* lc = liste->controller();
    // The list starts empty, so the single row found at the end can only be the plan saved here.
    ASSERT_TRUE(lc->gosterilenler.isEmpty());
    liste->ekleDugmesi()->click();
    auto* editor = ustEkran<PlanEditEkran>();
    ASSERT_TRUE(editor);
    PlanEditController* ec = editor->controller();
    ec->raporAc = [](const PlanEntity&, std::function<void()> bitti) { bitti(); };
    ec->adDegisti("Quiz");
    ec->setTarih(pazartesi());
    ec->saatDegisti("1");
    secHepsi(ec->dersGruplari);
    for (SecimItem& item : ec->salonGruplari.first()->itemler)
        item.secili = true;
    ec->onSalonSecim();
    qobject_cast<QToolButton*>(editor->kaydetDugmesi())->click();
    // The plan must be saved before Escape is pressed, or there would be nothing to hand back.
    ASSERT_EQ(ec->eklenenPlanlar.size(), 1);

    QTest::keyClick(editor, Qt::Key_Escape);
    // Compares with the pointer fetched at the start: Escape must uncover the same list screen,
    // not a new one.
    ASSERT_EQ(gezgin->ust(), liste) << "Escape left the editor";
    // The same list shows it: it is not left and opened again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lc->gosterilenler.size() == 1; }, 10000));
    EXPECT_EQ(lc->gosterilenler.first()->ad, QStringLiteral("Quiz"));
    resim("plan_liste_escape");
}

} // namespace
