#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A form page: a field, an optional back button that counts its clicks, a
// save button and a second button.
class FormSayfasi : public Sayfa
{
public:
    explicit FormSayfasi(bool geriDugmeli)
    {
        auto* y = new QVBoxLayout(this);
        if (geriDugmeli) {
            geri = new QToolButton(this);
            geri->setObjectName(QLatin1String(Sayfa::geriDugmesiAdi));
            QObject::connect(geri, &QToolButton::clicked, this, [this] { ++geriTiklama; });
            y->addWidget(geri);
        }
        alan = new QLineEdit(this);
        kaydet = new QPushButton(QStringLiteral("Save"), this);
        baska = new QToolButton(this);
        QObject::connect(kaydet, &QPushButton::clicked, this, [this] { ++kaydetTiklama; });
        QObject::connect(baska, &QToolButton::clicked, this, [this] { ++baskaTiklama; });
        y->addWidget(alan);
        y->addWidget(kaydet);
        y->addWidget(baska);
        setVarsayilanButon(kaydet);
    }
    QToolButton* geri = nullptr;
    QLineEdit* alan;
    QPushButton* kaydet;
    QToolButton* baska;
    int geriTiklama = 0;
    int kaydetTiklama = 0;
    int baskaTiklama = 0;
};

class GezginKlavye : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gezgin = new Gezgin;
        gezgin->resize(400, 400);
        gezgin->push(new Sayfa);
        gezgin->show();
        gezgin->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(gezgin));
    }
    void TearDown() override
    {
        delete gezgin;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FormSayfasi* ac(bool geriDugmeli)
    {
        auto* s = new FormSayfasi(geriDugmeli);
        gezgin->push(s);
        return s;
    }
    static void bas(int tus, Qt::KeyboardModifiers kip = Qt::NoModifier)
    {
        QWidget* odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr);
        QTest::keyClick(odak, Qt::Key(tus), kip);
    }
    Gezgin* gezgin = nullptr;
};

} // namespace

// Escape and Alt+Left press the page's back button, so its own checks run;
// without one they pop; on the first page and under a busy overlay they do
// nothing. The keys come from the field in focus, or from the page itself
// when nothing in it has the focus.
TEST_F(GezginKlavye, EscapeVeAltSolGeriGider)
{
    FormSayfasi* s = ac(true);
    s->alan->setFocus();
    bas(Qt::Key_Escape);
    bas(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(s->geriTiklama, 2);
    EXPECT_EQ(gezgin->derinlik(), 2);

    // A hidden back button is no back step: the page is popped.
    s->geri->hide();
    bas(Qt::Key_Escape);
    EXPECT_EQ(gezgin->derinlik(), 1);

    // Pushed with nothing focusable: the page takes the focus, Escape still works.
    auto* bos = new Sayfa;
    gezgin->push(bos);
    EXPECT_EQ(QApplication::focusWidget(), bos);
    bas(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(gezgin->derinlik(), 1);

    // The first page stays.
    bas(Qt::Key_Escape);
    EXPECT_EQ(gezgin->derinlik(), 1);

    // A busy overlay holds the page.
    FormSayfasi* mesgul = ac(false);
    auto* katman = new QWidget(mesgul);
    katman->setProperty(Sayfa::geriyiEngellerOzelligi, true);
    katman->show();
    mesgul->alan->setFocus();
    bas(Qt::Key_Escape);
    EXPECT_EQ(gezgin->derinlik(), 2);
    katman->hide();
    bas(Qt::Key_Escape);
    EXPECT_EQ(gezgin->derinlik(), 1);
}

// Enter presses the focused button, and from a field the page's default
// button; a disabled default button is not pressed.
TEST_F(GezginKlavye, EnterOdaktakiniYaDaVarsayilaniBasar)
{
    FormSayfasi* s = ac(false);
    s->alan->setFocus();
    bas(Qt::Key_Return);
    bas(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(s->kaydetTiklama, 2);

    s->baska->setFocus();
    bas(Qt::Key_Return);
    EXPECT_EQ(s->baskaTiklama, 1);
    EXPECT_EQ(s->kaydetTiklama, 2);

    s->kaydet->setEnabled(false);
    s->alan->setFocus();
    bas(Qt::Key_Return);
    EXPECT_EQ(s->kaydetTiklama, 2);
    // Shift+Enter is left to the field.
    s->kaydet->setEnabled(true);
    bas(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(s->kaydetTiklama, 2);
}

// Going back puts the focus on the page below, so the keys go on working there.
TEST_F(GezginKlavye, GeriDonuncaOdakAlttakiSayfada)
{
    FormSayfasi* alt = ac(false);
    alt->baska->setFocus();
    FormSayfasi* ust = ac(false);
    ust->alan->setFocus();
    EXPECT_TRUE(ust->isAncestorOf(QApplication::focusWidget()));
    bas(Qt::Key_Escape);
    EXPECT_EQ(gezgin->derinlik(), 2);
    EXPECT_TRUE(alt->isAncestorOf(QApplication::focusWidget()));
    bas(Qt::Key_Escape);
    EXPECT_EQ(gezgin->derinlik(), 1);
}

namespace {

// Records the reason of every focus the watched controls take.
class OdakNedenleri : public QObject
{
public:
    QList<Qt::FocusReason> nedenler;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            nedenler << static_cast<QFocusEvent*>(e)->reason();
        return false;
    }
};

} // namespace

// Back from a page, the focus is on the control that opened it, not on the
// first control of the page below; it takes it with a keyboard reason (so
// that its focus mark paints again) only when its mark showed as it opened
// the page.
TEST_F(GezginKlavye, GeriDonuncaAcanKontrolIsaretiyleOdaklanir)
{
    const struct
    {
        const char* ad;
        bool isaretli;
        Qt::FocusReason beklenen;
    } durumlar[] = {{"opened by keyboard", true, Qt::ShortcutFocusReason},
                    {"opened by mouse", false, Qt::OtherFocusReason}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        FormSayfasi* alt = ac(false);
        alt->baska->setFocus(Qt::TabFocusReason);
        // The part that draws the mark says so on the control.
        alt->baska->setProperty(OdakDonusu::isaretOzelligi, d.isaretli);
        OdakNedenleri izci;
        alt->baska->installEventFilter(&izci);
        ac(false)->alan->setFocus();
        alt->baska->setProperty(OdakDonusu::isaretOzelligi, false); // its mark went with the focus
        bas(Qt::Key_Escape);
        ASSERT_EQ(gezgin->ust(), alt);
        EXPECT_EQ(QApplication::focusWidget(), alt->baska);
        ASSERT_FALSE(izci.nedenler.isEmpty());
        EXPECT_EQ(izci.nedenler.last(), d.beklenen);
        gezgin->pop();
    }
}

// A page built anew while a page over it was open (the interface redrawn in
// another language) gives the focus back to the control of the same name
// and class that took the place of the one that opened it; with two of
// that name it picks neither.
TEST_F(GezginKlavye, YenidenKurulanSayfadaAyniAdliKontrolOdaklanir)
{
    for (const int ayniAdli : {1, 2}) {
        SCOPED_TRACE(ayniAdli);
        FormSayfasi* alt = ac(false);
        alt->baska->setObjectName(QStringLiteral("acan"));
        alt->baska->setFocus(Qt::TabFocusReason);
        alt->baska->setProperty(OdakDonusu::isaretOzelligi, true);
        ac(false)->alan->setFocus();
        // The page below builds itself again: the opener goes, a namesake comes.
        delete alt->baska;
        QList<QToolButton*> yeniler;
        for (int i = 0; i < ayniAdli; ++i) {
            yeniler << new QToolButton(alt);
            yeniler.last()->setObjectName(QStringLiteral("acan"));
            alt->layout()->addWidget(yeniler.last());
        }
        OdakNedenleri izci;
        yeniler.first()->installEventFilter(&izci);
        bas(Qt::Key_Escape);
        ASSERT_EQ(gezgin->ust(), alt);
        if (ayniAdli == 1) {
            EXPECT_EQ(QApplication::focusWidget(), yeniler.first());
            ASSERT_FALSE(izci.nedenler.isEmpty());
            EXPECT_EQ(izci.nedenler.last(), Qt::ShortcutFocusReason) << "with its mark";
        } else {
            EXPECT_FALSE(izci.nedenler.contains(Qt::ShortcutFocusReason)) << "not told apart: no mark";
        }
        gezgin->pop();
    }
}
