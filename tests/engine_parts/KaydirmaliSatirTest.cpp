/*
 * A swipeable row is tested in both layout directions, first by opening it in code and then by a
 * simulated drag, and a loading animation is checked for size and visible paint. The Satir helper
 * builds a 400 pixel row with one action on each side and counts how often each action runs.
 * Offsets are physical pixels, so their sign flips between left-to-right and right-to-left, while
 * the side numbers 1 (start) and -1 (end) do not.
 */
#include "engine/parts/KaydirmaliSatir.h"
#include "engine/parts/YuklemeAnimasyonu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

struct Satir
{
    // Must stay declared before satir: members are initialized in declaration order, and satir
    // takes this pointer.
    QLabel* icerik = new QLabel(QStringLiteral("Ali Veli"));
    KaydirmaliSatir satir{icerik};
    int bas = 0, son = 0;
    Satir(Qt::LayoutDirection yon)
    {
        satir.setLayoutDirection(yon);
        satir.setBasEylemleri({{QIcon(), QStringLiteral("Duzenle"), Qt::blue, [this] { ++bas; }}});
        satir.setSonEylemleri({{QIcon(), QStringLiteral("Sil"), Qt::red, [this] { ++son; }}});
        satir.resize(400, 60);
        satir.show();
    }
};

TEST(KaydirmaliSatirTest, PanesAreHalfTheRowAndMirrorRightToLeft)
{
    for (auto yon : {Qt::LeftToRight, Qt::RightToLeft}) {
        Satir s(yon);
        const bool rtl = yon == Qt::RightToLeft;
        // Passing false skips the animation, so the position can be checked right away. Half of
        // the 400 pixel row is 200.
        s.satir.ac(1, false);
        EXPECT_EQ(s.satir.acikTaraf(), 1);
        // The start pane sits at the reading start; the content moved toward the end.
        EXPECT_EQ(s.icerik->x(), rtl ? -200 : 200);
        // The list holds the start action first and the end action second; the clicks below rely
        // on that order.
        const auto dugmeler = s.satir.eylemDugmeleri();
        ASSERT_EQ(dugmeler.size(), 2);
        QWidget* basPanel = dugmeler[0]->parentWidget();
        EXPECT_EQ(basPanel->width(), 200);
        EXPECT_EQ(basPanel->x(), rtl ? 200 : 0);
        QTest::mouseClick(dugmeler[0], Qt::LeftButton);
        EXPECT_EQ(s.bas, 1);
        EXPECT_EQ(s.satir.acikTaraf(), 0);
        EXPECT_EQ(s.icerik->x(), 0);

        s.satir.ac(-1, false);
        EXPECT_EQ(s.icerik->x(), rtl ? 200 : -200);
        QTest::mouseClick(s.satir.eylemDugmeleri()[1], Qt::LeftButton);
        EXPECT_EQ(s.son, 1);
    }
}

TEST(KaydirmaliSatirTest, DragOpensPastAQuarterAndTapCloses)
{
    Satir s(Qt::LeftToRight);
    QTest::mousePress(s.icerik, Qt::LeftButton, {}, QPoint(300, 30));
    // The move is built by hand so that it carries the left button as held. From 300 to 150 is
    // -150 pixels, past a quarter of the row (100), so the release must carry on to the full -200.
    QMouseEvent hareket(QEvent::MouseMove, QPointF(150, 30), s.icerik->mapToGlobal(QPointF(150, 30)), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.icerik, &hareket);
    QTest::mouseRelease(s.icerik, Qt::LeftButton, {}, QPoint(150, 30));
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.satir.kayma() == -200; }, 10000));
    EXPECT_EQ(s.satir.acikTaraf(), -1);
    // A tap on the open row's content only closes it; the end action must not run, hence the count
    // of 0 below.
    QTest::mouseClick(s.icerik, Qt::LeftButton, {}, QPoint(10, 30));
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.satir.kayma() == 0; }, 10000));
    EXPECT_EQ(s.son, 0);
}

TEST(KaydirmaliSatirTest, WithoutActionsItDoesNotSlide)
{
    auto* l = new QLabel(QStringLiteral("x"));
    KaydirmaliSatir satir(l);
    satir.resize(300, 40);
    satir.show();
    EXPECT_FALSE(satir.isKaydirilabilir());
    satir.ac(1, false);
    EXPECT_EQ(satir.kayma(), 0);
}

TEST(YuklemeAnimasyonuTest, SizesAndDraws)
{
    YuklemeAnimasyonu y(YuklemeAnimasyonu::Tur::ikiHalka);
    y.setBoyut(80);
    EXPECT_EQ(y.size(), QSize(80, 80));
    const QImage resim = y.grab().toImage();
    int boyali = 0;
    // Samples the middle line of the 80 pixel image; one pixel that is not fully transparent is
    // enough.
    for (int x = 0; x < resim.width(); ++x)
        boyali += resim.pixelColor(x, 40).alpha() > 0 ? 1 : 0;
    EXPECT_GT(boyali, 0);
}

} // namespace
