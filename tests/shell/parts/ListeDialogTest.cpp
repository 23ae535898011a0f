/*
 * Checks how the list dialog answers, where the focus ring shows and that the layout direction is
 * reset between tests. ListeSenaryo puts a handler in place of the dialog window: the test's
 * kullanici acts on the model, and its return value says how the dialog closed, with true for yes,
 * false for cancel and empty for a tap outside. Tests going through getSecilenler or radioDialog
 * create a SahteSunucu before the call, since both throw without a context. Others build the rows
 * with icerikYap, show them and send clicks and keys. The last two tests depend on running one
 * after the other.
 */
#include "shell/parts/BottomDialog.h"
#include "shell/parts/IsaretSatiri.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "shell/parts/ListeDialog.h"
#include "shell/parts/OdakCercevesi.h"

#include "../../foundation/ui/SahteSunucu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QTest>

namespace {

::testing::Environment* const ingilizce = ::testing::AddGlobalTestEnvironment(new IngilizceOrtam);

// Opens the list dialog with a script: the script acts on the model (the
// same calls the rows make) and says how the dialog closed.
struct ListeSenaryo
{
    // Must be set before a dialog opens: the handler calls it unchecked, and an empty
    // std::function throws. It is read at each opening, so a test can replace it between two
    // dialogs.
    std::function<std::optional<bool>(ListeDialogModel&)> kullanici;
    int acilma = 0;
    ListeSenaryo()
    {
        // The handler is static state of ListeDialog and holds this, so the scenario has to
        // outlive every dialog opened through it, and a second scenario alive at the same time
        // would replace the first.
        ListeDialog::setGosterici([this](ListeDialogModel& m) {
            ++acilma;
            return kullanici(m);
        });
    }
    // Without this the static handler would keep pointing at a destroyed scenario when a later
    // test opens a dialog.
    ~ListeSenaryo() { ListeDialog::setGosterici({}); }
};

// Makes n options with the values 0 to n-1, so an option's value equals its index; 0 gives an
// empty list. Each call creates new objects, so a test that compares answers keeps one list and
// takes its options from there.
MenuElemanListe secenekler(int n)
{
    MenuElemanListe l;
    for (int i = 0; i < n; ++i)
        l.append(MenuEleman::yap(i, QStringLiteral("Secenek %1").arg(i)));
    return l;
}

// The row's own way to close: the model says "close with yes" after a choice.
std::optional<bool> dokun(ListeDialogModel& m, const MenuElemanPtr& e, bool secili = true)
{
    // A true from sec means this choice closes the dialog; otherwise the empty result stands for a
    // dialog left without an answer.
    if (m.sec(e, secili))
        return true;
    return std::nullopt;
}

TEST(ListeDialogTest, WithoutContextThrows)
{
    SahteSunucu s;
    // Takes the context away, so the calls below have to throw before a dialog appears.
    s.baglam = false;
    EXPECT_THROW(ListeDialog::getSecilenler(QStringLiteral("t"), secenekler(2)), BaglamYokHatasi);
    EXPECT_THROW(ListeDialog::radioDialog(QStringLiteral("t"), secenekler(2)), BaglamYokHatasi);
    bool acildi = false;
    // The handler only records that it was reached, which shows that the exception comes before
    // the opening and not out of it.
    BottomDialog::setGosterici([&](const std::optional<QString>&, const QList<BottomDialog::Satir>&, int) { acildi = true; });
    try {
        BottomDialog::goster(QStringLiteral("t"));
        ADD_FAILURE() << "the bottom dialog opened without a context";
    } catch (const BaglamYokHatasi& e) {
        EXPECT_STREQ(e.what(), "Context not implement");
    }
    // The handler refers to the local acildi, so it must be gone before the test returns.
    BottomDialog::setGosterici({});
    EXPECT_FALSE(acildi);
}

TEST(ListeDialogTest, SeveralChoicesAnswerInTheOrderTicked)
{
    SahteSunucu s;
    ListeSenaryo senaryo;
    const auto e = secenekler(5);
    senaryo.kullanici = [&](ListeDialogModel& m) -> std::optional<bool> {
        EXPECT_TRUE(m.isTopluSecim);
        // With several choices allowed a tick never closes the dialog, so sec answers false each
        // time. The ticks run 3, 0, 4, 1 and then 1 is taken back, which leaves 3, 0, 4: the order
        // of ticking, not of the list.
        EXPECT_FALSE(m.sec(e[3]));
        EXPECT_FALSE(m.sec(e[0]));
        EXPECT_FALSE(m.sec(e[4]));
        EXPECT_FALSE(m.sec(e[1]));
        EXPECT_FALSE(m.sec(e[1], false)); // unticked again
        return true;                      // confirm
    };
    ListeDialog::Secenekler sec;
    sec.iptalText = QStringLiteral("Iptal");
    sec.tamamText = QStringLiteral("Tamam");
    sec.isTopluSecim = true;
    const auto sonuc = ListeDialog::getSecilenler(QStringLiteral("Salonlar"), e, sec);
    ASSERT_TRUE(sonuc.has_value());
    EXPECT_EQ(*sonuc, (MenuElemanListe{e[3], e[0], e[4]}));
}

TEST(ListeDialogTest, TapOutsideAnswersThePreselectionUnchanged)
{
    SahteSunucu s;
    ListeSenaryo senaryo;
    const auto e = secenekler(4);
    senaryo.kullanici = [&](ListeDialogModel& m) -> std::optional<bool> {
        m.sec(e[2]);
        // Starting from options 0 and 1, these two steps would leave 1 and 2 if they were
        // confirmed. The expected answer is still 0 and 1, so the edits on the model must not leak
        // into the preselection.
        m.sec(e[0], false);
        return std::nullopt;
    };
    ListeDialog::Secenekler sec;
    sec.tamamText = QStringLiteral("Tamam");
    sec.isTopluSecim = true;
    sec.secilmisler = MenuElemanListe{e[0], e[1]};
    EXPECT_EQ(ListeDialog::getSecilenler(QStringLiteral("t"), e, sec), (MenuElemanListe{e[0], e[1]}));
    // With no preselection there is nothing to fall back on: the same steps now answer with an
    // empty optional, not with an empty list.
    sec.secilmisler.reset();
    EXPECT_FALSE(ListeDialog::getSecilenler(QStringLiteral("t"), e, sec).has_value());
    // Cancel counts like a tap outside.
    senaryo.kullanici = [&](ListeDialogModel& m) -> std::optional<bool> {
        m.sec(e[2]);
        return false;
    };
    sec.secilmisler = MenuElemanListe{e[1]};
    EXPECT_EQ(ListeDialog::getSecilenler(QStringLiteral("t"), e, sec), (MenuElemanListe{e[1]}));
}

TEST(ListeDialogTest, RadioWithoutButtonsClosesOnTheFirstChoice)
{
    SahteSunucu s;
    ListeSenaryo senaryo;
    const auto e = secenekler(3);
    senaryo.kullanici = [&](ListeDialogModel& m) {
        EXPECT_FALSE(m.isTopluSecim);
        EXPECT_FALSE(m.butonVar());
        return dokun(m, e[2]);
    };
    EXPECT_EQ(ListeDialog::radioDialog(QStringLiteral("t"), e), e[2]);
}

TEST(ListeDialogTest, RadioWithCancelAnswersPreselectionOrNothing)
{
    SahteSunucu s;
    ListeSenaryo senaryo;
    const auto e = secenekler(3);
    senaryo.kullanici = [&](ListeDialogModel& m) -> std::optional<bool> {
        EXPECT_TRUE(m.butonVar());
        return false; // cancel
    };
    EXPECT_EQ(ListeDialog::radioDialog(QStringLiteral("t"), e, QStringLiteral("Iptal"), true, e[1]), e[1]);
    // The same cancel without a preselected option gives a null pointer, so callers have to expect
    // one.
    EXPECT_EQ(ListeDialog::radioDialog(QStringLiteral("t"), e, QStringLiteral("Iptal"), true), nullptr);
    // With a cancel button, closing on a choice is what the flag asks for.
    senaryo.kullanici = [&](ListeDialogModel& m) { return dokun(m, e[0]); };
    EXPECT_EQ(ListeDialog::radioDialog(QStringLiteral("t"), e, QStringLiteral("Iptal"), true, e[1]), e[0]);
}

TEST(ListeDialogTest, RowsOfTheScreenPartDriveTheModel)
{
    const auto e = secenekler(3);
    // A pre-selected choice counts only when it is one of the list's objects.
    const auto yabanci = MenuEleman::yap(1, QStringLiteral("Secenek 1"));
    // yabanci has the value and text of e[1] but is another object, so no row may start ticked.
    ListeDialogModel m(QStringLiteral("t"), e, MenuElemanListe{yabanci}, std::nullopt, QStringLiteral("Tamam"), true,
                       false);
    // The outer optional says whether the content asked to close at all, the inner one how. A
    // close without an answer would therefore still be told apart from no close.
    std::optional<std::optional<bool>> kapanis;
    // The content comes back without a parent, so the test owns it. The model is declared earlier
    // and is destroyed after the widget.
    std::unique_ptr<QWidget> icerik(ListeDialog::icerikYap(m, [&](std::optional<bool> k) { kapanis = k; }));
    icerik->resize(400, 300);
    icerik->show();
    auto satirlar = icerik->findChildren<IsaretSatiri*>(QStringLiteral("secenek"));
    ASSERT_EQ(satirlar.size(), 3);
    for (auto* s : satirlar)
        EXPECT_FALSE(s->isIsaretli());
    QTest::mouseClick(satirlar[2], Qt::LeftButton, {}, QPoint(satirlar[2]->width() / 2, satirlar[2]->height() / 2));
    QTest::mouseClick(satirlar[0], Qt::LeftButton, {}, QPoint(satirlar[0]->width() / 2, satirlar[0]->height() / 2));
    EXPECT_TRUE(satirlar[2]->isIsaretli());
    EXPECT_TRUE(satirlar[0]->isIsaretli());
    EXPECT_FALSE(kapanis.has_value()); // the confirm button closes it, not a tick
    // Although no row shows it, the foreign option stays at the front of the result, followed by
    // the two clicked rows in click order.
    EXPECT_EQ(m.sonuc(true), (MenuElemanListe{yabanci, e[2], e[0]}));

    // One choice without buttons: the first tap closes with yes.
    ListeDialogModel r(QStringLiteral("t"), e, std::nullopt, std::nullopt, std::nullopt, false, false);
    // kapanis was still empty after the first dialog, so a value found below can only come from
    // this one.
    std::unique_ptr<QWidget> radyo(ListeDialog::icerikYap(r, [&](std::optional<bool> k) { kapanis = k; }));
    radyo->resize(400, 300);
    radyo->show();
    auto rs = radyo->findChildren<IsaretSatiri*>(QStringLiteral("secenek"));
    QTest::mouseClick(rs[1], Qt::LeftButton, {}, QPoint(rs[1]->width() / 2, rs[1]->height() / 2));
    ASSERT_TRUE(kapanis.has_value());
    EXPECT_EQ(*kapanis, std::optional<bool>(true));
    EXPECT_TRUE(rs[1]->isIsaretli());
    EXPECT_EQ(r.sonuc(true), MenuElemanListe{e[1]});
}

// A list with no row says why with the lists' empty-state part; a list with
// rows shows only its rows, and the text reaches the model either way.
TEST(ListeDialogTest, EmptyListSaysWhy)
{
    const QString neden = QStringLiteral("Nothing to choose: add some first.");
    for (int n : {0, 2}) {
        SCOPED_TRACE(n);
        ListeDialogModel m(QStringLiteral("t"), secenekler(n), std::nullopt, QStringLiteral("Iptal"), std::nullopt,
                           false, true);
        m.bosMetin = neden;
        std::unique_ptr<QWidget> icerik(ListeDialog::icerikYap(m, [](std::optional<bool>) {}));
        icerik->resize(400, 300);
        icerik->show();
        auto* bos = icerik->findChild<KayitBulunmuyor*>();
        // The empty-state part has to exist for n = 0 and be absent for n = 2, not merely hidden.
        EXPECT_EQ(bos != nullptr, n == 0);
        if (bos) {
            EXPECT_TRUE(bos->isVisible());
            EXPECT_EQ(bos->metin(), neden);
        }
        EXPECT_EQ(icerik->findChildren<IsaretSatiri*>(QStringLiteral("secenek")).size(), n);
    }
    ListeSenaryo senaryo;
    std::optional<QString> gelen;
    senaryo.kullanici = [&](ListeDialogModel& m) -> std::optional<bool> {
        gelen = m.bosMetin;
        return false;
    };
    SahteSunucu s;
    // gelen is filled only inside the handler, so the check after this call also proves that a
    // dialog with no options still opens.
    EXPECT_EQ(ListeDialog::radioDialog(QStringLiteral("t"), {}, QStringLiteral("Iptal"), true, nullptr, neden), nullptr);
    EXPECT_EQ(gelen, neden);
}

// The arrows move among the rows of a radio dialog (the focus ring follows);
// Enter then chooses the row in focus.
TEST(ListeDialogTest, ArrowsMoveAmongTheRowsAndEnterChooses)
{
    OdakCercevesi::kur();
    const auto e = secenekler(3);
    ListeDialogModel r(QStringLiteral("t"), e, std::nullopt, std::nullopt, std::nullopt, false, false);
    std::optional<std::optional<bool>> kapanis;
    std::unique_ptr<QWidget> radyo(ListeDialog::icerikYap(r, [&](std::optional<bool> k) { kapanis = k; }));
    radyo->resize(400, 300);
    radyo->show();
    radyo->activateWindow();
    // Focus is given only within the active window, so the focus checks below would fail without
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(radyo.get()));
    auto rs = radyo->findChildren<IsaretSatiri*>(QStringLiteral("secenek"));
    ASSERT_EQ(rs.size(), 3);
    // The window's activation put the focus on the first row already.
    rs[1]->setFocus(Qt::MouseFocusReason);
    // Focus taken by mouse shows no ring. It also moves the focus off the first row, so that the
    // next call is a real change: setFocus on the widget already in focus sends no event.
    EXPECT_EQ(OdakCercevesi::hedef(), nullptr);
    rs[0]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(OdakCercevesi::hedef(), rs[0]);
    // Up on the first row stays there; the rows do not wrap around.
    QTest::keyClick(rs[0], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), rs[0]);
    // Down goes from row 0 to 1 and Right from 1 to 2, so both mean the next row. keyClick sends
    // to the widget it is given, hence each call names the row expected to hold the focus.
    QTest::keyClick(rs[0], Qt::Key_Down);
    QTest::keyClick(rs[1], Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), rs[2]);
    EXPECT_EQ(OdakCercevesi::hedef(), rs[2]);
    // Down on the last row stays, then Left steps back from 2 to 1.
    QTest::keyClick(rs[2], Qt::Key_Down);
    QTest::keyClick(rs[2], Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), rs[1]);
    EXPECT_FALSE(kapanis.has_value()) << "moving chooses nothing";
    QTest::keyClick(rs[1], Qt::Key_Return);
    ASSERT_TRUE(kapanis.has_value());
    EXPECT_EQ(r.sonuc(true), MenuElemanListe{e[1]});
}

// The ring shows on a control the keyboard reached, also on one drawn
// without a border; not after a click, and not on a text field.
TEST(OdakCercevesiTest, ShowsWhereTheKeyboardFocusIs)
{
    OdakCercevesi::kur();
    QWidget pencere;
    auto* y = new QVBoxLayout(&pencere);
    auto* dugme = new QPushButton(QStringLiteral("Plans"), &pencere);
    dugme->setStyleSheet(QStringLiteral("QPushButton{border:none;}"));
    auto* alan = new QLineEdit(&pencere);
    auto* ikinci = new QToolButton(&pencere);
    y->addWidget(dugme);
    y->addWidget(alan);
    y->addWidget(ikinci);
    pencere.show();
    pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    // Gives the focus to another control first, so the button receives a focus event with the Tab
    // reason.
    alan->setFocus(Qt::MouseFocusReason);
    dugme->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(OdakCercevesi::hedef(), dugme);
    // The ring is a child widget of the control it marks, so its geometry is compared with the
    // button's own rect, which starts at 0,0.
    auto* halka = dugme->findChild<QWidget*>(QStringLiteral("odakHalkasi"));
    ASSERT_NE(halka, nullptr);
    EXPECT_EQ(halka->geometry(), dugme->rect());
    // No event loop runs between the resize and the check, so the ring has to follow within the
    // resize itself.
    dugme->resize(dugme->width() + 20, dugme->height());
    EXPECT_EQ(halka->geometry(), dugme->rect());
    QTest::keyClick(dugme, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), alan);
    // The text field was reached by keyboard too, yet it gets no ring; the next Tab shows it again
    // on the tool button.
    EXPECT_EQ(OdakCercevesi::hedef(), nullptr);
    QTest::keyClick(alan, Qt::Key_Tab);
    EXPECT_EQ(OdakCercevesi::hedef(), ikinci);
    ikinci->setFocus(Qt::MouseFocusReason);
    dugme->setFocus(Qt::MouseFocusReason);
    // The same button showed the ring when reached by Tab; the reason for the focus decides, not
    // the control.
    EXPECT_EQ(OdakCercevesi::hedef(), nullptr);
}

// A test that turns the program right-to-left leaves the next one in the
// direction the process started with (the test listener).
TEST(YonSifirlama, ATestTurnsTheProgramRightToLeft)
{
    // Changes the whole application and is deliberately not undone here: the next test checks that
    // the listener does it.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    EXPECT_TRUE(QApplication::isRightToLeft());
}

// Proves something only when it runs after the test above in the same process; run alone it passes
// without any reset.
TEST(YonSifirlama, TheNextTestStartsLeftToRight)
{
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
}

} // namespace
