// The program used by keyboard only: from the main screen Tab reaches the
// plans and record buttons and Space opens each list; Tab reaches the list,
// the arrows pick a row, Enter and the menu key open its sheet (Escape
// closes it), and Escape leaves the screen. The assistant's tab opens its
// panel with the focus in it, also when the first tour opens it, and Escape
// closes it. After every key the focus is on a visible control of what is on
// top, and after a sheet closes it is back on the list, never on the
// assistant's tab.
#include "ProgramOrtam.h"

#include "help/ekran/Asistan.h"
#include "languages/Dil.h"
#include "shell/parts/KatmanDialog.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

class KlavyeSurucusu
{
public:
    explicit KlavyeSurucusu(ProgramOrtam& p) : _p(p)
    {
        // A sheet is modal: the key that opened it returns once it is closed,
        // so it is closed by Escape from a timer that runs in its wait.
        _kapatici.setInterval(30);
        QObject::connect(&_kapatici, &QTimer::timeout, [this] { _kapat(); });
        _kapatici.start();
    }

    int acilanSayfalar = 0;
    QStringList hatalar;

    QWidget* odak() const { return QApplication::focusWidget(); }

    // With KLAVYE_RESIM set to a folder, the window as it is now goes there
    // (to look at the focus marks as a user sees them).
    void resim(const QString& ad) const
    {
        const QString klasor = qEnvironmentVariable("KLAVYE_RESIM");
        if (!klasor.isEmpty())
            _p.pencere->grab().save(klasor + QLatin1Char('/') + ad + QStringLiteral(".png"));
    }
    Sayfa* ust() const { return _p.gezgin->ust(); }

    void tus(Qt::Key t, Qt::KeyboardModifiers kip = {})
    {
        QWidget* w = odak();
        if (qEnvironmentVariableIsSet("KLAVYE_IZ"))
            std::printf("    key %x on %s %s\n", unsigned(t), w ? w->metaObject()->className() : "-",
                        w ? qPrintable(w->objectName()) : "");
        QTest::keyClick(w ? w : _p.gezgin, t, kip);
        QTest::qWait(30);
        _odakGorunur(QStringLiteral("after key %1").arg(t));
    }

    // Tab until `kosul` holds for the focused control; false after `enFazla` stops.
    bool tablaBul(const std::function<bool(QWidget*)>& kosul, int enFazla = 60)
    {
        for (int i = 0; i < enFazla; ++i) {
            if (odak() && kosul(odak()))
                return true;
            tus(Qt::Key_Tab);
        }
        return odak() && kosul(odak());
    }

private:
    void _odakGorunur(const QString& ne)
    {
        QWidget* w = odak();
        if (!w) {
            hatalar << ne + QStringLiteral(": no focus");
            return;
        }
        if (!w->isVisible())
            hatalar << ne + QStringLiteral(": focus on a hidden %1").arg(QString::fromLatin1(w->metaObject()->className()));
    }

    void _kapat()
    {
        KatmanDialog* d = KatmanDialog::ust();
        if (!d || !d->isVisible())
            return;
        if (d != _son) {
            _son = d;
            _deneme = 0;
            ++acilanSayfalar;
            QWidget* w = odak();
            if (!w || !d->isAncestorOf(w))
                hatalar << QStringLiteral("a dialog opened without the focus in it");
        }
        // Escape; a notice that must be answered takes Enter.
        QWidget* w = odak();
        QWidget* hedef = w && d->isAncestorOf(w) ? w : d;
        if (++_deneme == 1)
            QTest::keyClick(hedef, Qt::Key_Escape);
        else if (_deneme == 2)
            QTest::keyClick(hedef, Qt::Key_Return);
        else if (_deneme > 4)
            d->kapat();
    }

    ProgramOrtam& _p;
    QTimer _kapatici;
    QPointer<KatmanDialog> _son;
    int _deneme = 0;
};

TEST(KlavyeIleHerSeyTest, ListelerSatirlarVeAsistanKlavyeyleKullanilir)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    ProgramOrtam program;
    ASSERT_NO_FATAL_FAILURE(program.baslat());
    ASSERT_TRUE(program.anaEkraniBekle(10000));
    // Answers the note the end of the first tour shows over the panel.
    KlavyeSurucusu k(program);
    program.turlariAtla(300);
    program.pencere->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(program.pencere.get()));
    k.acilanSayfalar = 0;
    k.hatalar.clear();
    Sayfa* ana = k.ust();
    ASSERT_EQ(ana->ad(), QStringLiteral("AnaEkran"));
    ana->setFocus(Qt::OtherFocusReason);

    const Dil& d = Dil::inst();
    const QStringList dugmeler{d.planlar(), d.salonlar(), d.ogrenciler(), d.dersler(), d.ogretmenler()};
    for (const QString& yazi : dugmeler) {
        SCOPED_TRACE(yazi.toStdString());
        const bool bulundu = k.tablaBul([&yazi, ana](QWidget* w) {
            auto* b = qobject_cast<QPushButton*>(w);
            return b && b->text() == yazi && ana->isAncestorOf(b);
        });
        ASSERT_TRUE(bulundu) << "Tab reaches the button";
        k.resim(QStringLiteral("ana_") + yazi);
        k.tus(Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([&] { return k.ust() != ana; }, 3000)) << "Space opens the list";
        Sayfa* liste = k.ust();
        QTest::qWait(300); // the records are read
        ASSERT_TRUE(k.tablaBul([](QWidget* w) { return w->objectName() == QLatin1String("animasyonluListeAlani"); }, 30))
            << "Tab reaches the list";
        QWidget* alan = k.odak();
        k.tus(Qt::Key_Down);
        k.resim(QStringLiteral("liste_") + yazi);
        const int once = k.acilanSayfalar;
        k.tus(Qt::Key_Return);
        EXPECT_EQ(k.acilanSayfalar, once + 1) << "Enter opens the row's sheet";
        EXPECT_EQ(k.odak(), alan) << "the focus is back on the list";
        k.tus(Qt::Key_Menu);
        EXPECT_EQ(k.acilanSayfalar, once + 2) << "the menu key opens it too";
        EXPECT_EQ(k.odak(), alan);
        EXPECT_NE(k.odak(), Asistan::keyAsistan.data());
        k.tus(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return k.ust() == ana; }, 3000)) << "Escape leaves " << liste;
    }

    // The assistant's tab, reached by Tab, opens the panel with the focus in
    // it; Escape closes it and the focus goes back to the tab.
    if (Asistan::keyAsistan && Asistan::keyAsistan->isVisible()) {
        ASSERT_TRUE(k.tablaBul([](QWidget* w) { return w == Asistan::keyAsistan.data(); }));
        k.tus(Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([] { return OgreticiAsistanKatmani::acik() != nullptr; }, 3000));
        OgreticiAsistanKatmani* panel = OgreticiAsistanKatmani::acik();
        EXPECT_TRUE(panel->isAncestorOf(k.odak())) << "the panel has the focus";
        QTest::qWait(300);
        k.resim(QStringLiteral("asistan"));
        k.tus(Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return OgreticiAsistanKatmani::acik() == nullptr; }, 3000));
        // The tab hides while the panel is open and takes the focus once it is back.
        EXPECT_TRUE(QTest::qWaitFor([&k] { return k.odak() && k.odak() == Asistan::keyAsistan.data(); }, 2000))
            << (k.odak() ? k.odak()->metaObject()->className() : "no focus");
        EXPECT_EQ(k.ust(), ana);
    }
    EXPECT_TRUE(k.hatalar.isEmpty()) << k.hatalar.join(QLatin1Char('\n')).toStdString();
    program.kapat();
}

// The first tour ends on the assistant's tab: the panel opens with a note
// over it. Once the note is answered the panel has the focus, so the user
// can type a search at once, and Escape closes it.
TEST(KlavyeIleHerSeyTest, IlkTurBitinceAsistanPaneliOdagiAlirVeEscapeKapatir)
{
    ProgramOrtam program;
    ASSERT_NO_FATAL_FAILURE(program.baslat());
    ASSERT_TRUE(program.anaEkraniBekle(10000));
    program.pencere->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(program.pencere.get()));
    QPointer<OgreticiKatmani> tur;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (OgreticiKatmani* t : program.pencere->findChildren<OgreticiKatmani*>())
                if (t->isVisible())
                    tur = t;
            return !tur.isNull();
        },
        10000))
        << "the first tour shows";
    ASSERT_EQ(OgreticiAsistanKatmani::acik(), nullptr);
    KlavyeSurucusu k(program);

    // Enter walks the tour to its end, by keyboard only.
    for (int adim = 0; adim < 20 && tur && tur->isVisible(); ++adim) {
        ASSERT_EQ(k.odak(), tur.data()) << "the tour has the keys at step " << adim;
        k.tus(Qt::Key_Return);
    }
    ASSERT_TRUE(!tur || !tur->isVisible()) << "Enter ends the tour";
    ASSERT_TRUE(QTest::qWaitFor([] { return OgreticiAsistanKatmani::acik() != nullptr; }, 3000));
    EXPECT_EQ(k.acilanSayfalar, 1) << "the note over the panel";
    QTest::qWait(300);
    OgreticiAsistanKatmani* panel = OgreticiAsistanKatmani::acik();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(k.odak(), panel->panel()->aramaAlani())
        << (k.odak() ? k.odak()->metaObject()->className() : "no focus");
    k.resim(QStringLiteral("asistan_turdan_sonra"));
    k.tus(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return OgreticiAsistanKatmani::acik() == nullptr; }, 3000)) << "Escape closes the panel";
    EXPECT_EQ(k.ust()->ad(), QStringLiteral("AnaEkran"));
    // The keys go on to work on the main screen.
    EXPECT_TRUE(QTest::qWaitFor([&k] { return k.odak() && k.odak()->isVisible(); }, 2000));
    EXPECT_TRUE(k.hatalar.isEmpty()) << k.hatalar.join(QLatin1Char('\n')).toStdString();
    program.kapat();
}

} // namespace
