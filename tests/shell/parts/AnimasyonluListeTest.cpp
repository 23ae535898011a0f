#include "shell/parts/AnimasyonluListe.h"
#include "engine/state/Sayfa.h"
#include "shell/parts/AppBarArama.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "shell/parts/ListeControllerBase.h"

#include "TestKayit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTimer>
#include <QLabel>
#include <QMap>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Waits for an asynchronous list operation to finish.
// A real event loop (QTest::qWaitFor sleeps between its turns, which would
// make one-row-per-turn inserts look slow).
template <class F>
void bekle(F&& islem)
{
    bool bitti = false;
    QEventLoop dongu;
    islem([&] {
        bitti = true;
        dongu.quit();
    });
    if (!bitti) {
        QTimer::singleShot(10000, &dongu, &QEventLoop::quit);
        dongu.exec();
    }
    ASSERT_TRUE(bitti);
}

QString okunus(const AnimasyonluListeState& s)
{
    QStringList adlar;
    for (const KayitPtr& k : s.liste())
        adlar << static_cast<TestKayit*>(k.get())->ad;
    return adlar.join(u',');
}

QList<KayitPtr> kayitlar(std::initializer_list<std::pair<int, const char*>> l)
{
    QList<KayitPtr> liste;
    for (const auto& [id, ad] : l)
        liste.append(TestKayit::yap(id, QString::fromUtf8(ad)));
    return liste;
}

TEST(AnimasyonluListeTest, BulkInsertKeepsListOrderLastShownFirst)
{
    AnimasyonluListeState s;
    QSignalSpy eklenen(&s, &AnimasyonluListeState::satirEklendi);
    bekle([&](Bitti b) { s.ekleToplu(kayitlar({{1, "A"}, {2, "B"}, {3, "C"}}), b); });
    EXPECT_EQ(okunus(s), QStringLiteral("A,B,C"));
    ASSERT_EQ(eklenen.size(), 3);
    for (const auto& sinyal : eklenen) {
        EXPECT_EQ(sinyal.at(0).toInt(), 0);   // every row goes on top
        EXPECT_EQ(sinyal.at(1).toInt(), 100); // below 40 rows: 100 ms each
    }
}

TEST(AnimasyonluListeTest, EmptyBulkInsertChangesNothing)
{
    AnimasyonluListeState s;
    QSignalSpy eklenen(&s, &AnimasyonluListeState::satirEklendi);
    QSignalSpy yenilenen(&s, &AnimasyonluListeState::hepsiYenilendi);
    bool bitti = false;
    s.ekleToplu({}, [&] { bitti = true; });
    EXPECT_TRUE(bitti);
    EXPECT_EQ(eklenen.size() + yenilenen.size(), 0);
}

TEST(AnimasyonluListeTest, EqualRecordMergesInsteadOfAddingARow)
{
    AnimasyonluListeState s;
    const auto ilk = kayitlar({{1, "A"}, {2, "B"}});
    bekle([&](Bitti b) { s.ekleToplu(ilk, b); });
    QSignalSpy eklenen(&s, &AnimasyonluListeState::satirEklendi);
    QSignalSpy yenilenen(&s, &AnimasyonluListeState::hepsiYenilendi);
    bekle([&](Bitti b) { s.ekle(TestKayit::yap(2, QStringLiteral("B2")), b); });
    EXPECT_EQ(okunus(s), QStringLiteral("A,B2"));
    EXPECT_EQ(s.liste().at(1), ilk.at(1)); // the shown object took the new fields
    EXPECT_EQ(eklenen.size(), 0);
    EXPECT_EQ(yenilenen.size(), 1);

    // A new list with old and new records: the old ones merge, the new ones go on top.
    bekle([&](Bitti b) { s.ekleToplu(kayitlar({{3, "C"}, {1, "A2"}, {4, "D"}}), b); });
    EXPECT_EQ(okunus(s), QStringLiteral("C,D,A2,B2"));
}

TEST(AnimasyonluListeTest, PerRowTimesFallWithTheCount)
{
    const std::pair<int, int> tablo[] = {{1, 100}, {39, 100}, {40, 60}, {79, 60}, {80, 30}, {199, 30}, {200, 1}, {5000, 1}};
    for (const auto& [n, ms] : tablo)
        EXPECT_EQ(AnimasyonluListeState::_getBeklemeSuresi(n), ms) << n;
}

TEST(AnimasyonluListeTest, FilterDuringBulkInsertEndsWithTheLaterList)
{
    AnimasyonluListeState s;
    bool ilkBitti = false;
    s.ekleToplu(kayitlar({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}}), [&] { ilkBitti = true; });
    QTest::qWait(0); // a row or two of the first call are in
    bekle([&](Bitti b) { s.filtrele(kayitlar({{7, "X"}, {8, "Y"}}), b); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ilkBitti; }, 10000));
    // No row of the first call comes in later, one row's time on.
    QSignalSpy eklenen(&s, &AnimasyonluListeState::satirEklendi);
    EXPECT_FALSE(eklenen.wait(AnimasyonluListeState::_getBeklemeSuresi(5) + 50));
    EXPECT_EQ(okunus(s), QStringLiteral("X,Y"));
}

TEST(AnimasyonluListeTest, RemovalIsByIdentity)
{
    AnimasyonluListeState s;
    const auto l = kayitlar({{1, "A"}, {2, "B"}});
    bekle([&](Bitti b) { s.ekleToplu(l, b); });
    bekle([&](Bitti b) { s.sil(TestKayit::yap(1, QStringLiteral("A")), b); }); // equal, not the same object
    EXPECT_EQ(okunus(s), QStringLiteral("A,B"));
    bekle([&](Bitti b) { s.sil(l.at(0), b); });
    EXPECT_EQ(okunus(s), QStringLiteral("B"));
}

TEST(AnimasyonluListeTest, ScreenPartShowsRowsAndTheEmptyNotice)
{
    ListeAnahtari anahtar;
    EXPECT_EQ(anahtar.state(), nullptr);
    {
        AnimasyonluListe liste(anahtar, [](const KayitPtr& k) {
            return new QLabel(static_cast<TestKayit*>(k.get())->ad);
        });
        liste.resize(300, 400);
        liste.show();
        ASSERT_NE(anahtar.state(), nullptr);
        EXPECT_TRUE(liste.isBosGorunur());
        auto* bos = qobject_cast<KayitBulunmuyor*>(liste.bosParca());
        ASSERT_NE(bos, nullptr);
        EXPECT_EQ(bos->metin(), DilGenel::inst().itemBulunmuyor(QString()));

        bekle([&](Bitti b) { anahtar.state()->ekleToplu(kayitlar({{1, "A"}, {2, "B"}, {3, "C"}}), b); });
        EXPECT_FALSE(liste.isBosGorunur());
        QStringList gorunen;
        for (QWidget* w : liste.satirlar())
            gorunen << static_cast<QLabel*>(w)->text();
        EXPECT_EQ(gorunen, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));

        bekle([&](Bitti b) { anahtar.state()->filtrele(QList<KayitPtr>{}, b); });
        EXPECT_TRUE(liste.satirlar().isEmpty());
        EXPECT_TRUE(liste.isBosGorunur());
    }
    EXPECT_EQ(anahtar.state(), nullptr); // the key outlives the list but answers no state
}

// Tab stops only where the focus shows: a list without rows and a scroll
// frame around controls are passed by; a list with rows is a stop again.
TEST(AnimasyonluListeTest, TabPassesByAnEmptyListAndAScrollFrame)
{
    ListeAnahtari anahtar;
    QWidget pencere;
    auto* y = new QVBoxLayout(&pencere);
    auto* once = new QPushButton(QStringLiteral("once"));
    y->addWidget(once);
    auto* liste = new AnimasyonluListe(anahtar, [](const KayitPtr& k) { return new QLabel(static_cast<TestKayit*>(k.get())->ad); });
    y->addWidget(liste, 1);
    QVBoxLayout* ic = EkranParcalari::kaydirmaliAlan(y, &pencere);
    auto* icteki = new QPushButton(QStringLiteral("icteki"));
    ic->addWidget(icteki);
    pencere.resize(300, 500);
    pencere.show();
    pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));

    once->setFocus(Qt::TabFocusReason);
    QTest::keyClick(once, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), icteki);
    QTest::keyClick(icteki, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), once);

    bekle([&](Bitti b) { anahtar.state()->ekleToplu(kayitlar({{1, "A"}}), b); });
    QTest::keyClick(once, Qt::Key_Tab);
    EXPECT_TRUE(liste->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), icteki);
}

TEST(AnimasyonluListeTest, NounGoesIntoTheEmptyText)
{
    ListeAnahtari anahtar;
    AnimasyonluListe liste(anahtar, {}, DilGenel::inst().dosya());
    auto* bos = qobject_cast<KayitBulunmuyor*>(liste.bosParca());
    ASSERT_NE(bos, nullptr);
    EXPECT_EQ(bos->metin(), DilGenel::inst().itemBulunmuyor(DilGenel::inst().dosya()));
}

class SahteListeController : public ListeControllerBase<TestKayit>
{
public:
    int yuklenme = 0;

protected:
    void yuklendi() override { ++yuklenme; }
};

TEST(ListeControllerBaseTest, BeforeTheListIsBuiltEverythingIsEmpty)
{
    SahteListeController c;
    EXPECT_EQ(c.kayitSayisi(), 0);
    EXPECT_TRUE(c.secilenler().isEmpty());
    c.secimDegistir();
    EXPECT_FALSE(c.isSecimModu.sessizDeger());
    EXPECT_EQ(c.secilenAdet.sessizDeger(), 0);
    bool bitti = false;
    c.ekleToplu({TestKayit::yap(1, QStringLiteral("A"))}, [&] { bitti = true; });
    EXPECT_TRUE(bitti);
    EXPECT_EQ(c.kayitSayisi(), 0);
    c.yukle();
    EXPECT_EQ(c.yuklenme, 1);
}

TEST(ListeControllerBaseTest, SelectionActsOnShownRowsOnly)
{
    SahteListeController c;
    AnimasyonluListe liste(c.listeKey, [](const KayitPtr&) { return new QWidget; });
    QList<std::shared_ptr<TestKayit>> hepsi;
    for (int i = 1; i <= 8; ++i)
        hepsi.append(TestKayit::yap(i, QStringLiteral("K%1").arg(i)));
    // 3 of 8 are filtered out.
    const QList<std::shared_ptr<TestKayit>> gorunen = hepsi.mid(0, 5);
    bekle([&](Bitti b) { c.filtrele(gorunen, b); });
    EXPECT_EQ(c.kayitSayisi(), 5);

    c.secimDegistir();
    EXPECT_TRUE(c.isSecimModu.sessizDeger());
    EXPECT_EQ(c.secilenAdet.sessizDeger(), 5);
    EXPECT_EQ(c.secilenler().size(), 5);
    for (int i = 5; i < 8; ++i)
        EXPECT_FALSE(hepsi[i]->isSecildi);

    // A row handler toggles one record.
    hepsi[2]->isSecildi = false;
    c.secilenAdet.set(int(c.secilenler().size()));
    EXPECT_EQ(c.secilenAdet.sessizDeger(), 4);
    EXPECT_EQ(c.secilenler().first(), hepsi[0]);

    c.secimModunuDegistir();
    EXPECT_FALSE(c.isSecimModu.sessizDeger());
    EXPECT_EQ(c.secilenAdet.sessizDeger(), 4); // keeps its old value
    EXPECT_TRUE(c.secilenler().isEmpty());
    c.secimDegistir();
    EXPECT_EQ(c.secilenAdet.sessizDeger(), 5);
}

TEST(ListeControllerBaseTest, ClosingCancelsTheSubscription)
{
    SahteListeController c;
    QObject kaynak;
    int gelen = 0;
    c.abonelik = QObject::connect(&kaynak, &QObject::objectNameChanged, [&] { ++gelen; });
    kaynak.setObjectName(QStringLiteral("a"));
    c.kapat();
    kaynak.setObjectName(QStringLiteral("b"));
    EXPECT_EQ(gelen, 1);
}

// Ctrl+F anywhere on the screen opens the search as its search button does
// and, once open, takes the focus back to the field; a screen without a
// search button has no search to open.
TEST(AppBarAramaTest, CtrlFOpensTheSearchOfTheScreen)
{
    for (const bool dugmeli : {true, false}) {
        SCOPED_TRACE(dugmeli ? "with a search button" : "without one");
        Gozlenebilir<bool> acik(false);
        Sayfa ekran;
        auto* y = new QVBoxLayout(&ekran);
        AppBarArama::Secenekler s;
        s.baslik = AppBarOzel::baslikYazisi(QStringLiteral("Ogrenciler"));
        if (dugmeli) {
            auto* ara = AppBarOzel::ikonDugmesi(QIcon(), QStringLiteral("Ara"));
            ara->setObjectName(QStringLiteral("araDugmesi"));
            QObject::connect(qobject_cast<QAbstractButton*>(ara), &QAbstractButton::clicked, [&acik] { acik.set(true); });
            s.eylemler << ara;
        }
        auto* bar = new AppBarArama(acik, s);
        y->addWidget(bar);
        auto* satir = new QPushButton(QStringLiteral("satir"));
        y->addWidget(satir);
        ekran.resize(400, 300);
        ekran.show();
        ekran.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ekran));
        satir->setFocus(Qt::TabFocusReason);
        QTest::keyClick(satir, Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(acik.sessizDeger(), dugmeli);
        EXPECT_EQ(QApplication::focusWidget() == bar->aramaAlani(), dugmeli);
        if (!dugmeli)
            continue;
        QTest::keyClicks(bar->aramaAlani(), QStringLiteral("ali"));
        satir->setFocus(Qt::TabFocusReason);
        QTest::keyClick(satir, Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), bar->aramaAlani());
        EXPECT_EQ(bar->aramaAlani()->selectedText(), QStringLiteral("ali"));
    }
}

TEST(AppBarAramaTest, ReportsEachChangeOnceAndEmptiesOnBack)
{
    Gozlenebilir<bool> acik(false);
    QStringList bildirilen;
    AppBarArama::Secenekler s;
    s.degisti = [&](const QString& t) { bildirilen << t; };
    s.baslik = AppBarOzel::baslikYazisi(QStringLiteral("Ogrenciler"));
    AppBarArama bar(acik, s);
    bar.resize(400, 56);
    bar.show();
    EXPECT_FALSE(bar.isAramaGorunur());

    acik.set(true);
    EXPECT_TRUE(bar.isAramaGorunur());
    EXPECT_EQ(bar.aramaAlani()->placeholderText(), DilGenel::inst().ara());
    QTest::keyClicks(bar.aramaAlani(), QStringLiteral("a"));
    EXPECT_EQ(bildirilen, QStringList{QStringLiteral("a")});
    QTest::keyClick(bar.aramaAlani(), Qt::Key_Backspace);
    EXPECT_EQ(bildirilen, (QStringList{QStringLiteral("a"), QString()}));

    QTest::keyClicks(bar.aramaAlani(), QStringLiteral("ali"));
    bildirilen.clear();
    QTest::mouseClick(bar.geriDugmesi(), Qt::LeftButton);
    EXPECT_EQ(bildirilen, QStringList{QString()}); // once
    EXPECT_FALSE(acik.sessizDeger());
    EXPECT_FALSE(bar.isAramaGorunur());

    // Closing with an empty field reports nothing.
    acik.set(true);
    bildirilen.clear();
    bar.kapat();
    EXPECT_TRUE(bildirilen.isEmpty());
}

} // namespace

#include "shell/parts/Item.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QScrollBar>

#include <climits>

namespace {

QLabel* etiket(QWidget* satir)
{
    return qobject_cast<QLabel*>(satir);
}

QString ad(const KayitPtr& k)
{
    return static_cast<TestKayit*>(k.get())->ad;
}

QList<KayitPtr> uzunListe(int adet)
{
    QList<KayitPtr> liste;
    liste.reserve(adet);
    for (int i = 0; i < adet; ++i)
        liste.append(TestKayit::yap(i, QStringLiteral("R%1").arg(i)));
    return liste;
}

// Row labels alive under the list, made or waiting to be deleted.
qsizetype satirEtiketleri(const AnimasyonluListe& liste)
{
    return liste.findChildren<QLabel*>().size() - liste.bosParca()->findChildren<QLabel*>().size();
}

// The texts of the made rows, in order.
QStringList yapilanlar(const AnimasyonluListe& liste)
{
    QStringList adlar;
    for (QWidget* w : liste.satirlar())
        adlar << etiket(w)->text();
    return adlar;
}

// The made rows are a run of the shown records, in their order, and cover the view.
void yapilanlarSiradaVeGorunumuKaplar(const AnimasyonluListe& liste)
{
    const QStringList yapilan = yapilanlar(liste);
    ASSERT_FALSE(yapilan.isEmpty());
    QStringList hepsi;
    for (const KayitPtr& k : liste.state()->liste())
        hepsi << ad(k);
    const qsizetype bas = hepsi.indexOf(yapilan.first());
    ASSERT_GE(bas, 0);
    EXPECT_EQ(hepsi.mid(bas, yapilan.size()), yapilan);
    // Every row in the view is made, and made rows do not overlap.
    QWidget* g = liste.gorunum();
    int onceki = INT_MIN;
    for (QWidget* w : liste.satirlar()) {
        const QRect r(w->mapTo(g, QPoint(0, 0)), w->size());
        EXPECT_GE(r.top(), onceki);
        onceki = r.bottom() + 1;
    }
    const QRect ilk(liste.satirlar().first()->mapTo(g, QPoint(0, 0)), liste.satirlar().first()->size());
    const QRect son(liste.satirlar().last()->mapTo(g, QPoint(0, 0)), liste.satirlar().last()->size());
    EXPECT_LE(ilk.top(), std::max(0, 6 - liste.kaydirmaCubugu()->value()));
    if (liste.satir(int(hepsi.size()) - 1) == nullptr) {
        EXPECT_GE(son.bottom(), g->height());
    }
}

// A school's list redrawn at once (entering selection mode) stays quick:
// only the rows near the view are made again.
TEST(AnimasyonluListeTest, RedrawOfALongListMakesOnlyTheRowsNearTheView)
{
    ListeAnahtari anahtar;
    AnimasyonluListe liste(anahtar, [](const KayitPtr& k) {
        return new Item(new QLabel(static_cast<TestKayit*>(k.get())->ad),
                        Item::Secenekler{.secili = k->isSecildi,
                                         .sonEylemleri = QList<KaydirmaEylemi>{{QIcon(), QStringLiteral("Sil"), Qt::red, {}}}});
    });
    liste.resize(500, 700);
    liste.show();
    QElapsedTimer e;
    e.start();
    for (int i = 999; i >= 0; --i)
        anahtar.state()->_ekle(TestKayit::yap(i, QStringLiteral("Ogrenci %1").arg(i)), 0);
    std::printf("insert of 1000 rows: %lld ms\n", static_cast<long long>(e.elapsed()));
    QApplication::processEvents();
    for (const KayitPtr& k : anahtar.state()->liste())
        k->isSecildi = true;
    QElapsedTimer t;
    t.start();
    anahtar.state()->guncelle();
    QApplication::processEvents();
    std::printf("redraw of 1000 rows: %lld ms\n", static_cast<long long>(t.elapsed()));
    EXPECT_EQ(anahtar.state()->liste().size(), 1000);
    ASSERT_FALSE(liste.satirlar().isEmpty());
    EXPECT_LT(liste.satirlar().size(), 100);
    // The rows made again show the new state.
    for (QWidget* w : liste.satirlar())
        EXPECT_TRUE(qobject_cast<Item*>(w)->isSecili());
    QStringList ilk;
    for (QLabel* l : liste.satirlar().first()->findChildren<QLabel*>())
        ilk << l->text();
    EXPECT_TRUE(ilk.contains(QStringLiteral("Ogrenci 0"))) << ilk.join(u',').toStdString();
}

// A filter on a long list shows the new records at once; the old rows
// never show among them and do not outlive the change.
TEST(AnimasyonluListeTest, LongFilterShowsTheNewRowsOnlyAndDropsTheOldOnes)
{
    ListeAnahtari anahtar;
    AnimasyonluListe liste(anahtar, [](const KayitPtr& k) { return new QLabel(static_cast<TestKayit*>(k.get())->ad); });
    liste.resize(400, 600);
    liste.show();
    const QList<KayitPtr> hepsi = uzunListe(500);
    bekle([&](Bitti b) { anahtar.state()->filtrele(hepsi, b); });
    yapilanlarSiradaVeGorunumuKaplar(liste);

    // Every other record, in reverse order: a long list (over 200 rows).
    QList<KayitPtr> secilen;
    for (qsizetype i = hepsi.size() - 1; i >= 0; i -= 2)
        secilen.append(hepsi.at(i));
    ASSERT_GT(secilen.size(), 200);
    anahtar.state()->filtrele(secilen);
    // The first rows are made at once, in the new order.
    ASSERT_FALSE(liste.satirlar().isEmpty());
    EXPECT_EQ(yapilanlar(liste).first(), ad(secilen.first()));
    yapilanlarSiradaVeGorunumuKaplar(liste);
    for (QWidget* w : liste.satirlar())
        EXPECT_TRUE(w->isVisible());
    // The old rows go from the event loop; afterwards only the made ones are left.
    EXPECT_TRUE(QTest::qWaitFor([&] { return satirEtiketleri(liste) == liste.satirlar().size(); }, 5000))
        << satirEtiketleri(liste);

    // A short filter after it: the small-list path still animates rows in.
    bekle([&](Bitti b) { anahtar.state()->filtrele({hepsi.at(1), hepsi.at(0)}, b); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirEtiketleri(liste) == 2; }, 5000)) << satirEtiketleri(liste);
    EXPECT_EQ(yapilanlar(liste), (QStringList{QStringLiteral("R1"), QStringLiteral("R0")}));
}

// A long filter moves the made rows of records still shown instead of making
// them again; a redraw (a record changed) makes every row again. Records
// still to come hold room in the scroll range until the whole list arrives.
TEST(AnimasyonluListeTest, LongFilterKeepsTheRowsOfRecordsStillShown)
{
    ListeAnahtari anahtar;
    int yapilan = 0;
    AnimasyonluListe liste(anahtar, [&yapilan](const KayitPtr& k) {
        ++yapilan;
        return new QLabel(static_cast<TestKayit*>(k.get())->ad);
    });
    liste.resize(400, 600);
    liste.show();
    const QList<KayitPtr> hepsi = uzunListe(500);
    // The first 250 with 250 more to come.
    anahtar.state()->filtrele(hepsi.mid(0, 250), {}, 250);
    ASSERT_FALSE(liste.satirlar().isEmpty());
    const int satirYuksekligi = liste.satirlar().first()->height();
    EXPECT_GE(liste.kaydirmaCubugu()->maximum(), 500 * satirYuksekligi - liste.gorunum()->height());
    QMap<QString, QWidget*> onceki;
    for (QWidget* w : liste.satirlar())
        onceki.insert(static_cast<QLabel*>(w)->text(), w);

    // The whole list in the same order: no row is made again, none moves.
    yapilan = 0;
    anahtar.state()->filtrele(hepsi);
    EXPECT_EQ(yapilan, 0);
    for (QWidget* w : liste.satirlar())
        EXPECT_EQ(onceki.value(static_cast<QLabel*>(w)->text()), w);
    EXPECT_EQ(anahtar.state()->sonraGelecek(), 0);
    const int tamSon = liste.kaydirmaCubugu()->maximum();
    EXPECT_LT(tamSon, 500 * satirYuksekligi + satirYuksekligi);

    // Every third record dropped: the kept ones keep their rows at their new
    // places, in order and covering the view.
    QList<KayitPtr> secilen;
    for (qsizetype i = 0; i < hepsi.size(); ++i)
        if (i % 3 != 1)
            secilen.append(hepsi.at(i));
    QMap<QString, QWidget*> kalanlar;
    for (QWidget* w : liste.satirlar())
        kalanlar.insert(static_cast<QLabel*>(w)->text(), w);
    yapilan = 0;
    anahtar.state()->filtrele(secilen);
    yapilanlarSiradaVeGorunumuKaplar(liste);
    int korunan = 0;
    for (QWidget* w : liste.satirlar()) {
        if (kalanlar.value(static_cast<QLabel*>(w)->text()) == w)
            ++korunan;
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_GT(korunan, 0);
    EXPECT_EQ(yapilan, liste.satirlar().size() - korunan);
    EXPECT_TRUE(QTest::qWaitFor([&] { return satirEtiketleri(liste) == liste.satirlar().size(); }, 5000))
        << satirEtiketleri(liste);

    // A redraw makes every row again (a shown record may have changed).
    QWidget* ilk = liste.satirlar().first();
    anahtar.state()->guncelle();
    EXPECT_NE(liste.satirlar().first(), ilk);
}

// A list of 30,000 records: the scroll bar spans them all, scrolling makes
// the rows that come into view and drops the far ones, and the end of the
// list shows its last row.
TEST(AnimasyonluListeTest, ScrollingALongListMakesTheRowsInViewUpToTheLast)
{
    ListeAnahtari anahtar;
    int yapilan = 0;
    AnimasyonluListe liste(anahtar, [&](const KayitPtr& k) {
        ++yapilan;
        auto* l = new QLabel(static_cast<TestKayit*>(k.get())->ad);
        l->setFixedHeight(30);
        return l;
    });
    liste.resize(400, 600);
    liste.show();
    const QList<KayitPtr> hepsi = uzunListe(30000);
    QElapsedTimer t;
    t.start();
    bekle([&](Bitti b) { anahtar.state()->filtrele(hepsi, b); });
    std::printf("30000 rows shown: %lld ms, %d rows made\n", static_cast<long long>(t.elapsed()), yapilan);
    EXPECT_LT(yapilan, 100);
    QScrollBar* cubuk = liste.kaydirmaCubugu();
    EXPECT_EQ(cubuk->maximum(), 30000 * 30 + 12 - liste.gorunum()->height());
    yapilanlarSiradaVeGorunumuKaplar(liste);

    // Down a bit: the rows that came into view are made, those above kept.
    cubuk->setValue(300);
    yapilanlarSiradaVeGorunumuKaplar(liste);
    EXPECT_NE(liste.satir(0), nullptr);
    // Far down: the first rows are dropped, the rows there made.
    cubuk->setValue(15000 * 30);
    yapilanlarSiradaVeGorunumuKaplar(liste);
    EXPECT_EQ(liste.satir(0), nullptr);
    ASSERT_NE(liste.satir(15000), nullptr);
    EXPECT_EQ(etiket(liste.satir(15000))->text(), QStringLiteral("R15000"));

    // Keyboard: End to the last row, Home back to the first, Page Down a screen.
    QWidget* alan = liste.gorunum()->parentWidget();
    QTest::keyClick(alan, Qt::Key_End);
    EXPECT_EQ(cubuk->value(), cubuk->maximum());
    QWidget* son = liste.satir(29999);
    ASSERT_NE(son, nullptr);
    EXPECT_EQ(etiket(son)->text(), QStringLiteral("R29999"));
    EXPECT_TRUE(son->isVisible());
    const QRect yer(son->mapTo(liste.gorunum(), QPoint(0, 0)), son->size());
    EXPECT_TRUE(liste.gorunum()->rect().contains(yer)) << yer.y();
    EXPECT_EQ(liste.gorunum()->height() - yer.bottom() - 1, 6); // the bottom margin
    QTest::keyClick(alan, Qt::Key_Home);
    EXPECT_EQ(cubuk->value(), 0);
    ASSERT_NE(liste.satir(0), nullptr);
    QTest::keyClick(alan, Qt::Key_PageDown);
    EXPECT_EQ(cubuk->value(), cubuk->pageStep());
    // The arrows move the current row; the list scrolls only to keep it in view.
    const int sira = liste.guncelSira();
    EXPECT_GT(sira, 0);
    QTest::keyClick(alan, Qt::Key_Down);
    EXPECT_EQ(liste.guncelSira(), sira + 1);
    EXPECT_EQ(cubuk->value(), cubuk->pageStep());

    // Made rows stay bounded however far the list was scrolled.
    EXPECT_LT(liste.satirlar().size(), 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return satirEtiketleri(liste) == liste.satirlar().size(); }, 5000));
    liste.gosterSira(20000);
    ASSERT_NE(liste.satir(20000), nullptr);
    EXPECT_TRUE(liste.satir(20000)->isVisible());
}

// Rows scrolled far from the view show the records coming into it instead
// of new rows being made; rows left over wait hidden for the rows near the
// view and then go. A row its list cannot show another record in is made anew.
TEST(AnimasyonluListeTest, RowsLetGoShowTheRecordsComingIntoView)
{
    ListeAnahtari anahtar;
    int yapilan = 0;
    bool reddet = false;
    AnimasyonluListe liste(anahtar, [&](const KayitPtr& k) {
        ++yapilan;
        auto* l = new QLabel(ad(k));
        l->setFixedHeight(30);
        return l;
    });
    liste.setSatirYenileyici([&](QWidget* satir, const KayitPtr& k) {
        if (reddet)
            return false;
        etiket(satir)->setText(ad(k));
        return true;
    });
    liste.resize(400, 600);
    liste.show();
    const QList<KayitPtr> hepsi = uzunListe(2000);
    bekle([&](Bitti b) { anahtar.state()->filtrele(hepsi, b); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirEtiketleri(liste) == liste.satirlar().size(); }, 5000));
    const QList<QWidget*> ilkSatirlar = liste.satirlar();
    auto gorunenEtiketler = [&] {
        int n = 0;
        for (QLabel* l : liste.gorunum()->findChildren<QLabel*>())
            n += l->isVisibleTo(liste.gorunum()) ? 1 : 0;
        return n;
    };

    // Far down: the rows in view there are the rows let go above, each
    // showing its own record; none made, none of the others in sight.
    yapilan = 0;
    QScrollBar* cubuk = liste.kaydirmaCubugu();
    cubuk->setValue(1000 * 30);
    EXPECT_EQ(yapilan, 0);
    yapilanlarSiradaVeGorunumuKaplar(liste);
    for (QWidget* w : liste.satirlar())
        EXPECT_TRUE(ilkSatirlar.contains(w));
    EXPECT_EQ(gorunenEtiketler(), liste.satirlar().size());
    ASSERT_NE(liste.satir(1000), nullptr);
    EXPECT_EQ(etiket(liste.satir(1000))->text(), QStringLiteral("R1000"));
    // The rows near the view follow one turn later, the left over rows
    // first; then nothing is left over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirEtiketleri(liste) == liste.satirlar().size(); }, 5000))
        << satirEtiketleri(liste);
    yapilanlarSiradaVeGorunumuKaplar(liste);
    EXPECT_LT(yapilan, ilkSatirlar.size());

    // Rows that cannot show another record go, and new ones are made.
    reddet = true;
    yapilan = 0;
    cubuk->setValue(1500 * 30);
    EXPECT_GT(yapilan, 0);
    yapilanlarSiradaVeGorunumuKaplar(liste);
    EXPECT_EQ(etiket(liste.satir(1500))->text(), QStringLiteral("R1500"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return satirEtiketleri(liste) == liste.satirlar().size(); }, 5000))
        << satirEtiketleri(liste);
}

// A row that holds the focus goes in a long filter: the focus moving on
// scrolls the list while its rows are changing. The rows shown afterwards
// are those of the new records only, each showing its own.
TEST(AnimasyonluListeTest, FilterTakingTheFocusedRowAwayShowsOnlyTheNewRows)
{
    ListeAnahtari anahtar;
    AnimasyonluListe liste(anahtar, [](const KayitPtr& k) {
        auto* alan = new QLineEdit(ad(k));
        alan->setFixedHeight(30);
        return alan;
    });
    liste.resize(400, 600);
    liste.show();
    QApplication::setActiveWindow(&liste);
    const QList<KayitPtr> hepsi = uzunListe(1000);
    bekle([&](Bitti b) { anahtar.state()->filtrele(hepsi, b); });
    auto* odak = qobject_cast<QLineEdit*>(liste.satir(3));
    ASSERT_TRUE(odak);
    odak->setFocus();
    ASSERT_TRUE(odak->hasFocus());

    QList<KayitPtr> sonYarisi = hepsi.mid(500);
    bekle([&](Bitti b) { anahtar.state()->filtrele(sonYarisi, b); });
    QList<QWidget*> gorunen;
    for (QLineEdit* a : liste.gorunum()->findChildren<QLineEdit*>())
        if (a->isVisibleTo(liste.gorunum()))
            gorunen.append(a);
    EXPECT_EQ(gorunen.size(), liste.satirlar().size());
    for (int i = 0; i < sonYarisi.size(); ++i) {
        if (auto* a = qobject_cast<QLineEdit*>(liste.satir(i))) {
            EXPECT_EQ(a->text(), ad(sonYarisi.at(i)));
            EXPECT_TRUE(gorunen.contains(a));
        }
    }
}

// A record added or removed in view grows in or shrinks away; one far from
// the view comes or goes at once, and the rows in view stay in place.
TEST(AnimasyonluListeTest, VisibleRowsGrowInAndShrinkAwayFarOnesDoNot)
{
    ListeAnahtari anahtar;
    AnimasyonluListe liste(anahtar, [](const KayitPtr& k) {
        auto* l = new QLabel(static_cast<TestKayit*>(k.get())->ad);
        l->setFixedHeight(40);
        return l;
    });
    liste.resize(400, 400);
    liste.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
    const QList<KayitPtr> hepsi = uzunListe(1000);
    bekle([&](Bitti b) { anahtar.state()->filtrele(hepsi, b); });

    // On top, in view: the row starts from nothing and grows to full height.
    bool bitti = false;
    const auto yeni = TestKayit::yap(5000, QStringLiteral("Yeni"));
    anahtar.state()->ekle(yeni, [&] { bitti = true; });
    ASSERT_NE(liste.satir(0), nullptr);
    EXPECT_EQ(etiket(liste.satir(0))->text(), QStringLiteral("Yeni"));
    EXPECT_LT(liste.satir(0)->parentWidget()->height(), 40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste.satir(0)->parentWidget()->height() == 40; }, 10000));
    EXPECT_TRUE(bitti);

    // Removed in view: the row stays while it shrinks; the state has it no more.
    QWidget* giden = liste.satir(0);
    anahtar.state()->sil(yeni);
    EXPECT_EQ(ad(anahtar.state()->liste().first()), QStringLiteral("R0"));
    EXPECT_EQ(etiket(liste.satir(0))->text(), QStringLiteral("R0"));
    QPointer<QWidget> gidenP(giden);
    EXPECT_TRUE(giden->isVisible());
    EXPECT_FALSE(yapilanlar(liste).contains(QStringLiteral("Yeni")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gidenP.isNull(); }, 10000));
    const int ilkUst = liste.satir(0)->mapTo(liste.gorunum(), QPoint(0, 0)).y();
    EXPECT_EQ(ilkUst, 6);

    // Far below the view: no row is made, the rows in view do not move.
    const auto uzak = hepsi.at(900);
    anahtar.state()->sil(uzak);
    EXPECT_EQ(anahtar.state()->liste().size(), 999);
    EXPECT_EQ(liste.satir(0)->mapTo(liste.gorunum(), QPoint(0, 0)).y(), ilkUst);
    EXPECT_EQ(liste.kaydirmaCubugu()->maximum(), 999 * 40 + 12 - liste.gorunum()->height());
    yapilanlarSiradaVeGorunumuKaplar(liste);
}

// Long-press and "Select all" act on every shown record, made or not.
TEST(AnimasyonluListeTest, SelectAllReachesRowsNotMadeYet)
{
    SahteListeController c;
    AnimasyonluListe liste(c.listeKey, [](const KayitPtr& k) {
        return new Item(new QLabel(static_cast<TestKayit*>(k.get())->ad), Item::Secenekler{.secili = k->isSecildi});
    });
    liste.resize(400, 500);
    liste.show();
    QList<std::shared_ptr<TestKayit>> hepsi;
    for (int i = 0; i < 5000; ++i)
        hepsi.append(TestKayit::yap(i, QStringLiteral("K%1").arg(i)));
    bekle([&](Bitti b) { c.filtrele(hepsi, b); });
    c.secimDegistir();
    EXPECT_EQ(c.secilenAdet.sessizDeger(), 5000);
    EXPECT_TRUE(hepsi.last()->isSecildi);
    for (QWidget* w : liste.satirlar())
        EXPECT_TRUE(qobject_cast<Item*>(w)->isSecili());
    // Rows made later, by scrolling, show the selection too.
    liste.kaydirmaCubugu()->setValue(liste.kaydirmaCubugu()->maximum());
    ASSERT_NE(liste.satir(4999), nullptr);
    EXPECT_TRUE(qobject_cast<Item*>(liste.satir(4999))->isSecili());
    c.secimModunuDegistir();
    EXPECT_FALSE(qobject_cast<Item*>(liste.satir(4999))->isSecili());
}

// --- The current row and the keyboard --------------------------------------

QWidget* alanOf(const AnimasyonluListe& liste)
{
    return liste.gorunum()->parentWidget();
}

// The mark lies over the made row of the current record, inside the view.
void isaretSatirUstunde(const AnimasyonluListe& liste)
{
    QWidget* satir = liste.satir(liste.guncelSira());
    ASSERT_NE(satir, nullptr);
    ASSERT_TRUE(liste.odakIsareti()->isVisible());
    const QRect kap = satir->parentWidget()->geometry();
    EXPECT_EQ(liste.odakIsareti()->geometry().center().y(), kap.center().y());
    EXPECT_TRUE(liste.gorunum()->rect().contains(kap)) << kap.y() << "+" << kap.height();
}

// Tab reaches the list; the arrows, Page Down, End and Home move the current
// row, which comes into view with the mark over it.
TEST(AnimasyonluListeTest, KeysMoveTheCurrentRowIntoView)
{
    ListeAnahtari anahtar;
    AnimasyonluListe liste(anahtar, [](const KayitPtr& k) { return new Item(new QLabel(ad(k))); });
    liste.resize(400, 500);
    liste.show();
    liste.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&liste));
    const QList<KayitPtr> hepsi = uzunListe(300);
    bekle([&](Bitti b) { anahtar.state()->filtrele(hepsi, b); });
    QWidget* alan = alanOf(liste);
    EXPECT_EQ(liste.guncelSira(), -1);
    alan->clearFocus(); // the window may have given it the focus as it came up
    alan->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(liste.guncelSira(), 0); // the first row in view
    isaretSatirUstunde(liste);

    struct Adim
    {
        Qt::Key tus;
        int beklenen;
    };
    const Adim adimlar[] = {{Qt::Key_Up, 0},       {Qt::Key_Down, 1},   {Qt::Key_Down, 2},  {Qt::Key_End, 299},
                            {Qt::Key_Down, 299},   {Qt::Key_Up, 298},   {Qt::Key_Home, 0},  {Qt::Key_PageDown, -1}};
    for (const Adim& a : adimlar) {
        QTest::keyClick(alan, a.tus);
        if (a.beklenen >= 0)
            EXPECT_EQ(liste.guncelSira(), a.beklenen) << a.tus;
        else
            EXPECT_GT(liste.guncelSira(), 3) << a.tus; // more than a row or two
        isaretSatirUstunde(liste);
    }
    // Forty rows down, one at a time: the list scrolls along.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(alan, Qt::Key_Down);
    EXPECT_GT(liste.kaydirmaCubugu()->value(), 0);
    isaretSatirUstunde(liste);
    // The mark shows only while the list has the focus.
    alan->clearFocus();
    EXPECT_FALSE(liste.odakIsareti()->isVisible());
}

// Enter, the context-menu key, Shift+F10, Delete and Space ask the screen to
// act on the record of the current row.
TEST(AnimasyonluListeTest, KeysAskForWorkOnTheCurrentRecord)
{
    ListeAnahtari anahtar;
    AnimasyonluListe liste(anahtar, [](const KayitPtr& k) { return new Item(new QLabel(ad(k))); });
    liste.resize(400, 500);
    liste.show();
    liste.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&liste));
    bekle([&](Bitti b) { anahtar.state()->filtrele(uzunListe(20), b); });
    QStringList istekler;
    liste.setSatirIsleyici([&](const KayitPtr& k, AnimasyonluListe::SatirIstegi i) {
        istekler << QStringLiteral("%1:%2").arg(ad(k)).arg(int(i));
        return true;
    });
    QWidget* alan = alanOf(liste);
    alan->clearFocus();
    alan->setFocus(Qt::TabFocusReason);
    QTest::keyClick(alan, Qt::Key_Down);
    QTest::keyClick(alan, Qt::Key_Down);
    const struct
    {
        Qt::Key tus;
        Qt::KeyboardModifiers kip;
        AnimasyonluListe::SatirIstegi istek;
    } tablo[] = {{Qt::Key_Return, Qt::NoModifier, AnimasyonluListe::SatirIstegi::ac},
                 {Qt::Key_Enter, Qt::KeypadModifier, AnimasyonluListe::SatirIstegi::ac},
                 {Qt::Key_Menu, Qt::NoModifier, AnimasyonluListe::SatirIstegi::menu},
                 {Qt::Key_F10, Qt::ShiftModifier, AnimasyonluListe::SatirIstegi::menu},
                 {Qt::Key_Delete, Qt::NoModifier, AnimasyonluListe::SatirIstegi::sil},
                 {Qt::Key_Space, Qt::NoModifier, AnimasyonluListe::SatirIstegi::sec}};
    for (const auto& t : tablo) {
        istekler.clear();
        QTest::keyClick(alan, t.tus, t.kip);
        EXPECT_EQ(istekler, QStringList{QStringLiteral("R2:%1").arg(int(t.istek))}) << t.tus;
    }
    // Other keys with modifiers are not the row's.
    istekler.clear();
    QTest::keyClick(alan, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(istekler.isEmpty());
}

// Without a screen's answer, Enter clicks the row and the menu key slides
// out its end actions with the focus on the first.
TEST(AnimasyonluListeTest, EnterClicksTheRowAndTheMenuKeySlidesOutItsActions)
{
    ListeAnahtari anahtar;
    QStringList tiklanan;
    AnimasyonluListe liste(anahtar, [&](const KayitPtr& k) {
        auto* item = new Item(new QLabel(ad(k)),
                              Item::Secenekler{.sonEylemleri = QList<KaydirmaEylemi>{{QIcon(), QStringLiteral("Sil"), Qt::red, {}}}});
        QObject::connect(item, &Item::tiklandi, item, [&tiklanan, k] { tiklanan << ad(k); });
        return item;
    });
    liste.resize(400, 500);
    liste.show();
    liste.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&liste));
    bekle([&](Bitti b) { anahtar.state()->filtrele(uzunListe(5), b); });
    QWidget* alan = alanOf(liste);
    alan->clearFocus();
    alan->setFocus(Qt::TabFocusReason);
    QTest::keyClick(alan, Qt::Key_Down);
    QTest::keyClick(alan, Qt::Key_Return);
    EXPECT_EQ(tiklanan, QStringList{QStringLiteral("R1")});
    QTest::keyClick(alan, Qt::Key_Menu);
    auto* item = qobject_cast<Item*>(liste.satir(1));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->kaydirma()->acikTaraf(), -1);
    ASSERT_FALSE(item->kaydirma()->eylemDugmeleri().isEmpty());
    EXPECT_TRUE(item->kaydirma()->eylemDugmeleri().first()->hasFocus());
}

// The current row keeps its record while rows come in above it and while the
// list is redrawn; when its record goes, the row now at its place takes over.
TEST(AnimasyonluListeTest, CurrentRowFollowsItsRecord)
{
    ListeAnahtari anahtar;
    AnimasyonluListe liste(anahtar, [](const KayitPtr& k) { return new QLabel(ad(k)); });
    liste.resize(400, 500);
    liste.show();
    const QList<KayitPtr> hepsi = uzunListe(400);
    bekle([&](Bitti b) { anahtar.state()->filtrele(hepsi, b); });
    auto guncelAd = [&] { return ad(anahtar.state()->kayit(liste.guncelSira())); };
    liste.setGuncelSira(5);
    EXPECT_EQ(guncelAd(), QStringLiteral("R5"));
    anahtar.state()->_ekle(TestKayit::yap(1000, QStringLiteral("Yeni")), 0);
    EXPECT_EQ(liste.guncelSira(), 6);
    EXPECT_EQ(guncelAd(), QStringLiteral("R5"));
    // A long filter that moves the record: it is found at its new place.
    QList<KayitPtr> ters(hepsi.rbegin(), hepsi.rend());
    bekle([&](Bitti b) { anahtar.state()->filtrele(ters, b); });
    EXPECT_EQ(guncelAd(), QStringLiteral("R5"));
    EXPECT_EQ(liste.guncelSira(), 394);
    // A redraw keeps it too.
    anahtar.state()->guncelle();
    EXPECT_EQ(liste.guncelSira(), 394);
    // Removed: the next record takes its place.
    anahtar.state()->_kaldir(ters.at(394), 0);
    EXPECT_EQ(liste.guncelSira(), 394);
    EXPECT_EQ(guncelAd(), QStringLiteral("R4"));
    // The last row removed: the mark goes to the new last one; none in an empty list.
    liste.setGuncelSira(398);
    anahtar.state()->_kaldir(ters.last(), 0);
    EXPECT_EQ(liste.guncelSira(), 397);
    anahtar.state()->temizle();
    EXPECT_EQ(liste.guncelSira(), -1);
}

// Room after the last row: at the end of the scroll range the last row sits
// that far above the list's bottom edge.
TEST(AnimasyonluListeTest, RoomAfterTheLastRowClearsAFloatingButton)
{
    ListeAnahtari anahtar;
    AnimasyonluListe liste(anahtar, [](const KayitPtr& k) {
        auto* l = new QLabel(ad(k));
        l->setFixedHeight(40);
        return l;
    });
    liste.resize(400, 500);
    liste.show();
    // A long list comes in at once, without rows growing in.
    bekle([&](Bitti b) { anahtar.state()->filtrele(uzunListe(300), b); });
    QScrollBar* cubuk = liste.kaydirmaCubugu();
    auto sonAlti = [&] {
        cubuk->setValue(cubuk->maximum());
        QApplication::processEvents();
        QWidget* son = liste.satir(299);
        return son ? son->parentWidget()->geometry().bottom() : -1;
    };
    const int onceki = sonAlti();
    ASSERT_GT(onceki, 0);
    const int enFazla = cubuk->maximum();
    liste.setAltBosluk(88);
    EXPECT_EQ(cubuk->maximum(), enFazla + 88);
    const int sonra = sonAlti();
    EXPECT_EQ(onceki - sonra, 88);
    EXPECT_LE(sonra, liste.gorunum()->height() - 88);
}

} // namespace
