// The program's own start on a navigator, in a test program of its own: it
// sets up the settings object, the UI kit and the root for the whole process.
#include "engine/state/Gezgin.h"
#include "foundation/settings/GenelAyar.h"
#include "shell/parts/Tema.h"
#include "shell/root/UygulamaBaslat.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

namespace {

// With the theme set to follow the system, a dark desktop gives the dark
// theme: the desktop's choice is read before the program sets its palette.
TEST(UygulamaBaslatTest, KoyuMasaustuKoyuTemaVerir)
{
    QPalette masaustu;
    masaustu.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    masaustu.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(masaustu);
    Gezgin gezgin;
    Gezgin::setAktif(&gezgin);

    ASSERT_EQ(virelsaBaslat(), 0);

    ASSERT_EQ(GenelAyar::inst().ayarServis().tema(), 0) << "a fresh home follows the system";
    EXPECT_EQ(GenelAyar::inst().brightness(), Parlaklik::koyu);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), Tema::arkaPlan());
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128);
    Gezgin::setAktif(nullptr);
}

} // namespace
