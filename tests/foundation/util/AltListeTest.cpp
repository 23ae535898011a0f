#include "foundation/util/AltListe.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Pay = std::shared_ptr<int>;

QList<Pay> sayilar(int adet)
{
    QList<Pay> liste;
    for (int i = 0; i < adet; ++i)
        liste.append(std::make_shared<int>(i * 10));
    return liste;
}

QList<int> degerler(const QList<Pay>& liste)
{
    QList<int> d;
    for (const Pay& p : liste)
        d.append(*p);
    return d;
}

// Places read through to the whole list without taking a share of any
// record; the list is made once, when asked for, and then holds them.
TEST(AltListeTest, PlacesTakeNoShareUntilTheListIsAskedFor)
{
    const QList<Pay> butun = sayilar(6);
    const AltListe<Pay> alt(butun, {1, 3, 4});
    ASSERT_EQ(alt.size(), 3);
    EXPECT_EQ(*alt.at(1), 30);
    EXPECT_EQ(*alt.first(), 10);
    EXPECT_EQ(*alt.last(), 40);
    EXPECT_EQ(butun.at(3).use_count(), 1);

    const AltListe<Pay> kopya = alt;
    EXPECT_EQ(degerler(kopya), (QList<int>{10, 30, 40}));
    EXPECT_EQ(butun.at(3).use_count(), 2) << "the copy made its list";
    EXPECT_EQ(alt.liste().constData(), alt.liste().constData()) << "made once";
    EXPECT_EQ(butun.at(3).use_count(), 3);
    EXPECT_TRUE(alt.contains(butun.at(4)));
    EXPECT_FALSE(alt.contains(butun.at(0)));
    EXPECT_EQ(degerler(alt.mid(1)), (QList<int>{30, 40}));

    const AltListe<Pay> bos(butun, {});
    EXPECT_TRUE(bos.isEmpty());
    EXPECT_TRUE(bos.liste().isEmpty());
}

// Changes act on the shown records, never on the whole list, and a whole
// list changed afterwards does not move what the places showed.
TEST(AltListeTest, ChangesActOnTheShownRecordsOnly)
{
    QList<Pay> butun = sayilar(5);
    AltListe<Pay> alt(butun, {0, 2, 4});
    const Pay ikinci = butun.at(2);
    butun.removeAt(1);
    butun.prepend(std::make_shared<int>(-1));
    EXPECT_EQ(degerler(alt), (QList<int>{0, 20, 40}));

    AltListe<Pay> degisen(sayilar(5), {4, 2, 0});
    EXPECT_TRUE(degisen.removeOne(degisen.at(1)));
    degisen.prepend(std::make_shared<int>(99));
    degisen.removeAt(1);
    EXPECT_EQ(degerler(degisen), (QList<int>{99, 0}));

    AltListe<Pay> duz(QList<Pay>{ikinci});
    EXPECT_EQ(duz.size(), 1);
    duz.clear();
    EXPECT_TRUE(duz.isEmpty());
}

} // namespace
