// The program used as a person would, everything at once: from the main
// screen and the side menu every screen is opened, and on each every enabled
// button, switch, check box and list row is clicked, the menus and sheets
// that open are closed or answered, Escape and Enter are pressed, and the
// screen is left again. It fails on a crash (and, in the sanitizer build, on
// any finding) and on a screen that cannot be left. A menu or sheet that
// opens again gets its next entry chosen, so every run clicks the same
// things in the same order.
#include "ProgramOrtam.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "languages/DilGenel.h"
#include "shell/main/SolMenu.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/Item.h"
#include "shell/parts/KatmanDialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// How far the run goes: screens opened from a screen opened from the main
// screen, and so on, and how many controls of one screen it clicks.
constexpr int enDerin = 5;
constexpr int ekranBasinaTiklama = 40;
constexpr int listeBasinaSatir = 3;
constexpr int enFazlaTekrar = 8;
constexpr int enFazlaMenuGirdisi = 60;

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
        // What a first start puts over the main screen a moment later (the
        // language choice, the set-up questions) is left first.
        QTest::qWait(500);
        for (int i = 0; i < 5 && _ust() && _ust()->ad() != QLatin1String("AnaEkran"); ++i)
            (void)_geriDon(_ust());
        ASSERT_TRUE(_p.anaEkraniBekle(10000));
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

    // The button that leaves a screen: its back arrow, or the close button
    // of its top bar.
    static bool geriMi(QWidget* w)
    {
        auto* b = qobject_cast<QAbstractButton*>(w);
        if (!b)
            return false;
        if (b->objectName() == QLatin1String("geriDugmesi") || b->toolTip() == DilGenel::inst().geri())
            return true;
        return qobject_cast<AppBarOzel*>(b->parentWidget()) && b->toolTip() == DilGenel::inst().kapat();
    }

    // The scrolling list a row lies in.
    static QWidget* listesi(QWidget* satir)
    {
        QWidget* w = satir->parentWidget();
        while (w && !qobject_cast<QAbstractScrollArea*>(w))
            w = w->parentWidget();
        return w ? w : satir->parentWidget();
    }

    // The controls of a page or dialog in the order they were made.
    static QList<QPointer<QWidget>> adaylar(QWidget* kok)
    {
        // Rows of one list do the same: the first few stand for all.
        QList<QPointer<QWidget>> liste;
        QHash<QWidget*, int> satirlar;
        for (QWidget* w : kok->findChildren<QWidget*>()) {
            if (!tiklanir(w))
                continue;
            if (qobject_cast<Item*>(w) && ++satirlar[listesi(w)] > listeBasinaSatir)
                continue;
            liste << w;
        }
        // The search (which covers the top bar's other buttons) and the
        // buttons that save and leave come last.
        std::stable_partition(liste.begin(), liste.end(), [](const QPointer<QWidget>& w) {
            static const QStringList sonra{QStringLiteral("araDugmesi"), QStringLiteral("kaydetDugmesi"),
                                           QStringLiteral("tamamDugmesi"), QStringLiteral("tamam")};
            return !sonra.contains(w->objectName());
        });
        return liste;
    }

    void _tikla(QWidget* w)
    {
        if (qEnvironmentVariableIsSet("TIKLA_IZ")) {
            auto* b = qobject_cast<QAbstractButton*>(w);
            std::printf("    click %s %s '%s' '%s' top=%s\n", w->metaObject()->className(), qPrintable(w->objectName()),
                        b ? qPrintable(b->text()) : "", qPrintable(w->toolTip()), _ust() ? qPrintable(_ust()->ad()) : "-");
        }
        ++tiklamalar;
        // A row takes its tap through what lies at the point, as from the
        // mouse; a button takes it itself.
        QWidget* hedef = w;
        QPoint nokta = w->rect().center();
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QComboBox*>(w)) {
            if (QWidget* c = w->childAt(nokta)) {
                nokta = c->mapFrom(w, nokta);
                hedef = c;
            }
        }
        QTest::mouseClick(hedef, Qt::LeftButton, {}, nokta);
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
        // A click can take the screen away (a restart, a delete): held
        // through a guard, never as a bare pointer past a click.
        QPointer<Sayfa> sayfa = _bul(ad);
        if (!sayfa)
            return;
        // A screen fills in once its first frame is out and its records
        // are read.
        QTest::qWait(150);
        if (!sayfa)
            return;
        const QList<QPointer<QWidget>> ilk = adaylar(sayfa);
        std::printf("%*s[%s: %d controls]\n", 2 * derinlik, "", qPrintable(ad), int(ilk.size()));
        // A click can add controls (a row's slide-out buttons, a form's
        // fields): the list is taken again before each click.
        int tekrar = 0;
        for (int i = 0; i < ekranBasinaTiklama; ++i) {
            sayfa = _bul(ad);
            // A restart puts a new main screen up after the welcome screen.
            if (!sayfa && derinlik == 0 && _p.anaEkraniBekle(10000))
                sayfa = _bul(ad);
            if (!sayfa)
                return;
            // Back on this screen for each control: what the last one opened
            // is left first, and walked if it came late (after a sheet or a
            // question closed).
            if (_ust() && _ust() != sayfa && !acilanEkranlar.contains(_ust()->ad()))
                _yeniEkran(sayfa, derinlik);
            if (!sayfa)
                return;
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
            if (!w || geriMi(w))
                continue;
            _secimYapildi = false;
            _tikla(w);
            _yeniEkran(sayfa, derinlik);
            // A control that opened a menu or sheet is clicked again for its
            // next entry, until the menu is closed instead.
            if (_secimYapildi && tekrar < enFazlaTekrar) {
                ++tekrar;
                --i;
            } else {
                tekrar = 0;
            }
        }
        sayfa = _bul(ad);
        if (!sayfa || _ust() != sayfa)
            return;
        // Enter on the focused control, then Escape.
        for (const Qt::Key tus : {Qt::Key_Return, Qt::Key_Escape}) {
            if (_ust() != sayfa)
                break;
            if (!sayfa)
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
        if (yeni)
            std::printf("%*s%s\n", 2 * (derinlik + 1), "", qPrintable(ad));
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
        for (QAbstractButton* b : s->findChildren<QAbstractButton*>()) {
            if (gitti())
                break;
            if (!b->isVisible() || !b->isEnabled())
                continue;
            if (geriMi(b)) {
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
        QPointer<Sayfa> ana = _bul(QStringLiteral("AnaEkran"));
        ASSERT_NE(ana, nullptr);
        QPointer<SolMenu> menu = ana->findChild<SolMenu*>();
        auto* dugme = ana->findChild<QAbstractButton*>(QStringLiteral("menuDugmesi"));
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(dugme, nullptr);
        _tikla(dugme);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu && menu->isAcik(); }, 5000)) << "the side menu opens";
        // Opening a group of the menu shows its entries: the count is taken
        // again from the menu as it is each time.
        for (int i = 0; i < enFazlaMenuGirdisi; ++i) {
            ana = _bul(QStringLiteral("AnaEkran"));
            if (!ana && !_p.anaEkraniBekle(10000))
                return;
            ana = _bul(QStringLiteral("AnaEkran"));
            while (_ust() && _ust() != ana) {
                if (!_geriDon(_ust()))
                    return;
            }
            if (!ana)
                return;
            menu = ana->findChild<SolMenu*>();
            dugme = ana->findChild<QAbstractButton*>(QStringLiteral("menuDugmesi"));
            if (!ana || !menu || !dugme)
                return;
            if (!menu->isAcik()) {
                _tikla(dugme);
                (void)QTest::qWaitFor([menu] { return menu && menu->isAcik(); }, 5000);
            }
            if (!menu)
                return;
            const QList<QPointer<QWidget>> girdiler = adaylar(menu);
            if (i >= girdiler.size())
                break;
            if (QWidget* w = girdiler.at(i))
                _tikla(w);
            // Entries open their screen once the menu has slid away.
            QTest::qWait(300);
            if (!ana)
                continue;
            _yeniEkran(ana, 0);
            _menuyuKapat();
        }
    }

    // Answers the open dialog: a sheet gets one of its rows chosen (with the
    // one opened before) or Escape, other dialogs Escape; when leaving a screen,
    // Enter, which confirms leaving. One that stays is closed.
    void _dialoglariKapat()
    {
        if (QWidget* p = QApplication::activePopupWidget()) {
            // A menu gets one of its entries chosen or
            // is closed; a sub-menu opens as a popup of its own.
            if (auto* menu = qobject_cast<QMenu*>(p); menu && !_kabul) {
                QList<QAction*> eylemler;
                QStringList adlar;
                for (QAction* a : menu->actions()) {
                    if (a->isEnabled() && a->isVisible() && !a->isSeparator()) {
                        eylemler << a;
                        adlar << a->text();
                    }
                }
                // Each time the same menu opens, its next entry; after the
                // last one it is closed once.
                const int sira = _sayac[adlar.join(QLatin1Char('|'))]++ % int(eylemler.size() + 1);
                if (sira < eylemler.size()) {
                    QAction* a = eylemler.at(sira);
                    if (a->menu()) {
                        menu->setActiveAction(a);
                        a->menu()->popup(menu->mapToGlobal(menu->rect().center()));
                        return;
                    }
                    ++tiklamalar;
                    _secimYapildi = true;
                    menu->close();
                    // Triggered from the event loop: a dialog it opens waits
                    // in a loop of its own, where this timer must run again.
                    QTimer::singleShot(0, a, &QAction::trigger);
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
        if (qEnvironmentVariableIsSet("TIKLA_IZ") && _deneme == 1)
            std::printf("    dialog %s rows=%d\n", d->metaObject()->className(),
                        int(d->findChildren<QWidget*>(QStringLiteral("bottomSatir")).size()));
        if (_deneme == 1) {
            const QList<QPointer<QWidget>> satirlar = [d] {
                QList<QPointer<QWidget>> l;
                for (QWidget* w : d->findChildren<QWidget*>(QStringLiteral("bottomSatir")))
                    l << w;
                return l;
            }();
            // Each time the same sheet opens, its next row; after the last
            // one Escape.
            if (!_kabul && !satirlar.isEmpty()) {
                QStringList yazilar;
                for (QWidget* w : satirlar)
                    yazilar << (w ? w->accessibleName() + w->toolTip() : QString());
                const int sira = _sayac[d->metaObject()->className() + yazilar.join(QLatin1Char('|'))]++ %
                                 int(satirlar.size() + 1);
                if (sira < satirlar.size() && satirlar.at(sira)) {
                    QWidget* w = satirlar.at(sira);
                    _secimYapildi = true;
                    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
                    return;
                }
            }
            // Leaving a screen answers yes, also where the safe answer is
            // the default (discarding typed work).
            if (auto* evet = d->findChild<QAbstractButton*>(QStringLiteral("olumluButon")); _kabul && evet && evet->isVisible()) {
                QTest::mouseClick(evet, Qt::LeftButton);
                return;
            }
            QTest::keyClick(d, _kabul ? Qt::Key_Return : Qt::Key_Escape);
            return;
        }
        if (_deneme > 4)
            d->kapat();
    }


    ProgramOrtam& _p;
    QTimer _kapatici;
    QPointer<KatmanDialog> _dialog;
    int _deneme = 0;
    bool _kabul = false;
    QHash<QString, int> _sayac;
    bool _secimYapildi = false;
};

TEST(HerSeyiTiklaTest, HerEkranAcilirTiklanirVeKapanir)
{
    // The screens walked are printed as they open: the log of a run that
    // stopped shows where.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    ProgramOrtam program;
    ASSERT_NO_FATAL_FAILURE(program.baslat());
    QElapsedTimer sure;
    sure.start();
    TiklamaSurucusu surucu(program);
    ASSERT_NO_FATAL_FAILURE(surucu.gez());
    std::printf("clicked %d controls on %d screens, answered %d dialogs in %lld ms\n", surucu.tiklamalar,
                int(surucu.acilanEkranlar.size()), surucu.dialoglar, static_cast<long long>(sure.elapsed()));
    EXPECT_TRUE(surucu.hatalar.isEmpty()) << surucu.hatalar.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(surucu.acilanEkranlar.size(), 20) << QStringList(surucu.acilanEkranlar.values()).join(QLatin1Char(' ')).toStdString();
    program.kapat();
}

} // namespace
