/*
 * Checks where a button's pop-up menu opens, first through the computed position alone, for
 * several button places and both reading directions, then by a real click on a bound button.
 */
#include "shell/parts/AcilirMenu.h"

#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

struct MenuDurumu
{
    const char* ad;
    QRect dugme;
    bool sagdanSola;
    QPoint beklenen; // relative to the window
};

// A 400 by 600 window; the menus are 200 by 150.
TEST(AcilirMenu, PencereninIcindeAcilir)
{
    QWidget pencere;
    pencere.setGeometry(100, 50, 400, 600);
    pencere.show();
    // Left to right, x is the button's right edge less the menu width: 360 + 40 - 200 = 200; at
    // the left edge that gives -160, held at 0. Below the last button the menu would end at 600 +
    // 150 = 750, past 600, so it goes above: 560 - 150 = 410.
    const QList<MenuDurumu> durumlar = {
        {"right-hand button: right edges line up", QRect(360, 0, 40, 40), false, QPoint(200, 40)},
        {"left-hand button, left to right: kept inside", QRect(0, 0, 40, 40), false, QPoint(0, 40)},
        {"right to left: left edges line up", QRect(0, 0, 40, 40), true, QPoint(0, 40)},
        {"right to left at the right edge: kept inside", QRect(360, 0, 40, 40), true, QPoint(200, 40)},
        {"no room below: above the button", QRect(360, 560, 40, 40), false, QPoint(200, 410)},
    };
    for (const MenuDurumu& d : durumlar) {
        QWidget dugme(&pencere);
        dugme.setGeometry(d.dugme);
        const QPoint p = AcilirMenu::konum(&dugme, QSize(200, 150), d.sagdanSola);
        // The position comes back in screen coordinates, so taking off the window's origin keeps
        // the table independent of where the window lands.
        EXPECT_EQ(p - pencere.mapToGlobal(QPoint(0, 0)), d.beklenen) << d.ad;
    }
}

TEST(AcilirMenu, TiklamaMenuyuOkOlmadanAcar)
{
    QWidget pencere;
    pencere.setGeometry(100, 50, 400, 600);
    auto* dugme = new QToolButton(&pencere);
    dugme->setGeometry(360, 0, 40, 40);
    auto* menu = new QMenu(dugme);
    menu->addAction(QStringLiteral("Select all"));
    menu->addAction(QStringLiteral("A rather long entry of the menu"));
    AcilirMenu::bagla(dugme, menu);
    pencere.show();
    EXPECT_EQ(dugme->menu(), nullptr) << "no drop-down arrow under the button";
    dugme->click();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 10000));
    const QRect alan(pencere.mapToGlobal(QPoint(0, 0)), pencere.size());
    EXPECT_TRUE(alan.contains(menu->geometry())) << "menu inside the window";
    // QRect::right() is the last column inside on both sides, so equality means flush edges.
    EXPECT_EQ(menu->geometry().right(), alan.right());
    menu->close();
}

} // namespace
