// Text contrast of the program's screens as the X server shows them, in the
// dark theme and in the light one: every visible label, button and field
// text against the colour actually painted under it must reach 4.5:1 (3:1
// for large text), the way the accessibility guidelines measure it. The
// ground is read from the screen (the most common colour in the widget's
// area); the text colour is the one the widget paints with (its palette as
// its style sheet left it, blended over the ground where it is translucent).
#include "ProgramOrtam.h"

#include "cloud/kullanici_ekran/KullaniciAyarEkran.h"
#include "cloud/kullanici_ekran/KullaniciGirisEkran.h"
#include "cloud/kullanici_ekran/KullaniciHesapOlusturEkran.h"
#include "cloud/kullanici_ekran/KullaniciSifremiUnuttumEkran.h"
#include "cloud/mesaj_ekran/MesajEkran.h"
#include "foundation/settings/AyarServis.h"
#include "foundation/settings/GenelAyar.h"
#include "help/ekran/Asistan.h"
#include "help/ekran/DigerUygulamalarEkran.h"
#include "help/ekran/HakkindaEkran.h"
#include "help/ekran/KullanimEkran.h"
#include "help/ekran/KullanimWidget.h"
#include "help/ekran/OgreticiAsistanWidget.h"
#include "help/ekran/OgreticilerEkran.h"
#include "help/ekran/YeniliklerEkran.h"
#include "help/servis/YuzenDugmeServis.h"
#include "languages/ekran/DilAyarEkrani.h"
#include "plans/edit/PlanEditControllerArgument.h"
#include "plans/edit/PlanEditEkran.h"
#include "plans/list/PlanListeEkran.h"
#include "plans/manual/ManuelYerlesimController.h"
#include "plans/manual/ManuelYerlesimEkran.h"
#include "records/courses/DersListeEkran.h"
#include "records/halls/SalonEditController.h"
#include "records/halls/SalonEditEkran.h"
#include "records/halls/SalonListeEkran.h"
#include "records/students/OgrenciEditController.h"
#include "records/students/OgrenciEditEkran.h"
#include "records/students/OgrenciListeEkran.h"
#include "records/teachers/OgretmenListeEkran.h"
#include "reports/screens/RaporAyarEkran.h"
#include "shell/files/DosyaEkran.h"
#include "shell/main/SolMenu.h"
#include "shell/parts/KatmanDialog.h"
#include "shell/parts/Tema.h"
#include "shell/settings/AyarlarEkran.h"
#include "shell/settings/DataIslemleriEkran.h"
#include "shell/settings/ManuelYedeklemeEkran.h"
#include "shell/tours/OgreticiKatmani.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Turns one 0-255 channel into linear light by the sRGB curve. Below the knee it is a plain
// division: 10 is 0.0392, which gives about 0.003. From 11 (0.0431) upwards the power branch
// applies, and 255 comes out as 1.
double kanal(int c)
{
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Relative luminance. The weights add up to 1, so black gives 0 and white gives 1. Alpha is
// ignored, so a translucent colour has to go through karisim first.
double parlaklik(const QColor& c)
{
    return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
}

// Contrast ratio, the same whichever colour comes first. It runs from 1 for equal colours to 21
// for black on white (1.05 / 0.05); the added 0.05 also keeps the divisor above zero.
double oran(const QColor& a, const QColor& b)
{
    const double la = parlaklik(a);
    const double lb = parlaklik(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `on` as it shows over `zemin`.
QColor karisim(const QColor& on, const QColor& zemin)
{
    // The result is opaque. Black at alpha 0.5 over white becomes a middle grey, while alpha 0
    // gives back the ground itself, which oran then rates as 1.
    const double a = on.alphaF();
    return QColor::fromRgbF(float(on.redF() * a + zemin.redF() * (1 - a)),
                            float(on.greenF() * a + zemin.greenF() * (1 - a)),
                            float(on.blueF() * a + zemin.blueF() * (1 - a)));
}

// The most common colour of `r` in `resim`.
QColor zemin(const QImage& resim, const QRect& r)
{
    QHash<QRgb, int> sayac;
    // Clipping keeps the pixel reads inside the image. A rectangle wholly outside leaves nothing
    // to count, and the function then returns black.
    const QRect k = r.intersected(resim.rect());
    for (int y = k.top(); y <= k.bottom(); ++y) {
        for (int x = k.left(); x <= k.right(); ++x)
            ++sayac[resim.pixel(x, y)];
    }
    QRgb en = 0;
    int adet = -1;
    for (auto it = sayac.cbegin(); it != sayac.cend(); ++it) {
        // The text must cover fewer pixels than its ground for this to find the ground. On an
        // exact tie the colour the hash yields first wins, and that order is not fixed.
        if (it.value() > adet) {
            adet = it.value();
            en = it.key();
        }
    }
    return QColor::fromRgb(en);
}

// Large text: 24 px, or 18.66 px when bold.
bool buyukYazi(const QWidget* w)
{
    const QFont f = w->font();
    // pixelSize() is not positive when the font was set in points, so the size is converted
    // through the screen's resolution. At 96 dpi 18 pt is 24 px, and 14 pt is 18.67 px, just over
    // the bold limit.
    const double px = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * w->logicalDpiY() / 72.0;
    return px >= 24.0 || (f.weight() >= QFont::DemiBold && px >= 18.66);
}

// Where a widget lies, for the message: its nearest named ancestors.
QString yolu(const QWidget* w)
{
    QStringList parcalar;
    // Climbs from the parent and prepends, so the outermost name comes first. Plain unnamed
    // QWidgets add nothing and do not use up the four places.
    for (const QWidget* u = w->parentWidget(); u && parcalar.size() < 4; u = u->parentWidget()) {
        if (!u->objectName().isEmpty())
            parcalar.prepend(u->objectName());
        else if (u->metaObject()->className() != QLatin1String("QWidget"))
            parcalar.prepend(QLatin1String(u->metaObject()->className()));
    }
    return parcalar.join(QLatin1Char('/'));
}

// Gives the text a widget shows and, through `rol`, the palette role it is painted with. Any other
// kind of widget yields an empty string, which makes denetle pass over it.
QString yazisi(QWidget* w, QPalette::ColorRole* rol)
{
    *rol = w->foregroundRole();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    // A field with content is measured in its normal role, and hidden content is replaced by
    // bullets, so it never reaches the failure message. An empty field is measured by its
    // placeholder, which has a palette role of its own.
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (!e->text().isEmpty())
            return e->echoMode() == QLineEdit::Normal ? e->text() : QStringLiteral("•••");
        *rol = QPalette::PlaceholderText;
        return e->placeholderText();
    }
    return {};
}

// One program is started for the test and stays up through both themes. Each check grabs the
// window once and compares widget palettes with that picture, so nothing may move or repaint
// between the grab and the measuring.
class KontrastTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server (the suite runs under a virtual one)";
        // An ASSERT inside baslat leaves only baslat; the wrapper makes SetUp stop as well, before
        // the timer is started on a half-built program.
        ASSERT_NO_FATAL_FAILURE(program.baslat());
        // What the program asks on its own waits in a loop of its own.
        QObject::connect(&_cevaplayici, &QTimer::timeout, [] {
            // The timer also fires inside a dialog's own event loop, so it can close a dialog that
            // blocks the test's code. Each tick closes only the topmost one; stacked dialogs go
            // one after another.
            KatmanDialog* d = KatmanDialog::ust();
            if (d && d->isVisible())
                d->kapat();
        });
        // Started only now because baslat answers the first-run questions with its own
        // DialogCevaplayici.
        _cevaplayici.start(100);
    }
    // GoogleTest calls this after a skipped SetUp too. kapat copes with that, since resetting an
    // empty window pointer does nothing.
    void TearDown() override { program.kapat(); }

    static void otur(int ms = 350) { QTest::qWait(ms); }

    QImage ekran() const
    {
        QScreen* s = program.pencere->screen();
        // Widget positions in the window are used directly as pixel positions in this picture,
        // which holds at a device pixel ratio of 1. RGB32 makes every pixel opaque, so equal
        // colours count as one.
        return s->grabWindow(program.pencere->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    void turlariAtla() { program.turlariAtla(350); }

    void temaSec(bool koyu)
    {
        // The setting takes 2 for dark and 1 for light. The assertion at the end confirms that the
        // redrawn program really took the theme.
        GenelAyar::inst().ayarServis().setTema(koyu ? 2 : 1);
        GenelAyar::inst().arayuzuYenidenCiz();
        otur();
        program.gezgin->popUntil([](Sayfa* s) { return s && s->ad() == QLatin1String("AnaEkran"); });
        otur();
        ASSERT_EQ(Tema::koyu(), koyu);
    }

    // Whether the middle of `w` is `w` on the screen, not something over it.
    bool ustte(QWidget* w, QWidget* kok) const
    {
        const QPoint orta = w->mapTo(kok, w->rect().center());
        QWidget* orada = kok->childAt(orta);
        // Kinship counts in both directions: childAt may return a child lying on `w`, or a parent
        // when `w` lets the mouse through. An unrelated widget there means `w` is covered.
        return orada && (orada == w || w->isAncestorOf(orada) || orada->isAncestorOf(w));
    }

    // Every text under `kok` that shows on the grabbed window.
    void denetle(const QString& ekranAdi, QWidget* kok = nullptr)
    {
        QWidget* pencere = program.pencere.get();
        if (!kok)
            kok = pencere;
        const QImage resim = ekran();
        bool kaydet = false;
        int bakilan = 0;
        for (QWidget* w : kok->findChildren<QWidget*>()) {
            // `kok` only limits which widgets are looked at. Covering and positions are judged
            // against the whole window, because the picture shows the whole window.
            if (!w->isVisible() || w->visibleRegion().isEmpty() || !ustte(w, pencere))
                continue;
            QPalette::ColorRole rol;
            const QString metin = yazisi(w, &rol).trimmed();
            if (metin.isEmpty())
                continue;
            const QRect alan(w->mapTo(pencere, QPoint(0, 0)), w->size());
            if (!pencere->rect().contains(alan.center()))
                continue;
            ++bakilan;
            const QColor alt = zemin(resim, alan);
            // Disabled texts are measured in their own colours but held to the same limits. The
            // Active group is taken for the others even if the window has lost the focus.
            const QPalette::ColorGroup grup = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
            const QColor renk = karisim(w->palette().color(grup, rol), alt);
            const double o = oran(renk, alt);
            const double gereken = buyukYazi(w) ? 3.0 : 4.5;
            // The small allowance keeps a ratio that lies exactly on the limit from failing
            // through rounding. The failure is not fatal, so one run reports all the weak texts of
            // a screen.
            if (o + 1e-6 < gereken) {
                kaydet = true;
                ADD_FAILURE() << qPrintable(ekranAdi) << ": " << w->metaObject()->className() << " '"
                              << qPrintable(w->objectName()) << "' in " << qPrintable(yolu(w)) << " \"" << qPrintable(metin.left(60)) << "\" "
                              << qPrintable(renk.name()) << " on " << qPrintable(alt.name()) << " = " << o << " < "
                              << gereken << (w->isEnabled() ? "" : " (disabled)");
            }
        }
        std::printf("[%s: %d texts]\n", qPrintable(ekranAdi), bakilan);
        // Without this a screen that came up blank or covered would pass, having nothing to fail
        // on.
        EXPECT_GT(bakilan, 0) << qPrintable(ekranAdi) << ": no text seen among " << kok->findChildren<QWidget*>().size()
                              << " widgets, visible " << kok->isVisible() << " at " << kok->x() << "," << kok->y();
        // KONTRAST_RESIM names a folder that takes every screen, to look at.
        const QString klasor = qEnvironmentVariable("KONTRAST_RESIM");
        // Saves the very picture that was measured, for instance as kontrast-dark-students.png.
        // Without a folder given, only failing screens are saved, to the temporary directory.
        if (kaydet || !klasor.isEmpty())
            resim.save(QStringLiteral("%1/kontrast-%2.png").arg(klasor.isEmpty() ? QDir::tempPath() : klasor, ekranAdi));
    }

    struct Ekran
    {
        const char* ad;
        std::function<Sayfa*()> yap;
        // Called just before the push, not when the table is built. Left empty, the page gets an
        // invalid QVariant.
        std::function<QVariant()> arguman;
    };

    void ekranlariGez(const QString& tema)
    {
        // Hands out a fresh copy of the first stored plan for each call, or a blank one when none
        // is stored. `ogrenci` does the same for students.
        auto plan = [] {
            auto p = std::make_shared<PlanEntity>();
            const QList<PlanEntity> planlar = Veritabani::inst().plan().listele();
            if (!planlar.isEmpty())
                *p = planlar.first();
            return p;
        };
        auto ogrenci = [] {
            auto o = std::make_shared<OgrenciEntity>();
            const QList<OgrenciEntity> hepsi = Veritabani::inst().ogrenci().listele();
            if (!hepsi.isEmpty())
                *o = hepsi.first();
            return o;
        };
        const QList<Ekran> ekranlar{
            {"students", [] { return new OgrenciListeEkran; }, {}},
            {"student", [] { return new OgrenciEditEkran; },
             [&] { return QVariant::fromValue(OgrenciEditControllerArgument{ogrenci()}); }},
            {"new-student", [] { return new OgrenciEditEkran; }, {}},
            {"teachers", [] { return new OgretmenListeEkran; }, {}},
            {"courses", [] { return new DersListeEkran; }, {}},
            {"halls", [] { return new SalonListeEkran; }, {}},
            {"new-hall", [] { return new SalonEditEkran; }, {}},
            {"plans", [] { return new PlanListeEkran; }, {}},
            {"plan", [] { return new PlanEditEkran; },
             [&] { return QVariant::fromValue(PlanEditControllerArgument{plan()}); }},
            {"manual-placement", [] { return new ManuelYerlesimEkran; },
             [&] { return QVariant::fromValue(ManuelYerlesimControllerArgument{plan()}); }},
            {"settings", [] { return new AyarlarEkran; }, {}},
            {"data", [] { return new DataIslemleriEkran; }, {}},
            {"backup", [] { return new ManuelYedeklemeEkran; }, {}},
            {"files", [] { return new DosyaEkran; }, {}},
            {"report-settings", [] { return new RaporAyarEkran; }, {}},
            {"how-to", [] { return new KullanimEkran; }, {}},
            {"tutorials", [] { return new OgreticilerEkran; }, {}},
            {"whats-new", [] { return new YeniliklerEkran; }, {}},
            {"about", [] { return new HakkindaEkran; }, {}},
            {"other-apps", [] { return new DigerUygulamalarEkran; }, {}},
            {"languages", [] { return new DilAyarEkrani; }, {}},
            {"sign-in", [] { return new KullaniciGirisEkran; }, {}},
            {"new-account", [] { return new KullaniciHesapOlusturEkran; }, {}},
            {"password-reset", [] { return new KullaniciSifremiUnuttumEkran; }, {}},
            {"account", [] { return new KullaniciAyarEkran; }, {}},
            {"messages", [] { return new MesajEkran; }, {}},
        };
        for (const Ekran& e : ekranlar) {
            const QString ad = tema + QLatin1Char('-') + QLatin1String(e.ad);
            SCOPED_TRACE(qPrintable(ad));
            Sayfa* s = e.yap();
            program.gezgin->push(s, e.arguman ? e.arguman() : QVariant());
            otur();
            // A tour dims the screen and lies over its widgets, so ustte would reject them or the
            // ground would be read wrong.
            turlariAtla();
            denetle(ad);
            // Comes after denetle so that no tool tip lies on the screen's picture.
            ipucu(ad);
            program.gezgin->popUntil([](Sayfa* s) { return s && s->ad() == QLatin1String("AnaEkran"); });
            otur(150);
        }
    }

    void anaEkran(const QString& tema)
    {
        turlariAtla();
        // The how-to banner, which a school that has done every step or
        // closed it no longer sees, is shown for the look.
        if (auto* kullanim = program.gezgin->ust()->findChild<KullanimWidget*>(); kullanim && !kullanim->isVisible()) {
            kullanim->show();
            otur(200);
        }
        denetle(tema + QStringLiteral("-main"));
        // The side menu over it.
        if (auto* menu = program.gezgin->ust()->findChild<SolMenu*>()) {
            menu->ac();
            otur(500);
            // Only the menu's own texts are checked here; the main screen beneath has just been
            // measured.
            denetle(tema + QStringLiteral("-side-menu"), menu);
            menu->kapat();
            otur();
        }
        // The assistant's panel, opened from its tab as a user would.
        YuzenDugmeServis::inst().ogreticiAsistanGoster();
        otur(600);
        OgreticiAsistanKatmani* a = OgreticiAsistanKatmani::acik();
        EXPECT_TRUE(a) << "the assistant's panel opens";
        // The expectation above does not stop the test, so a missing panel still lets the
        // remaining screens be checked.
        if (a) {
            denetle(tema + QStringLiteral("-assistant"), a);
            OgreticiAsistanKatmani::kapat();
            otur();
        }
    }

    // The assistant's tab beside the screens: its ground stands out of the
    // window's by 3:1 (a control's edge), its icon out of its ground.
    void asistanSekmesi(const QString& tema)
    {
        Asistan* a = Asistan::keyAsistan;
        ASSERT_TRUE(a && a->isVisible());
        QWidget* pencere = program.pencere.get();
        const QImage resim = ekran();
        const QRect alan(a->mapTo(pencere, QPoint(0, 0)), a->size());
        // Two pixels are left out on each side to keep the border from counting as fill.
        const QColor dolgu = zemin(resim, alan.adjusted(2, 2, -2, -2));
        // A strip 8 px wide that ends 4 px short of the tab's left edge, so the edge itself is not
        // sampled.
        const QColor yan = zemin(resim, QRect(alan.left() - 12, alan.top(), 8, alan.height()));
        EXPECT_GE(oran(dolgu, yan), 3.0) << qPrintable(tema) << ": tab " << qPrintable(dolgu.name()) << " beside "
                                         << qPrintable(yan.name());
        double ikon = 1;
        for (int y = alan.top(); y <= alan.bottom(); ++y) {
            // The strongest pixel decides, since smoothed icon edges lie between the two colours.
            // These reads are not clipped, so the tab must lie wholly inside the window.
            for (int x = alan.left(); x <= alan.right(); ++x)
                ikon = std::max(ikon, oran(resim.pixelColor(x, y), dolgu));
        }
        EXPECT_GE(ikon, 3.0) << qPrintable(tema) << ": the tab's icon on " << qPrintable(dolgu.name());
    }

    // Tool tips show in the theme's own colours, also those of widgets with
    // a style sheet of their own (a bare rule there reaches the tool tip
    // too): one widget for each such sheet on the screen.
    void ipucu(const QString& ekranAdi)
    {
        QWidget* pencere = program.pencere.get();
        QHash<QString, QWidget*> sahipler;
        for (QWidget* w : pencere->findChildren<QWidget*>()) {
            // Keyed by the widget's own style sheet: the first visible owner of a tip stands for
            // all that share the sheet, and those without a sheet share one entry.
            if (w->isVisible() && !w->toolTip().isEmpty() && ustte(w, pencere) && !sahipler.contains(w->styleSheet()))
                sahipler.insert(w->styleSheet(), w);
        }
        for (QWidget* sahip : std::as_const(sahipler))
            ipucuDenetle(ekranAdi, sahip);
    }

    void ipucuDenetle(const QString& ekranAdi, QWidget* sahip)
    {
        QToolTip::showText(sahip->mapToGlobal(sahip->rect().center()), sahip->toolTip(), sahip);
        QLabel* tip = nullptr;
        const bool gorundu = QTest::qWaitFor([&tip] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                // Qt's tool tip class is private, so it is found by name among the top-level
                // windows.
                if (w->inherits("QTipLabel") && w->isVisible())
                    tip = qobject_cast<QLabel*>(w);
            }
            return tip != nullptr;
        }, 10000);
        // Leaves only this method; ipucu goes on with the next owner.
        ASSERT_TRUE(gorundu && tip) << qPrintable(ekranAdi) << ": no tool tip for " << qPrintable(sahip->toolTip());
        // The tip is a window of its own, so it is rendered from the widget instead of being cut
        // from the program's picture.
        const QImage resim = tip->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor alt = zemin(resim, resim.rect().adjusted(2, 2, -2, -2));
        const QColor renk = karisim(tip->palette().color(tip->foregroundRole()), alt);
        EXPECT_GE(oran(renk, alt), 4.5) << qPrintable(ekranAdi) << ": tool tip of " << sahip->metaObject()->className()
                                        << " '" << qPrintable(sahip->objectName()) << "' " << qPrintable(renk.name())
                                        << " on " << qPrintable(alt.name());
        QToolTip::hideText();
    }

    ProgramOrtam program;
    QTimer _cevaplayici;
};

TEST_F(KontrastTest, KoyuVeAcikTemadaYazilarOkunur)
{
    for (const bool koyu : {true, false}) {
        const QString tema = koyu ? QStringLiteral("dark") : QStringLiteral("light");
        SCOPED_TRACE(qPrintable(tema));
        // If the theme did not switch, the test ends here, as the results would be filed under the
        // wrong theme. temaSec also leaves the main screen on top, where the next two checks
        // start.
        ASSERT_NO_FATAL_FAILURE(temaSec(koyu));
        asistanSekmesi(tema);
        anaEkran(tema);
        ekranlariGez(tema);
    }
}

} // namespace
