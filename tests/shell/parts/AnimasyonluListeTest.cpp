#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/AppBarArama.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "shell/parts/ListeControllerBase.h"

#include "TestKayit.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <QLabel>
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return ilkBitti; }, 2000));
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

        bekle([&](Bitti b) { anahtar.state()->filtrele({}, b); });
        EXPECT_TRUE(liste.satirlar().isEmpty());
        EXPECT_TRUE(liste.isBosGorunur());
    }
    EXPECT_EQ(anahtar.state(), nullptr); // the key outlives the list but answers no state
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

namespace {

// A school's student list redrawn at once (entering selection mode) must stay
// quick enough to feel immediate.
TEST(AnimasyonluListeTest, RedrawOfAThousandRowsIsQuick)
{
    ListeAnahtari anahtar;
    AnimasyonluListe liste(anahtar, [](const KayitPtr& k) {
        return new Item(new QLabel(static_cast<TestKayit*>(k.get())->ad),
                        Item::Secenekler{.secili = k->isSecildi,
                                         .sonEylemleri = QList<KaydirmaEylemi>{{QIcon(), QStringLiteral("Sil"), Qt::red, {}}}});
    });
    liste.resize(500, 700);
    if (!qEnvironmentVariableIsSet("GIZLI"))
        liste.show();
    // Filled without waiting for event-loop turns (their pace depends on the machine).
    QElapsedTimer e;
    e.start();
    for (int i = 999; i >= 0; --i)
        anahtar.state()->_ekle(TestKayit::yap(i, QStringLiteral("Ogrenci %1").arg(i)), 0);
    std::printf("insert of 1000 rows: %lld ms\n", static_cast<long long>(e.elapsed()));
    QElapsedTimer t;
    t.start();
    anahtar.state()->guncelle();
    QApplication::processEvents();
    const qint64 ms = t.elapsed();
    std::printf("redraw of 1000 rows: %lld ms\n", static_cast<long long>(ms));
    EXPECT_EQ(liste.satirlar().size(), 1000);
    EXPECT_LT(ms, 15000); // generous: CI machines are shared
}

} // namespace

namespace {

QLabel* etiket(QWidget* satir)
{
    return qobject_cast<QLabel*>(satir);
}

// Row labels alive under the list, drawn or waiting to be deleted.
qsizetype satirEtiketleri(const AnimasyonluListe& liste)
{
    return liste.findChildren<QLabel*>().size() - liste.bosParca()->findChildren<QLabel*>().size();
}

// A filter on a long list swaps the drawn rows for the new ones at once; the
// old rows must never show among them nor outlive the batches deleting them.
TEST(AnimasyonluListeTest, LongFilterShowsTheNewRowsOnlyAndDropsTheOldOnes)
{
    ListeAnahtari anahtar;
    AnimasyonluListe liste(anahtar, [](const KayitPtr& k) { return new QLabel(static_cast<TestKayit*>(k.get())->ad); });
    liste.resize(400, 600);
    liste.show();
    QList<KayitPtr> hepsi;
    for (int i = 0; i < 500; ++i)
        hepsi.append(TestKayit::yap(i, QStringLiteral("R%1").arg(i)));
    bekle([&](Bitti b) { anahtar.state()->filtrele(hepsi, b); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste.satirlar().size() == 500; }, 20000));

    // Every third record, in reverse order: a long list (over 200 rows).
    QList<KayitPtr> secilen;
    for (qsizetype i = hepsi.size() - 1; i >= 0; i -= 2)
        secilen.append(hepsi.at(i));
    ASSERT_GT(secilen.size(), 200);
    anahtar.state()->filtrele(secilen);
    // The first rows are drawn at once, in the new order.
    ASSERT_FALSE(liste.satirlar().isEmpty());
    for (qsizetype i = 0; i < liste.satirlar().size(); ++i)
        EXPECT_EQ(etiket(liste.satirlar().at(i))->text(), static_cast<TestKayit*>(secilen.at(i).get())->ad);
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste.satirlar().size() == secilen.size(); }, 20000));
    QStringList beklenen, gorulen;
    for (qsizetype i = 0; i < secilen.size(); ++i) {
        beklenen << static_cast<TestKayit*>(secilen.at(i).get())->ad;
        gorulen << etiket(liste.satirlar().at(i))->text();
        EXPECT_TRUE(liste.satirlar().at(i)->isVisible());
    }
    EXPECT_EQ(gorulen, beklenen);
    // The old rows go in batches; afterwards only the shown ones are left.
    EXPECT_TRUE(QTest::qWaitFor([&] { return satirEtiketleri(liste) == secilen.size(); }, 20000))
        << satirEtiketleri(liste);

    // A short filter after it: the small-list path still animates rows in.
    bekle([&](Bitti b) { anahtar.state()->filtrele({hepsi.at(1), hepsi.at(0)}, b); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirEtiketleri(liste) == 2; }, 20000))
        << satirEtiketleri(liste);
    ASSERT_EQ(liste.satirlar().size(), 2);
    EXPECT_EQ(etiket(liste.satirlar().at(0))->text(), QStringLiteral("R1"));
    EXPECT_EQ(etiket(liste.satirlar().at(1))->text(), QStringLiteral("R0"));
}

} // namespace
