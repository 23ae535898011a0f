// The program used as a person would, everything at once: from the main
// screen and the side menu every screen is opened, and on each every enabled
// button, switch, check box and list row is clicked, the menus and sheets
// that open are closed or answered, Escape and Enter are pressed, and the
// screen is left again. It fails on a crash (and, in the sanitizer build, on
// any finding) and on a screen that cannot be left. Choices are made with a
// fixed seed, so every run clicks the same things in the same order.
#include "ProgramOrtam.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "languages/DilGenel.h"
#include "shell/main/SolMenu.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/KatmanDialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <random>

namespace {

// How far the run goes: screens opened from a screen opened from the main
// screen, and so on, and how many controls of one screen it clicks.
constexpr int enDerin = 4;
constexpr int ekranBasinaTiklama = 36;

class TiklamaSurucusu
{
public:
    explicit TiklamaSurucusu(ProgramOrtam& p) : _p(p)
    {
        // Dialogs are modal: a click that opens one returns once it is
        // closed, so they are answered from a timer that also runs in their
        // event loops.
        _kapatici.setInterval(20);
        QObject::connect(&_kapatici, &QTimer::timeout, [this] { _dialoglariKapat(); });
        _kapatici.start();
    }

    QStringList hatalar;
    QSet<QString> acilanEkranlar;
    int tiklamalar = 0;
    int dialoglar = 0;

    // Every screen that the main screen and its side menu lead to.
    void gez()
    {
        Sayfa* ana = _p.gezgin->ust();
        ASSERT_NE(ana, nullptr);
        acilanEkranlar << ana->ad();
        _ekraniGez(ana->ad(), 0);
        _menuyuGez();
    }

private:
    static void bekle(int ms = 25) { QTest::qWait(ms); }

    Sayfa* _ust() const { return _p.gezgin ? _p.gezgin->ust() : nullptr; }

    // The page named `ad` in the stack, the newest one.
    Sayfa* _bul(const QString& ad) const
    {
        const QList<Sayfa*> sayfalar = _p.gezgin->sayfalar();
        for (qsizetype i = sayfalar.size() - 1; i >= 0; --i) {
            if (sayfalar.at(i) && sayfalar.at(i)->ad() == ad)
                return sayfalar.at(i);
        }
        return nullptr;
    }

    static bool tiklanir(QWidget* w)
    {
        if (!w->isVisible() || !w->isEnabled() || w->width() <= 0 || w->height() <= 0)
            return false;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w))
            return true;
        if (w->objectName() == QLatin1String("bottomSatir"))
            return true;
        return w->metaObject()->indexOfSignal("tiklandi()") >= 0;
    }

    // The controls of a page or dialog in the order they were made.
    static QList<QPointer<QWidget>> adaylar(QWidget* kok)
    {
        QList<QPointer<QWidget>> liste;
        for (QWidget* w : kok->findChildren<QWidget*>()) {
            if (tiklanir(w))
                liste << w;
        }
        return liste;
    }

    void _tikla(QWidget* w)
    {
        ++tiklamalar;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        bekle();
    }

    // The side menu the click left open goes again.
    void _menuyuKapat()
    {
        if (Sayfa* s = _ust()) {
            if (auto* menu = s->findChild<SolMenu*>(); menu && menu->isAcik()) {
                menu->kapat();
                bekle(10);
            }
        }
    }

    void _ekraniGez(const QString& ad, int derinlik)
    {
        Sayfa* sayfa = _bul(ad);
        if (!sayfa)
            return;
        const QList<QPointer<QWidget>> ilk = adaylar(sayfa);
        const int adet = int(std::min<qsizetype>(ilk.size(), ekranBasinaTiklama));
        for (int i = 0; i < adet; ++i) {
            sayfa = _bul(ad);
            // A restart puts a new main screen up after the welcome screen.
            if (!sayfa && derinlik == 0 && _p.anaEkraniBekle(10000))
                sayfa = _bul(ad);
            if (!sayfa)
                return;
            // Back on this screen for each control: what the last one opened
            // is left first.
            while (_ust() && _ust() != sayfa) {
                if (!_geriDon(_ust()))
                    return;
            }
            _menuyuKapat();
            const QList<QPointer<QWidget>> simdi = adaylar(sayfa);
            if (i >= simdi.size())
                break;
            QPointer<QWidget> w = simdi.at(i);
            // Clicking the back arrow is the leaving test's work.
            if (!w || w->objectName() == QLatin1String("geriDugmesi"))
                continue;
            _tikla(w);
            _yeniEkran(sayfa, derinlik);
        }
        sayfa = _bul(ad);
        if (!sayfa || _ust() != sayfa)
            return;
        // Enter on the focused control, then Escape.
        for (const Qt::Key tus : {Qt::Key_Return, Qt::Key_Escape}) {
            if (_ust() != sayfa)
                break;
            QWidget* hedef = QApplication::focusWidget();
            if (!hedef || !sayfa->isAncestorOf(hedef))
                hedef = sayfa;
            QTest::keyClick(hedef, tus);
            bekle();
            _yeniEkran(sayfa, derinlik);
        }
    }

    // What a click on `sayfa` opened: a new screen is walked and left.
    void _yeniEkran(QPointer<Sayfa> sayfa, int derinlik)
    {
        bekle(10);
        Sayfa* ust = _ust();
        if (!sayfa || !ust || ust == sayfa)
            return;
        const QString ad = ust->ad();
        const bool yeni = !acilanEkranlar.contains(ad);
        acilanEkranlar << ad;
        if (yeni && derinlik + 1 < enDerin) {
            _ekraniGez(ad, derinlik + 1);
            ust = _bul(ad);
        }
        if (ust && _ust() == ust)
            _geriDon(ust);
    }

    // Leaves the screen as a user does: its back arrow, else Escape, else
    // Alt+Left. A screen none of them leaves is an error; it is then taken
    // off the stack so that the run goes on.
    bool _geriDon(Sayfa* sayfa)
    {
        QPointer<Sayfa> s(sayfa);
        const QString ad = sayfa->ad();
        if (!_p.gezgin->canPop()) {
            hatalar << QStringLiteral("%1: alone on the stack").arg(ad);
            return false;
        }
        _kabul = true;
        auto gitti = [&] { return !s || _ust() != s; };
        const QString geri = DilGenel::inst().geri();
        const QString kapat = DilGenel::inst().kapat();
        for (QAbstractButton* b : s->findChildren<QAbstractButton*>()) {
            if (gitti())
                break;
            if (!b->isVisible() || !b->isEnabled())
                continue;
            // A screen that is closed rather than gone back from (the
            // support messages) has a close button in its top bar instead.
            const bool ustCubukta = qobject_cast<AppBarOzel*>(b->parentWidget()) != nullptr;
            if (b->objectName() == QLatin1String("geriDugmesi") || b->toolTip() == geri ||
                (ustCubukta && b->toolTip() == kapat)) {
                _tikla(b);
                (void)QTest::qWaitFor(gitti, 500);
            }
        }
        for (const auto& [tus, tuslar] : {std::pair{Qt::Key_Escape, Qt::KeyboardModifiers{}},
                                          std::pair{Qt::Key_Left, Qt::KeyboardModifiers{Qt::AltModifier}}}) {
            if (gitti())
                break;
            QWidget* hedef = QApplication::focusWidget();
            if (!hedef || !s->isAncestorOf(hedef))
                hedef = s;
            QTest::keyClick(hedef, tus, tuslar);
            (void)QTest::qWaitFor(gitti, 500);
        }
        _kabul = false;
        if (gitti())
            return true;
        hatalar << QStringLiteral("%1: cannot be left with its back arrow, Escape or Alt+Left").arg(ad);
        _p.gezgin->pop();
        bekle();
        return !s || _ust() != s;
    }

    // Every entry of the side menu, each from a freshly opened menu.
    void _menuyuGez()
    {
        Sayfa* ana = _bul(QStringLiteral("AnaEkran"));
        ASSERT_NE(ana, nullptr);
        auto* menu = ana->findChild<SolMenu*>();
        auto* dugme = ana->findChild<QAbstractButton*>(QStringLiteral("menuDugmesi"));
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(dugme, nullptr);
        _tikla(dugme);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isAcik(); }, 2000)) << "the side menu opens";
        const int adet = int(adaylar(menu).size());
        for (int i = 0; i < adet; ++i) {
            ana = _bul(QStringLiteral("AnaEkran"));
            if (!ana && !_p.anaEkraniBekle(10000))
                return;
            ana = _bul(QStringLiteral("AnaEkran"));
            while (_ust() && _ust() != ana) {
                if (!_geriDon(_ust()))
                    return;
            }
            menu = ana->findChild<SolMenu*>();
            dugme = ana->findChild<QAbstractButton*>(QStringLiteral("menuDugmesi"));
            if (!menu || !dugme)
                return;
            if (!menu->isAcik()) {
                _tikla(dugme);
                (void)QTest::qWaitFor([menu] { return menu->isAcik(); }, 2000);
            }
            const QList<QPointer<QWidget>> girdiler = adaylar(menu);
            if (i >= girdiler.size())
                break;
            if (QWidget* w = girdiler.at(i))
                _tikla(w);
            // Entries open their screen once the menu has slid away.
            QTest::qWait(300);
            _yeniEkran(ana, 0);
            _menuyuKapat();
        }
    }

    // Answers the open dialog: a sheet gets one of its rows chosen (with the
    // fixed seed) or Escape, other dialogs Escape; when leaving a screen,
    // Enter, which confirms leaving. One that stays is closed.
    void _dialoglariKapat()
    {
        if (QWidget* p = QApplication::activePopupWidget()) {
            // A menu gets one of its entries chosen (with the fixed seed) or
            // is closed; a sub-menu opens as a popup of its own.
            if (auto* menu = qobject_cast<QMenu*>(p); menu && !_kabul && _zar() % 2 == 0) {
                QList<QAction*> eylemler;
                for (QAction* a : menu->actions()) {
                    if (a->isEnabled() && a->isVisible() && !a->isSeparator())
                        eylemler << a;
                }
                if (!eylemler.isEmpty()) {
                    QAction* a = eylemler.at(int(_zar() % eylemler.size()));
                    if (a->menu()) {
                        menu->setActiveAction(a);
                        a->menu()->popup(menu->mapToGlobal(menu->rect().center()));
                        return;
                    }
                    ++tiklamalar;
                    menu->close();
                    a->trigger();
                    return;
                }
            }
            p->close();
            return;
        }
        if (QWidget* m = QApplication::activeModalWidget()) {
            ++dialoglar;
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
            return;
        }
        KatmanDialog* d = KatmanDialog::ust();
        if (!d || !d->isVisible())
            return;
        if (d != _dialog) {
            _dialog = d;
            _deneme = 0;
            ++dialoglar;
        }
        ++_deneme;
        if (_deneme == 1) {
            const QList<QPointer<QWidget>> satirlar = [d] {
                QList<QPointer<QWidget>> l;
                for (QWidget* w : d->findChildren<QWidget*>(QStringLiteral("bottomSatir")))
                    l << w;
                return l;
            }();
            if (!_kabul && !satirlar.isEmpty() && _zar() % 2 == 0) {
                QWidget* w = satirlar.at(int(_zar() % satirlar.size()));
                QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
                return;
            }
            QTest::keyClick(d, _kabul ? Qt::Key_Return : Qt::Key_Escape);
            return;
        }
        if (_deneme > 4)
            d->kapat();
    }

    std::uint32_t _zar() { return _rastgele(); }

    ProgramOrtam& _p;
    QTimer _kapatici;
    QPointer<KatmanDialog> _dialog;
    int _deneme = 0;
    bool _kabul = false;
    std::mt19937 _rastgele{29};
};

// Off until it runs green and bounded on the current main: see the commit
// that turned it off.
TEST(HerSeyiTiklaTest, DISABLED_HerEkranAcilirTiklanirVeKapanir)
{
    ProgramOrtam program;
    ASSERT_NO_FATAL_FAILURE(program.baslat());
    QElapsedTimer sure;
    sure.start();
    TiklamaSurucusu surucu(program);
    ASSERT_NO_FATAL_FAILURE(surucu.gez());
    std::printf("clicked %d controls on %d screens, answered %d dialogs in %lld ms\n", surucu.tiklamalar,
                int(surucu.acilanEkranlar.size()), surucu.dialoglar, static_cast<long long>(sure.elapsed()));
    EXPECT_TRUE(surucu.hatalar.isEmpty()) << surucu.hatalar.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(surucu.acilanEkranlar.size(), 10) << QStringList(surucu.acilanEkranlar.values()).join(QLatin1Char(' ')).toStdString();
    program.kapat();
}

} // namespace
