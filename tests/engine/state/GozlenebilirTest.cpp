/*
 * Checks observable values and the observers that run again when those values change. An observer
 * runs its function once when created, and the values read during a run become its subscriptions.
 * A change then runs the function again within the call that made it, so the tests compare run
 * counts directly, with no event loop.
 */
#include "engine/state/Gozlemci.h"
#include "engine/state/Gozlenebilir.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QStringList>

TEST(Gozlenebilir, RedrawsOnlyTheReadersOfTheChangedValue)
{
    Gozlenebilir<QString> baslik{QStringLiteral("a")};
    Gozlenebilir<int> sayi{1};
    QLabel baslikEtiket, sayiEtiket;
    auto* g1 = new Gozlemci(&baslikEtiket, [&] { baslikEtiket.setText(baslik.deger()); });
    auto* g2 = new Gozlemci(&sayiEtiket, [&] { sayiEtiket.setText(QString::number(sayi())); });
    EXPECT_EQ(g1->cizimSayisi(), 1);
    EXPECT_EQ(g2->cizimSayisi(), 1);

    baslik.set(QStringLiteral("b"));
    EXPECT_EQ(baslikEtiket.text(), QStringLiteral("b"));
    EXPECT_EQ(g1->cizimSayisi(), 2);
    EXPECT_EQ(g2->cizimSayisi(), 1) << "a reader of another value was redrawn";

    sayi.set(7);
    EXPECT_EQ(sayiEtiket.text(), QStringLiteral("7"));
    EXPECT_EQ(g1->cizimSayisi(), 2);
    EXPECT_EQ(g2->cizimSayisi(), 2);
}

TEST(Gozlenebilir, EqualValueDoesNotRedrawButInPlaceChangeDoes)
{
    Gozlenebilir<QStringList> liste;
    QObject sahip;
    int uzunluk = -1;
    auto* g = new Gozlemci(&sahip, [&] { uzunluk = int(liste().size()); });
    // The list is already empty, so this sets an equal value and the count stays at 1.
    liste.set({});
    EXPECT_EQ(g->cizimSayisi(), 1);
    liste.guncelle([](QStringList& l) { l << QStringLiteral("x"); });
    EXPECT_EQ(uzunluk, 1);
    liste.yenile();
    // One run at creation, one for the in-place change and one for yenile, which runs the readers
    // even though the value is the same.
    EXPECT_EQ(g->cizimSayisi(), 3);
    EXPECT_EQ(liste.sessizDeger().size(), 1);
}

TEST(Gozlenebilir, SubscriptionFollowsWhatTheLastRunRead)
{
    Gozlenebilir<bool> detay{false};
    Gozlenebilir<int> kisa{1}, uzun{2};
    QObject sahip;
    int gosterilen = 0;
    auto* g = new Gozlemci(&sahip, [&] { gosterilen = detay() ? uzun() : kisa(); });
    // Only detay and kisa were read; uzun sits in the branch not taken.
    EXPECT_EQ(g->okunanSayisi(), 2);
    uzun.set(20); // not read yet
    EXPECT_EQ(g->cizimSayisi(), 1);
    detay.set(true);
    EXPECT_EQ(gosterilen, 20);
    kisa.set(10); // no longer read
    EXPECT_EQ(g->cizimSayisi(), 2);
    uzun.set(21);
    EXPECT_EQ(gosterilen, 21);
    EXPECT_EQ(g->cizimSayisi(), 3);
}

TEST(Gozlenebilir, ReadsOutsideAnObserverAndAfterItIsGoneSubscribeNothing)
{
    Gozlenebilir<int> deger{0};
    int cizim = 0;
    {
        QObject sahip;
        new Gozlemci(&sahip, [&] { ++cizim; (void)deger(); });
    }
    deger.set(1); // the observer died with its owner
    EXPECT_EQ(cizim, 1);
    EXPECT_EQ(Gozlemci::aktif(), nullptr);

    // Nested observers: the inner one does not steal the outer one's reads.
    Gozlenebilir<int> dis{0}, ic{0};
    QObject sahip;
    Gozlemci* icG = nullptr;
    auto* disG = new Gozlemci(&sahip, [&] {
        // Creates the inner observer in the first run only; otherwise each redraw of the outer one
        // would add another.
        if (!icG)
            icG = new Gozlemci(&sahip, [&] { (void)ic(); });
        (void)dis();
    });
    // The outer observer reads dis after the inner one has finished, so it must be the active
    // observer again by then.
    EXPECT_EQ(disG->okunanSayisi(), 1);
    EXPECT_EQ(icG->okunanSayisi(), 1);
    ic.set(1);
    EXPECT_EQ(disG->cizimSayisi(), 1);
    EXPECT_EQ(icG->cizimSayisi(), 2);
}

TEST(Gozlenebilir, DinleCallsBackWithTheNewValueWhileTheContextLives)
{
    Gozlenebilir<int> deger{0};
    QList<int> gorulen;
    {
        QObject baglam;
        deger.dinle(&baglam, [&](const int& v) { gorulen << v; });
        deger.set(3);
        deger.set(3);
        deger.set(4);
    }
    deger.set(5);
    // The starting 0 is not reported, the repeated 3 is reported once, and 5 comes after the
    // context is gone.
    EXPECT_EQ(gorulen, (QList<int>{3, 4}));
}
