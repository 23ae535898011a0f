#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/parts/IsaretSatiri.h"
#include "shell/parts/SecimGrupWidget.h"

#include "TestKayit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

namespace {

SecimGrupPtr grup(const QString& baslik, std::initializer_list<bool> flaglar, int* sayac = nullptr)
{
    auto g = std::make_shared<SecimGrup>();
    g->baslik = baslik;
    int i = 0;
    for (bool f : flaglar)
        g->itemler.append(SecimItem{f, QStringLiteral("%1-%2").arg(baslik).arg(++i), std::nullopt, i});
    if (sayac)
        g->geriCagir = [sayac] { ++*sayac; };
    return g;
}

void tikla(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

// A tap on the mark itself (at the row's start).
void isaretTikla(IsaretSatiri* s)
{
    const bool rtl = s->layoutDirection() == Qt::RightToLeft;
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(rtl ? s->width() - 27 : 27, s->height() / 2));
}

QString yanMetin(IsaretSatiri* s)
{
    for (QLabel* l : s->findChildren<QLabel*>()) {
        if (l->text().contains(QStringLiteral(" item")))
            return l->text();
    }
    return {};
}

TEST(SecimGrupTest, DerivedValues)
{
    struct Durum
    {
        std::vector<bool> flaglar;
        int secilen;
        bool hepsi;
    };
    const Durum tablo[] = {{{}, 0, false}, {{false}, 0, false}, {{true}, 1, true}, {{true, false, true}, 2, false},
                           {{true, true}, 2, true}};
    for (const auto& d : tablo) {
        SecimGrup g;
        for (bool f : d.flaglar)
            g.itemler.append(SecimItem{f, {}, {}, {}});
        EXPECT_EQ(g.secilenAded(), d.secilen);
        EXPECT_EQ(g.isHepsiSecili(), d.hepsi);
    }
    SecimGrup2 bos;
    EXPECT_FALSE(bos.isHepsiSecili()); // no members
    bos.gruplar = {grup(QStringLiteral("a"), {}), grup(QStringLiteral("b"), {})};
    EXPECT_FALSE(bos.isHepsiSecili()); // members all empty
    EXPECT_EQ(bos.secilenGrupAded(), 0);
}

TEST(SecimGrupTest, EmptyGroupShowsUntickedHeaderAndZeroCount)
{
    SecimListeWidget w(grup(QStringLiteral("Bos"), {}));
    EXPECT_FALSE(w.baslikSatiri()->isIsaretli());
    EXPECT_EQ(yanMetin(w.baslikSatiri()), QStringLiteral("0 items"));
    SecimListeWidget tek(grup(QStringLiteral("Tek"), {false}));
    EXPECT_EQ(yanMetin(tek.baslikSatiri()), QStringLiteral("1 item"));
}

// A group that knows what it counts names it ("21 students"), in each of
// the three group parts; one that does not says items.
TEST(SecimGrupTest, HeaderCountNamesWhatItCounts)
{
    auto ogrenciler = [](qsizetype n) { return QStringLiteral("%1 student%2").arg(n).arg(n == 1 ? "" : "s"); };
    auto sinif = grup(QStringLiteral("9-A"), {false, true, false});
    sinif->adetMetni = ogrenciler;
    auto yan = [](IsaretSatiri* s) {
        QStringList y;
        for (QLabel* l : s->findChildren<QLabel*>())
            y << l->text();
        return y;
    };
    SecimListeWidget liste(sinif);
    EXPECT_TRUE(yan(liste.baslikSatiri()).contains(QStringLiteral("3 students")));
    SecimGrupWidget bolum(sinif, {}, false);
    EXPECT_TRUE(yan(bolum.baslikSatiri()).contains(QStringLiteral("3 students")));
    auto ders = std::make_shared<SecimGrup2>();
    ders->baslik = QStringLiteral("Math");
    ders->gruplar = {sinif};
    ders->adetMetni = [](qsizetype n) { return QStringLiteral("%1 class").arg(n); };
    SecimGrup2Widget iki(ders);
    EXPECT_TRUE(yan(iki.baslikSatiri()).contains(QStringLiteral("1 class")));
    for (QLabel* l : iki.findChildren<QLabel*>())
        EXPECT_FALSE(l->text().contains(QStringLiteral(" item"))) << l->text().toStdString();
}

TEST(SecimGrupTest, HeaderTapOfFlatListInvertsAll)
{
    int cagri = 0;
    auto g = grup(QStringLiteral("9-A"), {true, true, true}, &cagri);
    SecimListeWidget w(g);
    w.resize(400, 300);
    w.show();
    EXPECT_TRUE(w.baslikSatiri()->isIsaretli());
    EXPECT_EQ(yanMetin(w.baslikSatiri()), QStringLiteral("3 items"));
    tikla(w.baslikSatiri());
    EXPECT_EQ(g->secilenAded(), 0);
    EXPECT_FALSE(w.baslikSatiri()->isIsaretli());
    EXPECT_EQ(cagri, 1);

    g->itemler[1].secili = true;
    w.yenile();
    tikla(w.baslikSatiri()); // one ticked, not all: ticks all
    EXPECT_EQ(g->secilenAded(), 3);

    tikla(w.itemSatirlari()[0]); // a row tap inverts that item
    EXPECT_FALSE(g->itemler[0].secili);
    EXPECT_FALSE(w.baslikSatiri()->isIsaretli());
    EXPECT_FALSE(w.itemSatirlari()[0]->isIsaretli());
    EXPECT_EQ(cagri, 3);
}

TEST(SecimGrupTest, SectionHeaderTapOpensAndItsBoxSelects)
{
    int cagri = 0, ek = 0;
    auto g = grup(QStringLiteral("Dersler"), {false, false}, &cagri);
    SecimGrupWidget w(g, [&] { ++ek; }, true);
    w.resize(400, 300);
    w.show();
    EXPECT_FALSE(w.isAcik());
    tikla(w.baslikSatiri());
    EXPECT_TRUE(w.isAcik());
    EXPECT_EQ(g->secilenAded(), 0); // opening changes no selection
    EXPECT_EQ(cagri, 0);
    isaretTikla(w.baslikSatiri());
    EXPECT_EQ(g->secilenAded(), 2);
    EXPECT_EQ(cagri, 1);
    EXPECT_EQ(ek, 1);
    tikla(w.itemSatirlari()[1]);
    EXPECT_FALSE(g->itemler[1].secili);
    EXPECT_EQ(cagri, 2);
    EXPECT_EQ(ek, 2);
}

TEST(SecimGrupTest, CascadeThroughGroupOfGroups)
{
    int disCagri = 0, icCagri = 0;
    auto g2 = std::make_shared<SecimGrup2>();
    g2->baslik = QStringLiteral("Matematik");
    g2->isListeAcik = true;
    g2->geriCagir = [&] { ++disCagri; };
    g2->gruplar = {grup(QStringLiteral("9-A"), {true, false}, &icCagri), grup(QStringLiteral("9-B"), {true}, &icCagri)};
    SecimGrup2Widget w(g2);
    w.resize(500, 600);
    w.show();
    ASSERT_EQ(w.uyeler().size(), 2);
    EXPECT_EQ(yanMetin(w.baslikSatiri()), QStringLiteral("2 items"));
    EXPECT_FALSE(w.baslikSatiri()->isIsaretli());

    SecimGrupWidget* uye = w.uyeler()[0];
    uye->setAcik(true);
    EXPECT_FALSE(uye->baslikSatiri()->isIsaretli());
    tikla(uye->itemSatirlari()[1]); // the last unticked item of the member
    EXPECT_TRUE(uye->baslikSatiri()->isIsaretli());
    EXPECT_TRUE(w.baslikSatiri()->isIsaretli()); // every member now fully ticked
    EXPECT_EQ(icCagri, 1);
    EXPECT_EQ(disCagri, 0);

    isaretTikla(w.baslikSatiri()); // untick everything from the top
    EXPECT_EQ(g2->gruplar[0]->secilenAded() + g2->gruplar[1]->secilenAded(), 0);
    EXPECT_FALSE(uye->baslikSatiri()->isIsaretli());
    EXPECT_FALSE(uye->itemSatirlari()[0]->isIsaretli());
    EXPECT_EQ(disCagri, 1);
}

// The course page and the course form by keyboard: Space on a section's
// header ticks or unticks the whole section as a click on its box does, Up
// and Down walk every row of the card over the sections, Right and Left (or
// plus and minus) unfold and fold, and Left goes up a level.
TEST(SecimGrupTest, KeysTickWholeSectionsWalkAndFoldTheTree)
{
    int disCagri = 0, icCagri = 0;
    auto ders = [&](const QString& ad, QList<SecimGrupPtr> uyeler) {
        auto g2 = std::make_shared<SecimGrup2>();
        g2->baslik = ad;
        g2->geriCagir = [&] { ++disCagri; };
        g2->gruplar = std::move(uyeler);
        return g2;
    };
    auto maths = ders(QStringLiteral("Maths"), {grup(QStringLiteral("9A"), {false, false}, &icCagri),
                                                grup(QStringLiteral("9B"), {false}, &icCagri)});
    auto physics = ders(QStringLiteral("Physics"), {grup(QStringLiteral("9C"), {false}, &icCagri)});
    QWidget pencere;
    auto* y = new QVBoxLayout(&pencere);
    auto* alan = new QScrollArea(&pencere);
    alan->setWidgetResizable(true);
    auto* kart = new QWidget;
    auto* k = new QVBoxLayout(kart);
    auto* w = new SecimGrup2Widget(maths, kart);
    auto* w2 = new SecimGrup2Widget(physics, kart);
    k->addWidget(w);
    k->addWidget(w2);
    k->addStretch();
    alan->setWidget(kart);
    y->addWidget(alan);
    pencere.resize(500, 700);
    pencere.show();
    pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    auto tus = [](int t) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(t)); };
    auto secili = [&] {
        QString s;
        for (const auto& g2 : {maths, physics})
            for (const SecimGrupPtr& g : g2->gruplar)
                for (const SecimItem& i : g->itemler)
                    s += i.secili ? u'x' : u'.';
        return s;
    };
    SecimGrupWidget* a = w->uyeler()[0];

    w->baslikSatiri()->setFocus(Qt::TabFocusReason);
    tus(Qt::Key_Space);
    EXPECT_EQ(secili(), QStringLiteral("xxx."));
    EXPECT_TRUE(w->baslikSatiri()->isIsaretli());
    EXPECT_FALSE(w->isAcik()) << "Space ticks, it does not unfold";
    EXPECT_EQ(disCagri, 1);
    tus(Qt::Key_Space);
    EXPECT_EQ(secili(), QStringLiteral("...."));
    EXPECT_EQ(disCagri, 2);

    // Folded, Down goes on to the next course.
    tus(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w2->baslikSatiri());
    tus(Qt::Key_Up);
    tus(Qt::Key_Right);
    EXPECT_TRUE(w->isAcik());
    tus(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), a->baslikSatiri());
    tus(Qt::Key_Space);
    EXPECT_EQ(secili(), QStringLiteral("xx.."));
    EXPECT_FALSE(w->baslikSatiri()->isIsaretli());
    EXPECT_EQ(icCagri, 1);
    tus(Qt::Key_Plus);
    EXPECT_TRUE(a->isAcik());
    tus(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), a->itemSatirlari()[0]);
    tus(Qt::Key_Space);
    EXPECT_EQ(secili(), QStringLiteral(".x.."));
    EXPECT_EQ(icCagri, 2);
    tus(Qt::Key_Down);
    tus(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w->uyeler()[1]->baslikSatiri()) << "the walk goes over the sections";

    // Left goes up: from an item to its header, folds it, then to the course.
    tus(Qt::Key_Up);
    tus(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), a->baslikSatiri());
    tus(Qt::Key_Left);
    EXPECT_FALSE(a->isAcik());
    tus(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), w->baslikSatiri());
    tus(Qt::Key_Minus);
    EXPECT_FALSE(w->isAcik());
    EXPECT_EQ(secili(), QStringLiteral(".x.."));
}

// In a form, Enter on a tick or switch row is the form's (it saves) and
// changes nothing; Space ticks or switches. Outside a form Enter ticks.
TEST(SecimGrupTest, EnterOnARowOfAFormSavesInsteadOfToggling)
{
    int cagri = 0;
    auto g = grup(QStringLiteral("Halls"), {false, false}, &cagri);
    bool anahtar = false;
    auto* form = new Sayfa;
    auto* y = new QVBoxLayout(form);
    auto* liste = new SecimListeWidget(g, form);
    auto* satir = new SwitchAyarWidget(false, QStringLiteral("Option"), std::nullopt, [&](bool v) { anahtar = v; });
    auto* kaydet = new QPushButton(QStringLiteral("Save"), form);
    int kayit = 0;
    QObject::connect(kaydet, &QPushButton::clicked, [&] { ++kayit; });
    y->addWidget(liste);
    y->addWidget(satir);
    y->addWidget(kaydet);
    Gezgin gezgin;
    gezgin.resize(400, 500);
    gezgin.push(form);
    gezgin.show();
    gezgin.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&gezgin));

    const struct
    {
        bool formda;
        int kayit;
        QString secili;
    } durumlar[] = {{true, 2, QStringLiteral("..")}, {false, 0, QStringLiteral("x.")}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.formda ? "in a form" : "no default button");
        kayit = 0;
        g->hepsiniSec(false);
        anahtar = satir->deger();
        form->setVarsayilanButon(d.formda ? kaydet : nullptr);
        liste->itemSatirlari()[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        satir->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(kayit, d.kayit);
        QString s;
        for (const SecimItem& i : g->itemler)
            s += i.secili ? u'x' : u'.';
        EXPECT_EQ(s, d.secili);
        EXPECT_EQ(anahtar, !d.formda) << "Enter turned the switch";
    }
    kayit = 0;
    // Space ticks and switches in a form too.
    form->setVarsayilanButon(kaydet);
    liste->itemSatirlari()[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(g->itemler[1].secili);
    const bool once = satir->deger();
    satir->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_NE(satir->deger(), once);
    EXPECT_EQ(kayit, 0);
}

// A section of 300 classes of 30 students in a window: the headers of the
// first screen are made at once, no student row before its class opens, the
// rest of the headers in the next turns of the event loop; they come in
// order, and Up and Down walk them and the rows of a class opened late as
// they would had everything been made at once.
TEST(SecimGrupTest, LongSectionMakesTheFirstScreenFirstAndWalksInOrder)
{
    auto g2 = std::make_shared<SecimGrup2>();
    g2->baslik = QStringLiteral("Grade 9");
    g2->isListeAcik = true;
    for (int k = 0; k < 300; ++k) {
        auto g = std::make_shared<SecimGrup>();
        g->baslik = QStringLiteral("9-%1").arg(k);
        for (int i = 0; i < 30; ++i)
            g->itemler.append(SecimItem{false, QStringLiteral("%1 Student").arg(k * 30 + i), std::nullopt, k * 30 + i});
        g2->gruplar.append(g);
    }
    QWidget pencere;
    auto* y = new QVBoxLayout(&pencere);
    auto* alan = new QScrollArea(&pencere);
    alan->setWidgetResizable(true);
    auto* kart = new QWidget;
    auto* k = new QVBoxLayout(kart);
    alan->setWidget(kart);
    y->addWidget(alan);
    pencere.resize(420, 760);
    pencere.show();
    pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));

    auto* w = new SecimGrup2Widget(g2, kart);
    k->addWidget(w);
    k->addStretch();
    const qsizetype ilk = w->uyeler().size();
    EXPECT_GE(ilk, 760 / 49) << "a screen of headers at once";
    EXPECT_LT(ilk, 60) << "not every header at once";
    for (SecimGrupWidget* u : w->uyeler())
        EXPECT_TRUE(u->itemSatirlari().isEmpty()) << "a folded class makes no student row";
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->uyeler().size() == 300; }, 20000));
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(w->uyeler()[i]->baslikSatiri()->baslik(), QStringLiteral("9-%1").arg(i));

    auto tus = [](int t) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(t)); };
    // From the last header of the first batch into the next batch.
    SecimGrupWidget* once = w->uyeler()[ilk - 1];
    once->baslikSatiri()->setFocus(Qt::TabFocusReason);
    tus(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w->uyeler()[ilk]->baslikSatiri());
    // A class far down opens: its rows come right under its header.
    SecimGrupWidget* uzak = w->uyeler()[250];
    uzak->baslikSatiri()->setFocus(Qt::TabFocusReason);
    tus(Qt::Key_Right);
    ASSERT_TRUE(uzak->isAcik());
    ASSERT_EQ(uzak->itemSatirlari().size(), 30);
    tus(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), uzak->itemSatirlari()[0]);
    tus(Qt::Key_Space);
    EXPECT_TRUE(g2->gruplar[250]->itemler[0].secili);
    uzak->itemSatirlari()[29]->setFocus(Qt::TabFocusReason);
    tus(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w->uyeler()[251]->baslikSatiri()) << "after the last row, the next class";
    tus(Qt::Key_Up);
    tus(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), uzak->itemSatirlari()[28]);
}

} // namespace
