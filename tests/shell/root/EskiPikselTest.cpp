// What the X server shows of a record list after screens were pushed and
// popped, the list filtered and a sheet closed: below the last row lies the
// screen's background, not an image of what was there before. The window is
// read from the X server (QWidget::grab would paint it afresh).
#include "ProgramOrtam.h"

#include "foundation/settings/AyarServis.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/util/AdDeger.h"
#include "plans/list/PlanListeEkran.h"
#include "records/students/OgrenciListeController.h"
#include "records/students/OgrenciListeEkran.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/BottomDialog.h"
#include "shell/parts/Item.h"
#include "shell/parts/KatmanDialog.h"
#include "shell/parts/Tema.h"
#include "shell/settings/AyarlarEkran.h"
#include "shell/tours/OgreticiKatmani.h"
#include "help/ekran/OgreticiAsistanWidget.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QAbstractButton>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace {

class EskiPikselTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server (the suite runs under a virtual one)";
        ASSERT_NO_FATAL_FAILURE(program.baslat());
        // What the program asks on its own (after a tour, say) waits in a
        // loop of its own: answered from a timer that runs there, all but
        // the sheet this test opens.
        QObject::connect(&_cevaplayici, &QTimer::timeout, [this] {
            KatmanDialog* d = KatmanDialog::ust();
            if (!_kendiDialogu && d && d->isVisible())
                d->kapat();
        });
        _cevaplayici.start(100);
    }
    void TearDown() override { program.kapat(); }

    // Lets the screens lay out, animate and reach the X server.
    static void otur(int ms = 400) { QTest::qWait(ms); }

    QImage ekran() const
    {
        QScreen* s = program.pencere->screen();
        return s->grabWindow(program.pencere->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    QList<Item*> satirlar(AnimasyonluListe* liste) const
    {
        QList<Item*> sonuc;
        for (Item* i : liste->findChildren<Item*>()) {
            if (i->isVisible())
                sonuc << i;
        }
        return sonuc;
    }

    // The list's area below its last row, in window pixels, without the
    // buttons floating over it (with room for their shadows): the screen's
    // own and the assistant's tab at the window's edge.
    QRegion bosAlan(AnimasyonluListe* liste) const
    {
        QWidget* p = program.pencere.get();
        const QRect alan(liste->mapTo(p, QPoint(0, 0)), liste->size());
        int alt = alan.top();
        for (Item* i : satirlar(liste))
            alt = std::max(alt, i->mapTo(p, QPoint(0, i->height())).y());
        // The scroll bar's lane stays out.
        QRegion r(QRect(alan.left() + 4, alt + 4, alan.width() - 24, alan.bottom() - alt - 8));
        for (QAbstractButton* b : p->findChildren<QAbstractButton*>()) {
            if (b->isVisible() && !liste->isAncestorOf(b))
                r -= QRect(b->mapTo(p, QPoint(0, 0)), b->size()).adjusted(-16, -16, 16, 16);
        }
        return r;
    }

    // How many pixels of `r` differ from the screen's background.
    int yabanciPiksel(const QImage& resim, const QRegion& r, QPoint* ilk) const
    {
        const QColor zemin = Tema::arkaPlan();
        int adet = 0;
        for (const QRect& k : r) {
            for (int y = k.top(); y <= k.bottom(); ++y) {
                for (int x = k.left(); x <= k.right(); ++x) {
                    const QColor c = resim.pixelColor(x, y);
                    if (std::abs(c.red() - zemin.red()) > 3 || std::abs(c.green() - zemin.green()) > 3 ||
                        std::abs(c.blue() - zemin.blue()) > 3) {
                        if (adet++ == 0 && ilk)
                            *ilk = QPoint(x, y);
                    }
                }
            }
        }
        return adet;
    }

    void zeminiDenetle(AnimasyonluListe* liste, const char* ne, int enAzAlan = 100 * 100)
    {
        SCOPED_TRACE(ne);
        program.turlariAtla(400);
        // The window keeps the size it was given: no screen under it asks
        // for more than it has.
        EXPECT_EQ(program.pencere->size(), QSize(1600, 1000));
        const QRegion r = bosAlan(liste);
        ASSERT_GT(r.boundingRect().width() * r.boundingRect().height(), enAzAlan) << "room below the rows";
        const QImage resim = ekran();
        QPoint ilk;
        const int adet = yabanciPiksel(resim, r, &ilk);
        if (adet > 0)
            resim.save(QStringLiteral("%1/eski-piksel-%2.png").arg(QDir::tempPath(), QString::fromLatin1(ne)));
        EXPECT_EQ(adet, 0) << "first at " << ilk.x() << "," << ilk.y() << " of " << resim.width() << "x"
                           << resim.height();
    }

    Sayfa* ust() const { return program.gezgin->ust(); }

    OgrenciListeEkran* ogrenciListesi()
    {
        auto* e = new OgrenciListeEkran;
        program.gezgin->push(e);
        EXPECT_TRUE(QTest::qWaitFor([this, e] { return satirlar(e->liste()).size() == 12; }, 10000));
        otur();
        return e;
    }

    // The list's ground as it opened, then after another screen was pushed
    // over it and popped.
    void ustundenGecildi(OgrenciListeEkran* e, const char* ilk, const char* sonra)
    {
        ASSERT_NO_FATAL_FAILURE(zeminiDenetle(e->liste(), ilk));
        program.gezgin->push(new AyarlarEkran);
        otur();
        program.gezgin->pop();
        otur();
        ASSERT_NO_FATAL_FAILURE(zeminiDenetle(e->liste(), sonra));
    }

    ProgramOrtam program;
    QTimer _cevaplayici;
    bool _kendiDialogu = false;
};

// One start of the program for all of it: a list shown after another screen
// was pushed over it and popped; filtered to 10B, where six rows show and
// nothing of the 9A rows below them; with a sheet closed by Escape, which
// leaves nothing of itself or its shade behind; searched after a search
// that found nothing; and the same in the dark theme.
TEST_F(EskiPikselTest, ListeninAltiEkraninZemini)
{
    OgrenciListeEkran* e = ogrenciListesi();
    ASSERT_NO_FATAL_FAILURE(ustundenGecildi(e, "first", "popped"));
    // The main screen under a list that is popped, then the list again.
    program.gezgin->pop();
    otur();
    e = ogrenciListesi();
    ASSERT_NO_FATAL_FAILURE(zeminiDenetle(e->liste(), "pushed-again"));

    std::optional<AdDeger> onB;
    for (const AdDeger& a : e->controller()->sinifSecenekleri.sessizDeger()) {
        if (a.ad.contains(QStringLiteral("10")))
            onB = a;
    }
    ASSERT_TRUE(onB.has_value());
    e->controller()->sinifSecildi(*onB);
    ASSERT_TRUE(QTest::qWaitFor([this, e] { return satirlar(e->liste()).size() == 6; }, 5000));
    otur();
    ASSERT_NO_FATAL_FAILURE(zeminiDenetle(e->liste(), "filtered"));

    // The sheet waits in its own loop, so it is opened from the event loop
    // and answered from a timer that runs inside that loop: once it has been
    // on screen for a while, Escape.
    bool acildi = false;
    bool kapandi = false;
    _kendiDialogu = true;
    QTimer::singleShot(0, [&kapandi] {
        QList<BottomDialogItem> satirlar;
        for (int i = 0; i < 6; ++i) {
            BottomDialogItem s;
            s.yazi = QStringLiteral("Entry %1").arg(i);
            s.eylem = [] {};
            satirlar << s;
        }
        BottomDialog::goster(QStringLiteral("Sheet"), {}, satirlar);
        kapandi = true;
    });
    QTimer cevaplayici;
    QElapsedTimer gorunur;
    QObject::connect(&cevaplayici, &QTimer::timeout, [&] {
        KatmanDialog* d = KatmanDialog::ust();
        if (!d || !d->isVisible())
            return;
        if (!acildi) {
            acildi = true;
            gorunur.start();
        } else if (gorunur.elapsed() > 400) {
            QTest::keyClick(d, Qt::Key_Escape);
        }
    });
    cevaplayici.start(50);
    ASSERT_TRUE(QTest::qWaitFor([&kapandi] { return kapandi; }, 10000)) << "the sheet closes on Escape";
    cevaplayici.stop();
    _kendiDialogu = false;
    EXPECT_TRUE(acildi);
    ASSERT_TRUE(QTest::qWaitFor([] { return !KatmanDialog::ust(); }, 10000));
    otur();
    ASSERT_NO_FATAL_FAILURE(zeminiDenetle(e->liste(), "sheet-closed"));

    // A search that finds nothing shows the empty list's text; one that
    // finds a few leaves nothing of that text under the rows.
    e->controller()->onTextDegisti(QStringLiteral("zzz"));
    ASSERT_TRUE(QTest::qWaitFor([this, e] { return satirlar(e->liste()).isEmpty(); }, 5000));
    otur();
    e->controller()->onTextDegisti(QStringLiteral("Student 11"));
    ASSERT_TRUE(QTest::qWaitFor([this, e] { return satirlar(e->liste()).size() == 2; }, 5000));
    otur();
    ASSERT_NO_FATAL_FAILURE(zeminiDenetle(e->liste(), "searched"));

    // The dark theme: every screen is built again in it, and the list over
    // the main screen and after a screen popped shows the dark ground.
    GenelAyar::inst().ayarServis().setTema(2);
    GenelAyar::inst().arayuzuYenidenCiz();
    otur();
    program.gezgin->popUntil([](Sayfa* s) { return s && s->ad() == QLatin1String("AnaEkran"); });
    otur();
    ASSERT_TRUE(Tema::koyu());
    e = ogrenciListesi();
    ASSERT_NO_FATAL_FAILURE(ustundenGecildi(e, "dark", "dark-popped"));

    // The plan list, opened after the list above was left: its one row and
    // its ground, nothing of the students before it.
    program.gezgin->pop();
    otur();
    auto* planlar = new PlanListeEkran;
    program.gezgin->push(planlar);
    ASSERT_TRUE(QTest::qWaitFor([this, planlar] { return satirlar(planlar->liste()).size() == 1; }, 10000));
    otur();
    ASSERT_NO_FATAL_FAILURE(zeminiDenetle(planlar->liste(), "plan-list"));
}

} // namespace
