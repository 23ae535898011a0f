/*
 * Puts a page navigator through its moves and checks where results go, when a controller's load
 * step runs and that it is disposed once on the ways off the stack. The shared record is a static
 * map of counters keyed by name: controllers add to it, and the tests can still read it after
 * those controllers are gone. The fixture empties the map and shows a navigator before each of its
 * tests, because load steps wait for a drawn frame. Pages that leave are deleted by posted events,
 * so a test has to process these before it can expect a page to be gone.
 */
#include "engine/state/Controller.h"
#include "engine/state/ControllerKayit.h"
#include "engine/state/Gezgin.h"
#include "engine/state/KareIzleyici.h"
#include "engine/state/Sayfa.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <map>

namespace {

// How often each named controller ran its steps.
struct Sayac {
    int yuklendi = 0;
    int kapatildi = 0;
};
std::map<QString, Sayac>& sayaclar()
{
    // Reading a name that was never counted inserts a zero entry, so a check for 0 also passes for
    // a misspelled name.
    static std::map<QString, Sayac> s;
    return s;
}

class SayanController : public Controller
{
public:
    // Touching the map here creates a zero entry at once, so a loop over the whole map also meets
    // a controller that was never loaded or disposed. The lookup uses the member because the
    // parameter has been moved from.
    explicit SayanController(QString ad) : _ad(std::move(ad)) { sayaclar()[_ad]; }
    QString _ad;

protected:
    void yuklendi() override { ++sayaclar()[_ad].yuklendi; }
    void kapatildi() override { ++sayaclar()[_ad].kapatildi; }
};

// A second type without steps of its own, used to give a page two controllers and to tell lookups
// by type apart.
class BaskaController : public Controller
{
};

class TestSayfa : public Sayfa
{
public:
    explicit TestSayfa(const QString& ad)
    {
        setAd(ad);
        // The controller is counted under the page's name, so a test reads the counts of page "a"
        // with the key "a".
        controller = controllerEkle(new SayanController(ad));
        auto* y = new QVBoxLayout(this);
        auto* etiket = new QLabel(ad, this);
        // An opaque child covering the page: the page itself may get no paint.
        etiket->setAutoFillBackground(true);
        // With the default margins a strip of the page would stay uncovered and be painted, which
        // would defeat the opaque label.
        y->setContentsMargins(0, 0, 0, 0);
        y->addWidget(etiket);
    }
    SayanController* controller;
};

// Travels inside a QVariant, so it must stay copyable and default constructible.
struct KayitArgument {
    qint64 uid = 0;
    QString baslik;
};

class GezginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The map outlives each test; a count left by an earlier one would turn an expected 1 into
        // 2.
        sayaclar().clear();
        gezgin = new Gezgin;
        gezgin->resize(400, 300);
        gezgin->show();
        // Without an exposed window no frame may be drawn, and the waits for load steps would run
        // into their time limit.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gezgin));
    }
    void TearDown() override
    {
        // A test may delete the navigator itself if it sets the pointer to null, since deleting
        // null does nothing.
        delete gezgin;
        // No event loop runs after the test, so pending deletions are carried out here instead of
        // reaching into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void olaylariIsle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    Gezgin* gezgin = nullptr;
};

} // namespace

TEST_F(GezginTest, LoadStepRunsOnceAfterTheFirstFrame)
{
    auto* a = new TestSayfa(QStringLiteral("a"));
    gezgin->push(a);
    // The window is already shown, yet push itself must return before the load step runs.
    EXPECT_EQ(sayaclar()[QStringLiteral("a")].yuklendi, 0) << "load step ran before any frame";
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->controller->isYuklendi(); }, 10000));
    EXPECT_TRUE(a->isIlkKareCizildi());

    // Covered and shown again: still once.
    gezgin->push(new TestSayfa(QStringLiteral("b")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayaclar()[QStringLiteral("b")].yuklendi == 1; }, 10000));
    // Becomes null when the page is really deleted, which happens later than the pop.
    QPointer<Sayfa> b = gezgin->ust();
    gezgin->pop();
    // Shown again and drawn again: its load step must not run a second time.
    bool cizildi = false;
    KareIzleyici::sonrakiKaredenSonra(a, a, [&] { cizildi = true; });
    // Asks for a repaint so that there is a next frame for the callback to follow.
    gezgin->update();
    // Both conditions are needed: counting before the new frame would pass just because nothing
    // had happened yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cizildi && b.isNull(); }, 10000));
    EXPECT_EQ(sayaclar()[QStringLiteral("a")].yuklendi, 1);
    // Being covered by another page is not a disposal; only the popped page counts one.
    EXPECT_EQ(sayaclar()[QStringLiteral("a")].kapatildi, 0);
    EXPECT_EQ(sayaclar()[QStringLiteral("b")].kapatildi, 1);
}

TEST_F(GezginTest, PopDeliversTheResultToThePushersCallback)
{
    gezgin->push(new TestSayfa(QStringLiteral("liste")));
    QList<QVariant> sonuclar;
    // Noted inside the callback to show that the popped page has already left the stack by then,
    // so a callback can navigate from the page that pushed.
    Sayfa* ustSayfaCagrida = nullptr;
    gezgin->push(new TestSayfa(QStringLiteral("duzenle")), {}, [&](const QVariant& s) {
        sonuclar << s;
        ustSayfaCagrida = gezgin->ust();
    });
    ASSERT_EQ(gezgin->derinlik(), 2);
    EXPECT_TRUE(gezgin->pop(QStringLiteral("kaydedildi")));
    ASSERT_EQ(sonuclar.size(), 1);
    EXPECT_EQ(sonuclar.first().toString(), QStringLiteral("kaydedildi"));
    ASSERT_NE(ustSayfaCagrida, nullptr);
    EXPECT_EQ(ustSayfaCagrida->ad(), QStringLiteral("liste"));
    // Disposal happens within pop, without waiting for the page's deletion.
    EXPECT_EQ(sayaclar()[QStringLiteral("duzenle")].kapatildi, 1);

    // The root page does not pop.
    EXPECT_FALSE(gezgin->pop(1));
    // A refused pop changes nothing: the depth stays 1 and no callback adds a second result.
    EXPECT_EQ(gezgin->derinlik(), 1);
    EXPECT_EQ(sonuclar.size(), 1);

    // A plain pop (back) answers an invalid result.
    gezgin->push(new TestSayfa(QStringLiteral("x")), {}, [&](const QVariant& s) { sonuclar << s; });
    gezgin->pop();
    ASSERT_EQ(sonuclar.size(), 2);
    EXPECT_FALSE(sonuclar.last().isValid());
}

TEST_F(GezginTest, ReplaceAllDisposesEveryControllerExactlyOnce)
{
    const QStringList adlar{QStringLiteral("k"), QStringLiteral("ana"), QStringLiteral("plan"), QStringLiteral("detay")};
    int geriCagri = 0;
    QList<QPointer<Sayfa>> sayfalar;
    for (const QString& ad : adlar) {
        auto* s = new TestSayfa(ad);
        s->controllerEkle(new BaskaController, ad); // a second controller per page
        sayfalar << s;
        gezgin->push(s, {}, [&](const QVariant&) { ++geriCagri; });
    }
    // Only the top page is waited for; the checks below want one disposal from each of the four,
    // whether or not its load step ran.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayaclar()[QStringLiteral("detay")].yuklendi == 1; }, 10000));
    const int kayitOnce = ControllerKayit::inst().sayi();
    // Four pages with two controllers each, one untagged and one tagged with the page's name. The
    // registry is shared by the whole program, so this also needs earlier tests to have left it
    // empty.
    EXPECT_EQ(kayitOnce, 8);

    auto* yeni = new TestSayfa(QStringLiteral("karsilama"));
    gezgin->replaceAll(yeni);
    EXPECT_EQ(gezgin->derinlik(), 1);
    EXPECT_EQ(gezgin->ust(), yeni);
    // Checked before the deletion events are processed, so the count of 1 comes from replaceAll
    // itself.
    for (const QString& ad : adlar)
        EXPECT_EQ(sayaclar()[ad].kapatildi, 1) << ad.toStdString();
    EXPECT_EQ(geriCagri, 0) << "the pages that waited for a result are gone";
    EXPECT_EQ(sayaclar()[QStringLiteral("karsilama")].kapatildi, 0);

    // Deleting the pages later must not dispose them again.
    olaylariIsle();
    for (const auto& s : sayfalar)
        EXPECT_TRUE(s.isNull());
    for (const QString& ad : adlar)
        EXPECT_EQ(sayaclar()[ad].kapatildi, 1) << ad.toStdString();
    EXPECT_EQ(ControllerKayit::inst().sayi(), 1);
    EXPECT_EQ(ControllerKayit::inst().find<SayanController>()->_ad, QStringLiteral("karsilama"));

    // And the navigator going away disposes the last one once.
    delete gezgin;
    // Keeps TearDown from deleting the navigator a second time.
    gezgin = nullptr;
    EXPECT_EQ(sayaclar()[QStringLiteral("karsilama")].kapatildi, 1);
    EXPECT_EQ(ControllerKayit::inst().sayi(), 0);
}

TEST_F(GezginTest, ReplaceHandsItsResultToTheReplacedPagesPusher)
{
    gezgin->push(new TestSayfa(QStringLiteral("kok")));
    QVariant alinan;
    gezgin->push(new TestSayfa(QStringLiteral("eski")), {}, [&](const QVariant& s) { alinan = s; });
    // The last argument is the result for whoever pushed "eski". Its callback gets the 5, and the
    // depth stays 2 because one page takes the place of another.
    gezgin->replace(new TestSayfa(QStringLiteral("yeni")), {}, 5);
    EXPECT_EQ(alinan.toInt(), 5);
    EXPECT_EQ(gezgin->derinlik(), 2);
    EXPECT_EQ(gezgin->ust()->ad(), QStringLiteral("yeni"));
    EXPECT_EQ(sayaclar()[QStringLiteral("eski")].kapatildi, 1);
}

TEST_F(GezginTest, EveryWayOffTheStackDisposesEachControllerExactlyOnce)
{
    struct Durum {
        const char* ad;
        std::function<void(Gezgin*)> islem;
        QStringList gidenler; // pages that leave the stack
    };
    // Each row starts from the stack a, b, c with c on top. popUntil stops at the page its
    // condition accepts and keeps it, so only b and c go.
    const Durum tablo[] = {
        {"pop", [](Gezgin* g) { g->pop(QStringLiteral("tamam")); }, {QStringLiteral("c")}},
        {"replace", [](Gezgin* g) { g->replace(new TestSayfa(QStringLiteral("yeni")), {}, 1); }, {QStringLiteral("c")}},
        {"popUntil", [](Gezgin* g) { g->popUntil([](Sayfa* s) { return s->ad() == QStringLiteral("a"); }); },
         {QStringLiteral("b"), QStringLiteral("c")}},
        {"replaceAll", [](Gezgin* g) { g->replaceAll(new TestSayfa(QStringLiteral("yeni"))); },
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
    };
    for (const Durum& d : tablo) {
        SCOPED_TRACE(d.ad);
        // The rows reuse the same page names, so counts must not carry over.
        sayaclar().clear();
        auto* g = new Gezgin;
        for (const QString& ad : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
            g->push(new TestSayfa(ad));
        d.islem(g);
        olaylariIsle(); // the pages that left are deleted: no second disposal
        for (const QString& ad : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
            const int beklenen = d.gidenler.contains(ad) ? 1 : 0;
            EXPECT_EQ(sayaclar()[ad].kapatildi, beklenen) << ad.toStdString();
        }
        // Each page here brings exactly one controller, so the registry must match the depth: 2
        // after pop, 3 after replace, 1 after popUntil and after replaceAll.
        EXPECT_EQ(ControllerKayit::inst().sayi(), g->derinlik()) << "a disposed controller is still registered";
        delete g; // the rest go with the navigator, once
        // The map also holds "yeni" in the rows that create it, so the replacement page is checked
        // too.
        for (const auto& [ad, sayac] : sayaclar())
            EXPECT_EQ(sayac.kapatildi, 1) << ad.toStdString();
        EXPECT_EQ(ControllerKayit::inst().sayi(), 0);
    }
}

TEST_F(GezginTest, RouteArgumentsReachThePage)
{
    auto* s = new TestSayfa(QStringLiteral("d"));
    gezgin->push(s, QVariant::fromValue(KayitArgument{42, QStringLiteral("9-A")}));
    const auto arg = s->arguman<KayitArgument>();
    EXPECT_EQ(arg.uid, 42);
    EXPECT_EQ(arg.baslik, QStringLiteral("9-A"));
    auto* bos = new TestSayfa(QStringLiteral("e"));
    gezgin->push(bos);
    // A page pushed without an argument sees an invalid QVariant, not a default value of some
    // type.
    EXPECT_FALSE(bos->arguman().isValid());
}

TEST_F(GezginTest, RegistryFindsTheNewestLiveControllerOfAType)
{
    EXPECT_EQ(ControllerKayit::inst().find<SayanController>(), nullptr);
    auto* a = new TestSayfa(QStringLiteral("a"));
    gezgin->push(a);
    auto* b = new TestSayfa(QStringLiteral("b"));
    gezgin->push(b);
    EXPECT_EQ(ControllerKayit::inst().find<SayanController>(), b->controller);
    EXPECT_FALSE(ControllerKayit::inst().varMi<BaskaController>());
    gezgin->pop();
    // The lookup falls back to the older controller right after the pop, although the events that
    // delete page b have not been processed.
    EXPECT_EQ(ControllerKayit::inst().find<SayanController>(), a->controller);

    // A tagged entry is separate from the untagged one.
    BaskaController kalici;
    // Registered by hand, with no page behind it, so nothing but the call to kapat below takes it
    // out before the last check.
    ControllerKayit::inst().put(&kalici, QStringLiteral("servis"));
    EXPECT_EQ(ControllerKayit::inst().find<BaskaController>(QStringLiteral("servis")), &kalici);
    EXPECT_EQ(ControllerKayit::inst().find<BaskaController>(), nullptr);
    kalici.kapat();
    EXPECT_EQ(ControllerKayit::inst().find<BaskaController>(QStringLiteral("servis")), nullptr);
}

TEST_F(GezginTest, ANavigationContextIsTheActiveNavigatorsTopPage)
{
    EXPECT_EQ(Gezgin::aktif(), gezgin);
    // With no page on the stack the navigator itself serves as the context.
    EXPECT_EQ(Gezgin::baglam(), gezgin);
    auto* s = new TestSayfa(QStringLiteral("a"));
    gezgin->push(s);
    EXPECT_EQ(Gezgin::baglam(), s);

    Gezgin ikinci;
    EXPECT_EQ(Gezgin::aktif(), &ikinci) << "the newest navigator is the context";
    Gezgin::setAktif(gezgin);
    EXPECT_EQ(Gezgin::aktif(), gezgin);
}

TEST_F(GezginTest, SnackBarsShowOneAtATimeAndCloseThemselves)
{
    gezgin->push(new TestSayfa(QStringLiteral("a")));
    // Both bars are requested at once: the first opens and the second waits, which gives the queue
    // count of 1 below.
    gezgin->snackBarGoster({QStringLiteral("Kaydedildi"), QStringLiteral("Plan kaydedildi"), Qt::darkGreen, Qt::white, 60});
    gezgin->snackBarGoster({{}, QStringLiteral("ikinci"), Qt::black, Qt::white, 5000});
    ASSERT_NE(gezgin->acikSnackBar(), nullptr);
    EXPECT_EQ(gezgin->acikSnackBar()->baslikMetni(), QStringLiteral("Kaydedildi"));
    EXPECT_EQ(gezgin->acikSnackBar()->mesajMetni(), QStringLiteral("Plan kaydedildi"));
    EXPECT_TRUE(gezgin->acikSnackBar()->isVisible());
    EXPECT_EQ(gezgin->bekleyenSnackBarSayisi(), 1);
    // Over the page, inside the navigator, at the bottom.
    const QRect alan = gezgin->acikSnackBar()->geometry();
    EXPECT_TRUE(gezgin->rect().contains(alan));
    // The fixture makes the navigator 300 high, so the bar has to start below 150.
    EXPECT_GT(alan.top(), gezgin->height() / 2);

    // The open bar is tested for null first because there may be none between the first closing
    // and the second opening.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return gezgin->acikSnackBar() && gezgin->acikSnackBar()->mesajMetni() == QStringLiteral("ikinci"); },
        10000));
    EXPECT_EQ(gezgin->bekleyenSnackBarSayisi(), 0);
    gezgin->snackBarlariKapat();
    EXPECT_EQ(gezgin->acikSnackBar(), nullptr);
}

namespace {
// Replaces its own page with the next screen from its load step, as a
// welcome screen does.
class YerineGecenController : public Controller
{
public:
    std::function<void()> yukleninceYap;
    // Points to a counter in the test, which can still be read once the controller is gone.
    int* kapatma = nullptr;

protected:
    void yuklendi() override { yukleninceYap(); }
    void kapatildi() override { ++*kapatma; }
};
} // namespace

// The page leaves the stack while its own load step is still running, so it has to stay alive
// until that call returns, and the rest of its loading must be dropped.
TEST_F(GezginTest, ALoadStepThatReplacesItsOwnPageIsSafe)
{
    int kapatma = 0;
    auto* karsilama = new Sayfa;
    auto* c = karsilama->controllerEkle(new YerineGecenController);
    karsilama->controllerEkle(new SayanController(QStringLiteral("ikinci")));
    c->kapatma = &kapatma;
    QPointer<Sayfa> eski = karsilama;
    TestSayfa* ana = nullptr;
    // Set before the push, because the load step calls this function without checking that it is
    // there.
    c->yukleninceYap = [&] { gezgin->replaceAll(ana = new TestSayfa(QStringLiteral("ana"))); };
    QSignalSpy yuklendi(karsilama, &Sayfa::yuklendi);
    gezgin->push(karsilama);
    // The new page is null until the load step has run, hence the test of the pointer first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ana && ana->controller->isYuklendi(); }, 10000));
    EXPECT_EQ(kapatma, 1);
    EXPECT_EQ(sayaclar()[QStringLiteral("ikinci")].yuklendi, 0) << "a controller of a page already gone was loaded";
    EXPECT_EQ(sayaclar()[QStringLiteral("ikinci")].kapatildi, 1);
    // The page was replaced halfway through loading, so it must not announce that it has loaded.
    EXPECT_EQ(yuklendi.count(), 0);
    olaylariIsle();
    EXPECT_TRUE(eski.isNull());
    EXPECT_EQ(gezgin->derinlik(), 1);
    EXPECT_EQ(kapatma, 1);
}

TEST(Sayfa, APageDeletedOffTheStackDisposesItsControllers)
{
    // This test has no fixture, so it empties the shared counters itself.
    sayaclar().clear();
    {
        TestSayfa s(QStringLiteral("yalniz"));
        s.controller->kapat(); // early and again at deletion: still once
    }
    EXPECT_EQ(sayaclar()[QStringLiteral("yalniz")].kapatildi, 1);
    EXPECT_EQ(ControllerKayit::inst().sayi(), 0);
}
