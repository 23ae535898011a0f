#include "engine/state/Gezgin.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "shell/parts/BottomDialog.h"
#include "shell/parts/IsaretSatiri.h"
#include "shell/parts/KatmanDialog.h"
#include "shell/parts/ListeDialog.h"
#include "shell/parts/OdakCercevesi.h"
#include "shell/parts/ToastKatmani.h"
#include "shell/parts/WidgetDialogSunucu.h"

#include "TestKayit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The real presenter on a window of its own; each test answers the dialog
// from the presenter's "opened" signal, inside the dialog's own wait.
class WidgetDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pencere.resize(800, 600);
        pencere.show();
        WidgetDialogSunucu::setBaglam(&pencere);
        DialogSunucu::kur(&sunucu);
    }
    void TearDown() override
    {
        QObject::disconnect(baglanti);
        WidgetDialogSunucu::setBaglam(nullptr);
        Toast::hepsiniKapat();
    }
    void acilinca(std::function<void(QWidget*)> f)
    {
        QObject::disconnect(baglanti);
        baglanti = QObject::connect(&sunucu, &WidgetDialogSunucu::dialogAcildi, &sunucu, [f](QWidget* d) { f(d); });
    }
    static QPushButton* buton(QWidget* d, const char* ad)
    {
        return d->findChild<QPushButton*>(QString::fromLatin1(ad));
    }

    QWidget pencere;
    WidgetDialogSunucu sunucu;
    QMetaObject::Connection baglanti;
};

TEST_F(WidgetDialogTest, ConfirmationWithExtraDialogs)
{
    int acilan = 0;
    acilinca([&](QWidget* d) {
        ++acilan;
        EXPECT_EQ(d->geometry(), pencere.rect()); // the barrier covers the window
        EXPECT_TRUE(Gezgin::isSoruAcik()) << "the window could close under the question";
        QTest::mouseClick(buton(d, "olumluButon"), Qt::LeftButton);
    });
    EXPECT_TRUE(Dialoglar::goster({.baslik = QStringLiteral("Sil"), .mesaj = QStringLiteral("Emin misiniz?"),
                                   .olumluYazi = QStringLiteral("Evet"), .olumsuzYazi = QStringLiteral("Hayir"),
                                   .ekOnaySayisi = 2}));
    EXPECT_EQ(acilan, 3);
    EXPECT_TRUE(KatmanDialog::acikDialoglar().isEmpty());
    EXPECT_FALSE(Gezgin::isSoruAcik()) << "answered questions still keep the window";

    acilinca([&](QWidget* d) { QTest::mouseClick(buton(d, "olumsuzButon"), Qt::LeftButton); });
    EXPECT_FALSE(Dialoglar::goster({.olumluYazi = QStringLiteral("Evet"), .olumsuzYazi = QStringLiteral("Hayir")}));
}

TEST_F(WidgetDialogTest, BarrierTapDismissesOnlyWhenAllowed)
{
    acilinca([&](QWidget* d) {
        EXPECT_EQ(buton(d, "olumsuzButon"), nullptr); // only the positive button
        QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(5, 5));
    });
    EXPECT_FALSE(Dialoglar::goster({.olumluYazi = QStringLiteral("Tamam")}));

    int dokunus = 0;
    acilinca([&](QWidget* d) {
        QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(5, 5));
        ++dokunus;
        ASSERT_TRUE(d->isVisible()); // still open
        QTest::mouseClick(buton(d, "olumluButon"), Qt::LeftButton);
    });
    EXPECT_TRUE(Dialoglar::goster({.olumluYazi = QStringLiteral("Tamam"), .barrierDismissible = false}));
    EXPECT_EQ(dokunus, 1);
}

TEST_F(WidgetDialogTest, PartsUnderTheDialogTakeNoTyping)
{
    auto* disaridaki = new QLineEdit(&pencere);
    disaridaki->show();
    acilinca([&](QWidget* d) {
        QTest::keyClicks(disaridaki, QStringLiteral("abc"));
        EXPECT_TRUE(disaridaki->text().isEmpty());
        QTest::mouseClick(buton(d, "olumluButon"), Qt::LeftButton);
    });
    EXPECT_TRUE(Dialoglar::goster({.olumluYazi = QStringLiteral("Tamam")}));
    QTest::keyClicks(disaridaki, QStringLiteral("abc"));
    EXPECT_EQ(disaridaki->text(), QStringLiteral("abc")); // free again once it closed
    delete disaridaki;
}

TEST_F(WidgetDialogTest, PositiveActionKeepsTheDialogOpen)
{
    int eylem = 0;
    acilinca([&](QWidget* d) {
        QTest::mouseClick(buton(d, "olumluButon"), Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        Dialoglar::kapat(true); // closing is the action's business
    });
    EXPECT_TRUE(Dialoglar::goster({.olumluYazi = QStringLiteral("Kaydet"), .olumluEylem = [&] { ++eylem; }}));
    EXPECT_EQ(eylem, 1);
}

TEST_F(WidgetDialogTest, NameDialogRefusesBlanksWithAToast)
{
    acilinca([&](QWidget* d) {
        auto* alan = d->findChild<QLineEdit*>();
        ASSERT_NE(alan, nullptr);
        auto* mesaj = d->findChild<QLabel*>(QStringLiteral("dogrulamaMesaji"));
        alan->clear();
        QTest::keyClicks(alan, QStringLiteral("   "));
        EXPECT_EQ(mesaj->text(), DilGenel::inst().bosBirakmayiniz());
        QTest::mouseClick(buton(d, "tamamButon"), Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(Toast::acik().size(), 1);
        EXPECT_EQ(Toast::acik()[0]->istek().mesaj, DilGenel::inst().bosBirakmayiniz());
        QTest::keyClicks(alan, QStringLiteral("a/b"));
        EXPECT_EQ(mesaj->text(), DilGenel::inst().itemKullanmayin(QStringLiteral("/")));
        alan->setText(QStringLiteral(" Sınıf A "));
        QTest::keyClick(alan, Qt::Key_Return);
    });
    EXPECT_EQ(Dialoglar::adDialog(QStringLiteral("Ad"), QStringLiteral("Yeni salon")), QStringLiteral("Sınıf A"));
    EXPECT_TRUE(Toast::acik().isEmpty()); // closing dismisses the toast
}

TEST_F(WidgetDialogTest, CountDialogTakesDigitsOnly)
{
    acilinca([&](QWidget* d) {
        auto* alan = d->findChild<QLineEdit*>();
        EXPECT_EQ(alan->text(), QStringLiteral("5"));
        alan->selectAll();
        QTest::keyClicks(alan, QStringLiteral("0a1-2"));
        EXPECT_EQ(alan->text(), QStringLiteral("012"));
        QTest::mouseClick(buton(d, "tamamButon"), Qt::LeftButton);
    });
    EXPECT_EQ(Dialoglar::adedDialog(QStringLiteral("adet"), QStringLiteral("Sira"), true, 5), 12);

    acilinca([&](QWidget* d) {
        auto* alan = d->findChild<QLineEdit*>();
        alan->clear();
        QTest::mouseClick(buton(d, "tamamButon"), Qt::LeftButton); // empty: does nothing
        EXPECT_TRUE(d->isVisible());
        QTest::mouseClick(buton(d, "iptalButon"), Qt::LeftButton);
    });
    EXPECT_FALSE(Dialoglar::adedDialog(QStringLiteral("adet"), QStringLiteral("Sira")).has_value());
}

TEST_F(WidgetDialogTest, ToastsStackAndGoAfterTheirTime)
{
    Bildirim::uyari(QStringLiteral("bir"));
    Bildirim::olumlu(QStringLiteral("iki"), false);
    const auto acik = Toast::acik(&pencere);
    ASSERT_EQ(acik.size(), 2);
    EXPECT_LT(acik[0]->y(), acik[1]->y()); // the newest at the bottom
    EXPECT_LE(acik[1]->geometry().bottom(), pencere.height());
    Toast::hepsiniKapat();
    EXPECT_TRUE(Toast::acik().isEmpty());

    ToastIstegi kisa{0x9CB4DCEC, QStringLiteral("b"), ToastTuru::bilgi, QStringLiteral("m"), 20};
    sunucu.toastGoster(kisa);
    EXPECT_EQ(Toast::acik().size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([] { return Toast::acik().isEmpty(); }, 10000));
}

TEST_F(WidgetDialogTest, ListDialogOnScreen)
{
    const MenuElemanListe e{MenuEleman::yap(1, QStringLiteral("Bir")), MenuEleman::yap(2, QStringLiteral("Iki"))};
    bool cevaplandi = false;
    QMetaObject::Connection c = QObject::connect(&KatmanBildirici::inst(), &KatmanBildirici::acildi, [&](QWidget* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("listeDialog"));
        cevaplandi = true;
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("iptalButon")), Qt::LeftButton);
    });
    const auto sonuc = ListeDialog::radioDialog(QStringLiteral("Sec"), e, QStringLiteral("Iptal"), false, e[1]);
    QObject::disconnect(c);
    EXPECT_TRUE(cevaplandi);
    EXPECT_EQ(sonuc, e[1]);
}

TEST_F(WidgetDialogTest, BottomSheetWithTitleAndRows)
{
    int tiklanan = 0;
    BottomDialog::setGosterici([&](const std::optional<QString>& baslik, const QList<BottomDialog::Satir>& satirlar,
                                   int icerik) {
        EXPECT_EQ(baslik, QStringLiteral("Dosya"));
        ASSERT_EQ(satirlar.size(), 3);
        EXPECT_TRUE(satirlar[1].isAyrac);
        EXPECT_EQ(icerik, 0);
        satirlar[2].dokun();
    });
    BottomDialog::goster(QStringLiteral("Dosya"), {},
                         {BottomDialogItem{false, {}, Ikon::yeniPencere, QStringLiteral("Ac"), [&] { ++tiklanan; }},
                          BottomDialogItem::ayrac(),
                          BottomDialogItem{false, {}, Ikon::paylas, QStringLiteral("Paylas"), [&] { tiklanan += 10; }}});
    EXPECT_EQ(tiklanan, 10);
    // Parts given as content replace the rows.
    BottomDialog::setGosterici([&](const std::optional<QString>&, const QList<BottomDialog::Satir>& satirlar, int icerik) {
        EXPECT_TRUE(satirlar.isEmpty());
        EXPECT_EQ(icerik, 1);
    });
    BottomDialog::goster(std::nullopt, {[] { return new QLabel(QStringLiteral("x")); }},
                         {BottomDialogItem{false, {}, {}, QStringLiteral("yok"), {}}});
    BottomDialog::setGosterici({});

    // On screen: the close button of the header closes the sheet.
    QMetaObject::Connection c = QObject::connect(&KatmanBildirici::inst(), &KatmanBildirici::acildi, [&](QWidget* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("bottomDialog"));
        QTest::mouseClick(d->findChild<QToolButton*>(QStringLiteral("kapatButon")), Qt::LeftButton);
    });
    BottomDialog::goster(QStringLiteral("Menu"), {}, {BottomDialogItem{false, {}, {}, QStringLiteral("Bir"), {}}});
    QObject::disconnect(c);
    EXPECT_TRUE(KatmanDialog::acikDialoglar().isEmpty());
}

TEST_F(WidgetDialogTest, DatePickerAnswersThePickedDay)
{
    acilinca([&](QWidget* d) {
        auto* takvim = d->findChild<QCalendarWidget*>(QStringLiteral("takvim"));
        ASSERT_NE(takvim, nullptr);
        EXPECT_EQ(takvim->minimumDate(), QDate(2021, 1, 1));
        EXPECT_EQ(takvim->maximumDate(), QDate(2030, 1, 1));
        EXPECT_EQ(takvim->selectedDate(), QDate(2025, 5, 20));
        takvim->setSelectedDate(QDate(2025, 6, 2));
        QTest::mouseClick(buton(d, "tamamButon"), Qt::LeftButton);
    });
    const auto s = Dialoglar::tarihSec(QDateTime(QDate(2025, 5, 20), QTime(10, 0), Qt::UTC).toSecsSinceEpoch());
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(*s).date(), QDate(2025, 6, 2));
}

// The window has the keyboard, as the program's window has for a user.
void etkinlestir(QWidget& pencere)
{
    pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
}

// Keys go where a user's typing goes: to the part with the focus.
void tusaBas(QWidget* dialog, int tus)
{
    QWidget* odak = QApplication::focusWidget();
    QTest::keyClick(odak && dialog->isAncestorOf(odak) ? odak : dialog, Qt::Key(tus));
}

// A dialog the keys left open is closed, so that the test fails on its
// answer instead of waiting for ever.
void kapanmadiysaKapat(QWidget* dialog)
{
    if (auto* d = qobject_cast<KatmanDialog*>(dialog); d && d->isVisible()) {
        ADD_FAILURE() << "the keys left the dialog open";
        d->kapat();
    }
}

// Enter presses the default (positive) button, Escape the cancel button;
// without a cancel button Escape acts like a click on the barrier.
TEST_F(WidgetDialogTest, EnterAndEscapeAnswerAsOnADesktop)
{
    etkinlestir(pencere);
    struct Durum
    {
        const char* ad;
        bool kapatilabilir;
        bool olumsuzVar;
        QList<int> tuslar;
        bool beklenen;
    };
    const Durum durumlar[] = {
        {"enter confirms", true, true, {Qt::Key_Return}, true},
        {"keypad enter confirms", true, true, {Qt::Key_Enter}, true},
        {"escape cancels", true, true, {Qt::Key_Escape}, false},
        {"escape cancels a forced question", false, true, {Qt::Key_Escape}, false},
        {"escape dismisses a notice", true, false, {Qt::Key_Escape}, false},
        {"escape leaves a forced notice open", false, false, {Qt::Key_Escape, Qt::Key_Return}, true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        int olumsuz = 0;
        acilinca([&](QWidget* dialog) {
            QPushButton* olumlu = buton(dialog, "olumluButon");
            ASSERT_NE(olumlu, nullptr);
            EXPECT_EQ(QApplication::focusWidget(), olumlu); // the default button has the focus
            for (const int tus : d.tuslar) {
                ASSERT_TRUE(dialog->isVisible());
                tusaBas(dialog, tus);
            }
        });
        DialogArgumanlari a{.baslik = QStringLiteral("Soru"), .olumluYazi = QStringLiteral("Evet"),
                            .barrierDismissible = d.kapatilabilir};
        if (d.olumsuzVar) {
            a.olumsuzYazi = QStringLiteral("Hayir");
            a.olumsuzEylem = [&] {
                ++olumsuz;
                Dialoglar::kapat(false);
            };
        }
        EXPECT_EQ(Dialoglar::goster(a), d.beklenen);
        EXPECT_EQ(olumsuz, d.olumsuzVar && !d.beklenen ? 1 : 0); // Escape pressed the cancel button
        EXPECT_TRUE(KatmanDialog::acikDialoglar().isEmpty());
    }
}

// A question whose yes throws work away has its safe answer as default:
// the focus starts there and a reflex Enter answers no. Opened by a key,
// the focused button shows its ring and Tab and Shift+Tab go round the
// card's buttons with it; opened by the program, no ring shows.
TEST_F(WidgetDialogTest, ASafeDefaultTakesEnterAndShowsItsRingWhenOpenedByKeys)
{
    OdakCercevesi::kur();
    // Asks on a key, as Escape on a form with typed work does; its own
    // focus shows no mark, as a text field's does not.
    class Acan : public QWidget
    {
    public:
        using QWidget::QWidget;
        std::function<void()> sor;

    protected:
        void keyPressEvent(QKeyEvent* e) override
        {
            if (e->key() == Qt::Key_F2)
                sor();
            else
                QWidget::keyPressEvent(e);
        }
    };
    auto* acan = new Acan(&pencere);
    acan->setFocusPolicy(Qt::ClickFocus);
    acan->show();
    etkinlestir(pencere);
    const DialogArgumanlari soru{.mesaj = QStringLiteral("Discard?"), .olumluYazi = QStringLiteral("Discard"),
                                 .olumsuzYazi = QStringLiteral("Cancel"), .olumsuzVarsayilan = true};
    std::optional<bool> cevap;
    acan->sor = [&] { cevap = Dialoglar::goster(soru); };
    for (const bool tusla : {true, false}) {
        SCOPED_TRACE(tusla ? "opened by a key" : "opened by the program");
        acan->setFocus(Qt::OtherFocusReason);
        QStringList yol;
        acilinca([&](QWidget* d) {
            QPushButton* hayir = buton(d, "olumsuzButon");
            QPushButton* evet = buton(d, "olumluButon");
            const auto nerede = [&] {
                QWidget* odak = QApplication::focusWidget();
                QString ad = odak == hayir ? QStringLiteral("cancel") : odak == evet ? QStringLiteral("discard") : QStringLiteral("?");
                if (OdakCercevesi::hedef() == odak)
                    ad += QStringLiteral("(ring)");
                return ad;
            };
            yol << nerede();
            if (tusla) {
                for (const int tus : {int(Qt::Key_Tab), int(Qt::Key_Tab), int(Qt::Key_Backtab), int(Qt::Key_Backtab)}) {
                    tusaBas(d, tus);
                    yol << nerede();
                }
            }
            tusaBas(d, Qt::Key_Return);
            kapanmadiysaKapat(d);
        });
        cevap.reset();
        if (tusla)
            QTest::keyClick(acan, Qt::Key_F2);
        else
            acan->sor();
        EXPECT_EQ(cevap, std::optional<bool>(false)) << "Enter kept the work";
        EXPECT_EQ(yol.join(u' '), tusla ? QStringLiteral("cancel(ring) discard(ring) cancel(ring) discard(ring) cancel(ring)")
                                        : QStringLiteral("cancel"));
    }
}

// A button the user moved the focus to is the one Enter presses.
TEST_F(WidgetDialogTest, EnterPressesTheFocusedButton)
{
    etkinlestir(pencere);
    acilinca([&](QWidget* d) {
        buton(d, "olumsuzButon")->setFocus();
        tusaBas(d, Qt::Key_Return);
    });
    EXPECT_FALSE(Dialoglar::goster({.olumluYazi = QStringLiteral("Evet"), .olumsuzYazi = QStringLiteral("Hayir")}));
}

// In the input dialogs Enter confirms once (one check, one toast) and
// Escape cancels.
TEST_F(WidgetDialogTest, InputDialogsTakeEnterAndEscape)
{
    etkinlestir(pencere);
    acilinca([&](QWidget* d) {
        auto* alan = d->findChild<QLineEdit*>();
        EXPECT_EQ(QApplication::focusWidget(), alan);
        alan->clear();
        QTest::keyClick(alan, Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(Toast::acik().size(), 1);
        QTest::keyClicks(alan, QStringLiteral("Salon 1"));
        QTest::keyClick(alan, Qt::Key_Return);
    });
    EXPECT_EQ(Dialoglar::adDialog(QStringLiteral("Ad"), QStringLiteral("Yeni")), QStringLiteral("Salon 1"));

    acilinca([&](QWidget* d) { QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Escape); });
    EXPECT_FALSE(Dialoglar::adDialog(QStringLiteral("Ad"), QStringLiteral("Yeni")).has_value());

    acilinca([&](QWidget* d) { QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Escape); });
    EXPECT_FALSE(Dialoglar::adedDialog(QStringLiteral("adet"), QStringLiteral("Sira"), false, 5).has_value());

    acilinca([&](QWidget* d) { QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Enter); });
    EXPECT_EQ(Dialoglar::adedDialog(QStringLiteral("adet"), QStringLiteral("Sira"), false, 5), 5);

    acilinca([&](QWidget* d) {
        auto* takvim = d->findChild<QCalendarWidget*>(QStringLiteral("takvim"));
        QWidget* odak = QApplication::focusWidget();
        EXPECT_TRUE(odak && (odak == takvim || takvim->isAncestorOf(odak))) << "the days take the arrow keys";
        tusaBas(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(Dialoglar::tarihSec(QDateTime(QDate(2025, 5, 20), QTime(10, 0), Qt::UTC).toSecsSinceEpoch()));
}

// When a dialog closes the focus goes back to the control that opened it
// (with its ring when it had one), not on to the next control of the
// window, whether the dialog was answered by key or by a click.
TEST_F(WidgetDialogTest, ClosingGivesTheFocusBackToTheOpener)
{
    OdakCercevesi::kur();
    auto* acan = new QPushButton(QStringLiteral("Ac"), &pencere);
    auto* sonraki = new QPushButton(QStringLiteral("Sonraki"), &pencere);
    sonraki->move(0, 60);
    acan->show();
    sonraki->show();
    etkinlestir(pencere);
    const struct
    {
        const char* ad;
        Qt::FocusReason neden;
        bool tusla;
    } durumlar[] = {{"by key, from the keyboard", Qt::TabFocusReason, true},
                    {"by click, focus set by the program", Qt::OtherFocusReason, false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        acan->clearFocus();
        acan->setFocus(d.neden);
        const bool halkali = OdakCercevesi::hedef() == acan;
        EXPECT_EQ(halkali, d.neden == Qt::TabFocusReason);
        acilinca([&](QWidget* dialog) {
            EXPECT_NE(QApplication::focusWidget(), acan);
            if (d.tusla)
                tusaBas(dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(buton(dialog, "olumluButon"), Qt::LeftButton);
        });
        Dialoglar::goster({.baslik = QStringLiteral("Soru"), .olumluYazi = QStringLiteral("Evet"),
                           .olumsuzYazi = QStringLiteral("Hayir")});
        EXPECT_EQ(QApplication::focusWidget(), acan);
        EXPECT_EQ(OdakCercevesi::hedef() == acan, halkali);
    }
    // A list dialog (its own kind of card) gives it back too.
    acan->setFocus(Qt::TabFocusReason);
    QMetaObject::Connection c = QObject::connect(&KatmanBildirici::inst(), &KatmanBildirici::acildi,
                                                 [&](QWidget* d) { tusaBas(d, Qt::Key_Escape); });
    const MenuElemanListe e{MenuEleman::yap(1, QStringLiteral("Bir")), MenuEleman::yap(2, QStringLiteral("Iki"))};
    ListeDialog::radioDialog(QStringLiteral("Sec"), e);
    QObject::disconnect(c);
    EXPECT_EQ(QApplication::focusWidget(), acan);
}

// A page that sizes a part of it from its own width as it is resized, as
// the main screen sizes its record buttons; its layout places it in the
// middle.
class OlcenSayfa : public QWidget
{
public:
    QWidget* serit = nullptr;

    OlcenSayfa()
    {
        auto* y = new QVBoxLayout(this);
        y->setContentsMargins(0, 0, 0, 0);
        serit = new QWidget;
        serit->setAutoFillBackground(true);
        QPalette renk = serit->palette();
        renk.setColor(QPalette::Window, QColor(0, 160, 0));
        serit->setPalette(renk);
        y->addWidget(serit, 0, Qt::AlignHCenter);
        y->addStretch();
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        serit->setFixedSize(width() / 2, height() * 2 / 3);
    }
};

// A window that places its page itself as it is resized, as the program's
// main window places the engine's view.
class YerlestirenPencere : public QWidget
{
public:
    OlcenSayfa* sayfa = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        if (sayfa)
            sayfa->setGeometry(rect());
    }
};

// A window resized while a dialog is open shows the page under the dialog
// at its new width at once, not the old page beside a blank strip.
TEST_F(WidgetDialogTest, AResizedWindowShowsThePageUnderTheDialogAtItsNewWidth)
{
    YerlestirenPencere ana;
    ana.sayfa = new OlcenSayfa;
    ana.sayfa->setParent(&ana);
    ana.resize(800, 600);
    ana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ana));
    WidgetDialogSunucu::setBaglam(&ana);
    acilinca([&](QWidget* d) {
        QCoreApplication::sendPostedEvents(); // nothing left over from the opening
        ana.resize(1000, 600);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ana.width() == 1000; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(ana.sayfa->width(), 1000);
        EXPECT_EQ(ana.sayfa->serit->geometry(), QRect(250, 0, 500, 400));
        EXPECT_EQ(d->geometry(), ana.rect());
        // Beside the card at both ends the dialog shows the same (dimmed) page
        // as the page now is: the whole width, its part in the new middle.
        const QImage resim = d->grab().toImage();
        const auto renk = [&resim](int x, int y) { return resim.pixelColor(QPoint(x, y) * resim.devicePixelRatio()); };
        EXPECT_EQ(renk(970, 500), renk(30, 500));
        EXPECT_EQ(renk(740, 60), renk(500, 60));
        EXPECT_NE(renk(240, 60), renk(500, 60));
        QTest::mouseClick(buton(d, "olumluButon"), Qt::LeftButton);
    });
    EXPECT_TRUE(Dialoglar::goster({.baslik = QStringLiteral("Bilgi"), .olumluYazi = QStringLiteral("Tamam")}));
    WidgetDialogSunucu::setBaglam(&pencere);
}

// An import's list of wrong cells opens right after the file picker (a
// window of its own, used by keys) closed, before the main window has the
// keyboard again: OK gives the focus, with its ring, back to the menu
// button that started the import, not to the next control of the window.
TEST_F(WidgetDialogTest, AfterTheFilePickerTheFocusGoesBackToTheOpenerWithItsRing)
{
    OdakCercevesi::kur();
    auto* menu = new QPushButton(QStringLiteral("..."), &pencere);
    auto* sonraki = new QPushButton(QStringLiteral("Sonraki"), &pencere);
    sonraki->move(0, 60);
    menu->show();
    sonraki->show();
    etkinlestir(pencere);
    menu->clearFocus();
    menu->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(OdakCercevesi::hedef(), menu);

    QWidget secici;
    auto* yol = new QLineEdit(&secici);
    auto* ac = new QPushButton(QStringLiteral("Open"), &secici);
    ac->move(0, 40);
    secici.show();
    etkinlestir(secici);
    yol->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(yol, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ac) << "the picker is used by keys";
    secici.hide();

    acilinca([&](QWidget* d) {
        tusaBas(d, Qt::Key_Return);
        kapanmadiysaKapat(d);
    });
    EXPECT_TRUE(Dialoglar::goster({.baslik = QStringLiteral("Cells"), .mesaj = QStringLiteral("9A, Row 3"),
                                   .olumluYazi = QStringLiteral("OK"), .barrierDismissible = false}));
    etkinlestir(pencere);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == menu; }, 10000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "no focus");
    EXPECT_EQ(OdakCercevesi::hedef(), menu) << "with its ring";
}

// A one-choice dialog opens with the focus on the current choice, or on
// the first without one; the arrows move it and Enter chooses.
TEST_F(WidgetDialogTest, RadioDialogStartsOnTheCurrentChoice)
{
    etkinlestir(pencere);
    const MenuElemanListe e{MenuEleman::yap(1, QStringLiteral("Bir")), MenuEleman::yap(2, QStringLiteral("Iki")),
                            MenuEleman::yap(3, QStringLiteral("Uc"))};
    const struct
    {
        int secili;
        QList<int> tuslar;
        int beklenen;
    } durumlar[] = {{2, {Qt::Key_Up, Qt::Key_Return}, 1}, {0, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Space}, 2},
                    {1, {Qt::Key_Return}, 1}, {-1, {Qt::Key_Down, Qt::Key_Return}, 1}, {-1, {Qt::Key_Return}, 0}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.secili);
        // Without a current choice the focus starts on the first.
        const int ilk = std::max(d.secili, 0);
        QString ilkOdak;
        QMetaObject::Connection c = QObject::connect(&KatmanBildirici::inst(), &KatmanBildirici::acildi, [&](QWidget* dialog) {
            auto* satir = qobject_cast<IsaretSatiri*>(QApplication::focusWidget());
            ilkOdak = satir ? satir->baslik() : QStringLiteral("-");
            for (const int tus : d.tuslar)
                tusaBas(dialog, tus);
            kapanmadiysaKapat(dialog);
        });
        const MenuElemanPtr sonuc = ListeDialog::radioDialog(QStringLiteral("Sec"), e, std::nullopt, false,
                                                             d.secili >= 0 ? e[d.secili] : nullptr);
        QObject::disconnect(c);
        EXPECT_EQ(ilkOdak, e[ilk]->baslik);
        EXPECT_EQ(sonuc, e[d.beklenen]);
    }
}

// The row sheet by keyboard: the first action is current when it opens, Up
// and Down (Home, End) move over the dividers, Enter or Space runs the
// current action, Escape closes without one.
TEST_F(WidgetDialogTest, SheetActionsAreChosenByKeys)
{
    etkinlestir(pencere);
    const struct
    {
        const char* ad;
        QList<int> tuslar;
        QString beklenen; // the action run, "" for none
    } durumlar[] = {
        {"enter runs the first", {Qt::Key_Return}, QStringLiteral("Update")},
        {"down passes the divider", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, QStringLiteral("Delete")},
        {"up comes back, space runs", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Space}, QStringLiteral("Duplicate")},
        {"no row past the last", {Qt::Key_End, Qt::Key_Down, Qt::Key_Enter}, QStringLiteral("Delete")},
        {"home goes to the first", {Qt::Key_End, Qt::Key_Home, Qt::Key_Return}, QStringLiteral("Update")},
        {"escape closes", {Qt::Key_Down, Qt::Key_Escape}, QString()},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QString calisan;
        QString ilkOdak;
        auto satir = [&calisan](const QString& yazi) {
            return BottomDialogItem{false, {}, Ikon::duzenle, yazi, [&calisan, yazi] {
                                        BottomDialog::kapat();
                                        calisan = yazi;
                                    }};
        };
        QMetaObject::Connection c = QObject::connect(&KatmanBildirici::inst(), &KatmanBildirici::acildi, [&](QWidget* dialog) {
            QWidget* odak = QApplication::focusWidget();
            ilkOdak = odak ? odak->accessibleName() : QString();
            for (const int tus : d.tuslar) {
                if (!dialog->isVisible())
                    break;
                tusaBas(dialog, tus);
            }
            kapanmadiysaKapat(dialog);
        });
        BottomDialog::goster(QStringLiteral("9A"), {},
                             {satir(QStringLiteral("Update")), satir(QStringLiteral("Duplicate")), BottomDialogItem::ayrac(),
                              satir(QStringLiteral("Delete"))});
        QObject::disconnect(c);
        EXPECT_EQ(ilkOdak, QStringLiteral("Update"));
        EXPECT_EQ(calisan, d.beklenen);
        EXPECT_TRUE(KatmanDialog::acikDialoglar().isEmpty());
    }
}

// Opened from a control that showed its keyboard ring, the sheet's current
// row shows the ring, and so does the control again once the sheet closed.
TEST_F(WidgetDialogTest, ASheetOpenedByKeyboardShowsAndGivesBackTheRing)
{
    OdakCercevesi::kur();
    auto* acan = new QPushButton(QStringLiteral("Ac"), &pencere);
    acan->show();
    etkinlestir(pencere);
    for (const bool klavyeyle : {true, false}) {
        SCOPED_TRACE(klavyeyle ? "by keyboard" : "by program");
        acan->clearFocus();
        acan->setFocus(klavyeyle ? Qt::TabFocusReason : Qt::OtherFocusReason);
        bool satirHalkali = false;
        QMetaObject::Connection c = QObject::connect(&KatmanBildirici::inst(), &KatmanBildirici::acildi, [&](QWidget* d) {
            satirHalkali = OdakCercevesi::hedef() && OdakCercevesi::hedef() == QApplication::focusWidget()
                           && d->isAncestorOf(OdakCercevesi::hedef());
            tusaBas(d, Qt::Key_Escape);
        });
        BottomDialog::goster(QStringLiteral("Menu"), {}, {BottomDialogItem{false, {}, {}, QStringLiteral("Bir"), {}}});
        QObject::disconnect(c);
        EXPECT_EQ(satirHalkali, klavyeyle);
        EXPECT_EQ(QApplication::focusWidget(), acan);
        EXPECT_EQ(OdakCercevesi::hedef() == acan, klavyeyle);
    }
}

} // namespace
