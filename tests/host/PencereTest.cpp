#include "engine/channels/KanalAdlari.h"
#include "engine/channels/Kanallar.h"
#include "engine/state/Controller.h"
#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "engine/view/GorunumKontrolcu.h"
#include "engine/view/MotorGorunum.h"
#include "host/EngineWindow.h"
#include "host/platform/PencereGeometrisi.h"
#include "host/Win32Window.h"
#include "host/platform/Platform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QLibrary>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

class KayitliPencere : public Win32Window
{
public:
    int olusturma = 0;
    int yokEtme = 0;

protected:
    bool OnCreate() override
    {
        ++olusturma;
        return Win32Window::OnCreate();
    }
    void OnDestroy() override
    {
        ++yokEtme;
        Win32Window::OnDestroy();
    }
};

// Runs the message loop until the quit message or the time runs out (99).
int donguyuCalistir(int sureMs)
{
    QTimer::singleShot(sureMs, qApp, [] { QCoreApplication::exit(99); });
    return Platform::mesajDongusu();
}

QString sahteKlasor(int tur)
{
    return QDir(QStringLiteral(SAHTE_UYGULAMA_KOKU)).filePath(QString::number(tur));
}

class PencereTest : public ::testing::Test
{
protected:
    void SetUp() override { temaYaz(std::nullopt); }
    void TearDown() override
    {
        Platform::setRenkSemasiOkuyucu({});
        Platform::pencereOlusturmayiEngelle(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void temaYaz(std::optional<QString> deger)
    {
        Platform::setRenkSemasiOkuyucu([deger] { return deger; });
    }
};

} // namespace

// A size the test screen holds (800 x 600): the window lies where it is
// asked to.
TEST_F(PencereTest, CreatesAHiddenTitledWindowAtTheScaledPlace)
{
    KayitliPencere p;
    ASSERT_TRUE(p.Create(QStringLiteral("virelsa"), QPoint(10, 10), QSize(640, 480)));
    PencereTutamaci h = p.GetHandle();
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(h->isVisible()) << "shown before the first frame";
    EXPECT_EQ(h->windowTitle(), QStringLiteral("virelsa"));
    const int dpi = GorunumKontrolcu::monitorDpi(QPoint(10, 10));
    ASSERT_TRUE(Platform::kullanilabilirAlan(QPoint(10, 10)).contains(pencereGeometrisi(QPoint(10, 10), QSize(640, 480), dpi)));
    EXPECT_EQ(Platform::pencereAlani(h), pencereGeometrisi(QPoint(10, 10), QSize(640, 480), dpi)) << "dpi " << dpi;
    EXPECT_EQ(p.GetClientArea(), QRect(QPoint(0, 0), pencereGeometrisi(QPoint(10, 10), QSize(640, 480), dpi).size()));
    EXPECT_EQ(p.olusturma, 1);
    EXPECT_TRUE(Win32Window::SinifKayitli());
    EXPECT_TRUE(Platform::sinifKayitli(Win32Window::SinifAdi()));
    EXPECT_TRUE(p.Show());
    EXPECT_TRUE(h->isVisible());
}

namespace {

struct EkranDurumu {
    const char* ad;
    QRect alan;       // the screen's available area
    QMargins cerceve; // the window manager's frame
    QRect beklenen;   // where the 1280 x 720 window at (10, 10) lies
};

void PrintTo(const EkranDurumu& d, std::ostream* os)
{
    *os << d.ad;
}

class EkranaSigdirma : public ::testing::TestWithParam<EkranDurumu>
{
};

} // namespace

// The first place where it fits; on a smaller screen no larger than the
// screen and moved onto it, its frame too, so that every control shows.
TEST_P(EkranaSigdirma, TheFirstPlaceNeverReachesPastTheAvailableArea)
{
    const EkranDurumu& d = GetParam();
    const QRect yer = ekranaSigdir(QRect(10, 10, 1280, 720), d.alan, d.cerceve);
    EXPECT_EQ(yer, d.beklenen);
    if (!d.alan.isEmpty()) {
        EXPECT_TRUE(d.alan.contains(yer.marginsAdded(d.cerceve))) << "past the screen";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ekranlar, EkranaSigdirma,
    ::testing::Values(EkranDurumu{"fullHd", QRect(0, 0, 1920, 1080), {}, QRect(10, 10, 1280, 720)},
                      EkranDurumu{"wide1366x768", QRect(0, 0, 1366, 768), {}, QRect(10, 10, 1280, 720)},
                      EkranDurumu{"exactly1280x720", QRect(0, 0, 1280, 720), {}, QRect(0, 0, 1280, 720)},
                      EkranDurumu{"small1024x768", QRect(0, 0, 1024, 768), {}, QRect(0, 10, 1024, 720)},
                      EkranDurumu{"tiny800x600", QRect(0, 0, 800, 600), {}, QRect(0, 0, 800, 600)},
                      // A panel along the top edge takes its height off the area.
                      EkranDurumu{"panelOnTop", QRect(0, 27, 1280, 773), {}, QRect(0, 27, 1280, 720)},
                      EkranDurumu{"framedOnFullHd", QRect(0, 0, 1920, 1080), QMargins(4, 30, 4, 4),
                                  QRect(10, 30, 1280, 720)},
                      EkranDurumu{"framedOn1024x768", QRect(0, 0, 1024, 768), QMargins(4, 30, 4, 4),
                                  QRect(4, 30, 1016, 720)},
                      EkranDurumu{"framedOn1280x720", QRect(0, 0, 1280, 720), QMargins(4, 30, 4, 4),
                                  QRect(4, 30, 1272, 686)},
                      // A second monitor right of the first.
                      EkranDurumu{"secondMonitor", QRect(1920, 0, 1024, 768), {}, QRect(1920, 10, 1024, 720)},
                      EkranDurumu{"noScreen", QRect(), {}, QRect(10, 10, 1280, 720)}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// The window as created lies on the screen it opens on.
TEST_F(PencereTest, TheWindowOpensInsideTheScreensAvailableArea)
{
    const QRect ekran = Platform::kullanilabilirAlan(QPoint(10, 10));
    ASSERT_FALSE(ekran.isEmpty());
    for (const QSize boyut : {QSize(1280, 720), ekran.size() + QSize(300, 200), QSize(300, 200)}) {
        KayitliPencere p;
        ASSERT_TRUE(p.Create(QStringLiteral("virelsa"), QPoint(10, 10), boyut));
        const QRect yer = Platform::pencereAlani(p.GetHandle());
        EXPECT_TRUE(ekran.contains(yer)) << "size " << boyut.width() << "x" << boyut.height();
        EXPECT_EQ(yer, ekranaSigdir(pencereGeometrisi(QPoint(10, 10), boyut, GorunumKontrolcu::monitorDpi(QPoint(10, 10))), ekran));
        EXPECT_EQ(p.GetClientArea().size(), yer.size());
    }
}

// The window manager's frame is known once the window shows: a window as
// large as the screen is fitted again so that its frame lies on it too.
TEST_F(PencereTest, OnceShownTheFrameLiesInsideTheAvailableAreaToo)
{
    const QRect ekran = Platform::kullanilabilirAlan(QPoint(10, 10));
    KayitliPencere p;
    ASSERT_TRUE(p.Create(QStringLiteral("virelsa"), QPoint(10, 10), ekran.size()));
    ASSERT_TRUE(p.Show());
    QWidget* h = p.GetHandle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h));
    if (h->frameGeometry() == h->geometry())
        GTEST_SKIP() << "this platform draws no frame";
    const QRect alan = h->screen()->availableGeometry();
    EXPECT_TRUE(alan.contains(h->frameGeometry()))
        << "frame (" << h->frameGeometry().x() << ", " << h->frameGeometry().y() << ") " << h->frameGeometry().width()
        << "x" << h->frameGeometry().height();
    EXPECT_GT(h->width(), 0);
}

TEST_F(PencereTest, ARefusedWindowFailsCreateWithoutOnCreate)
{
    Platform::pencereOlusturmayiEngelle(true);
    KayitliPencere p;
    EXPECT_FALSE(p.Create(QStringLiteral("virelsa"), QPoint(10, 10), QSize(1280, 720)));
    EXPECT_EQ(p.GetHandle(), nullptr);
    EXPECT_EQ(p.olusturma, 0);
}

TEST_F(PencereTest, ClosingDestroysTheWindowOnceAndEndsTheLoopWithZero)
{
    KayitliPencere p;
    ASSERT_TRUE(p.Create(QStringLiteral("virelsa"), QPoint(10, 10), QSize(300, 200)));
    p.SetQuitOnClose(true);
    p.Show();
    const int once = p.yokEtme; // Create starts by destroying any earlier window
    QPointer<QWidget> h = p.GetHandle();
    QTimer::singleShot(0, h, [h] { h->close(); });
    EXPECT_EQ(donguyuCalistir(5000), 0);
    EXPECT_EQ(p.yokEtme, once + 1);
    EXPECT_EQ(p.GetHandle(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(h.isNull()) << "the window outlived its destruction";
}

TEST_F(PencereTest, WithoutQuitOnCloseTheLoopGoesOn)
{
    KayitliPencere p;
    ASSERT_TRUE(p.Create(QStringLiteral("virelsa"), QPoint(10, 10), QSize(300, 200)));
    p.Show();
    QPointer<QWidget> h = p.GetHandle();
    QTimer::singleShot(0, h, [h] { h->close(); });
    EXPECT_EQ(donguyuCalistir(300), 99);
    EXPECT_EQ(p.GetHandle(), nullptr);
}

TEST_F(PencereTest, TheLastWindowObjectUnregistersTheClass)
{
    {
        KayitliPencere a;
        ASSERT_TRUE(a.Create(QStringLiteral("a"), QPoint(0, 0), QSize(100, 100)));
        {
            KayitliPencere b;
            ASSERT_TRUE(b.Create(QStringLiteral("b"), QPoint(0, 0), QSize(100, 100)));
            EXPECT_EQ(Win32Window::CanliPencereSayisi(), 2);
        }
        EXPECT_EQ(Win32Window::CanliPencereSayisi(), 1);
        EXPECT_TRUE(Win32Window::SinifKayitli());
    }
    EXPECT_EQ(Win32Window::CanliPencereSayisi(), 0);
    EXPECT_FALSE(Win32Window::SinifKayitli());
    EXPECT_FALSE(Platform::sinifKayitli(Win32Window::SinifAdi()));
}

TEST_F(PencereTest, SizeAndDpiMessagesPlaceTheWindowAndItsContent)
{
    KayitliPencere p;
    ASSERT_TRUE(p.Create(QStringLiteral("virelsa"), QPoint(10, 10), QSize(400, 300)));
    p.Show();
    auto* icerik = new QWidget;
    p.SetChildContent(icerik);
    EXPECT_EQ(icerik->parentWidget(), p.GetHandle());
    EXPECT_EQ(icerik->geometry(), QRect(0, 0, 400, 300));

    p.GetHandle()->resize(500, 350); // the size message follows
    EXPECT_EQ(icerik->geometry(), QRect(0, 0, 500, 350));

    Platform::mesajGonder(p.GetHandle(), PencereMesaji(MesajTuru::DpiDegisti, QRect(15, 15, 600, 450)));
    EXPECT_EQ(Platform::pencereAlani(p.GetHandle()), QRect(15, 15, 600, 450));
    EXPECT_EQ(icerik->geometry(), QRect(0, 0, 600, 450));
}

TEST_F(PencereTest, ActivationGivesTheKeyboardFocusToTheContent)
{
    KayitliPencere p;
    ASSERT_TRUE(p.Create(QStringLiteral("virelsa"), QPoint(10, 10), QSize(400, 300)));
    p.Show();
    auto* icerik = new QLineEdit;
    p.SetChildContent(icerik);
    auto* baska = new QLineEdit(p.GetHandle());
    baska->show();
    baska->setFocus();
    ASSERT_EQ(p.GetHandle()->focusWidget(), baska);
    Platform::mesajGonder(p.GetHandle(), PencereMesaji(MesajTuru::Etkinlestirildi));
    EXPECT_EQ(p.GetHandle()->focusWidget(), icerik);
}

// A control inside the content that had the focus keeps it when the window
// comes back to the front: the content's own place is not lost.
TEST_F(PencereTest, ActivationKeepsTheFocusInsideTheContent)
{
    KayitliPencere p;
    ASSERT_TRUE(p.Create(QStringLiteral("virelsa"), QPoint(10, 10), QSize(400, 300)));
    p.Show();
    auto* icerik = new QWidget;
    auto* alan = new QLineEdit(icerik);
    p.SetChildContent(icerik);
    alan->show();
    alan->setFocus();
    ASSERT_EQ(p.GetHandle()->focusWidget(), alan);
    Platform::mesajGonder(p.GetHandle(), PencereMesaji(MesajTuru::Etkinlestirildi));
    EXPECT_EQ(p.GetHandle()->focusWidget(), alan);
}

TEST_F(PencereTest, TitleBarFollowsTheDesktopThemeAndAnUnreadableValueChangesNothing)
{
    {
        temaYaz(std::nullopt);
        KayitliPencere p;
        ASSERT_TRUE(p.Create(QStringLiteral("virelsa"), QPoint(10, 10), QSize(100, 100)));
        EXPECT_EQ(Platform::koyuBaslik(p.GetHandle()), std::nullopt);
    }
    temaYaz(QStringLiteral("'prefer-dark'"));
    KayitliPencere p;
    ASSERT_TRUE(p.Create(QStringLiteral("virelsa"), QPoint(10, 10), QSize(100, 100)));
    EXPECT_EQ(Platform::koyuBaslik(p.GetHandle()), true);

    temaYaz(QStringLiteral("'default'"));
    Platform::mesajGonder(p.GetHandle(), PencereMesaji(MesajTuru::RenkDegisti));
    EXPECT_EQ(Platform::koyuBaslik(p.GetHandle()), false);

    temaYaz(std::nullopt); // unreadable: stays light
    Platform::mesajGonder(p.GetHandle(), PencereMesaji(MesajTuru::RenkDegisti));
    EXPECT_EQ(Platform::koyuBaslik(p.GetHandle()), false);
}

TEST_F(PencereTest, EngineWindowShowsAfterTheFirstFrameWithTheApplicationAndPlugins)
{
    {
        EngineWindow pencere{MotorProje(sahteKlasor(0))};
        ASSERT_TRUE(pencere.Create(QStringLiteral("virelsa"), QPoint(10, 10), QSize(640, 480)));
        pencere.SetQuitOnClose(true);
        PencereTutamaci h = pencere.GetHandle();
        ASSERT_NE(h, nullptr);
        EXPECT_FALSE(h->isVisible());
        ASSERT_NE(pencere.Controller(), nullptr);
        MotorGorunum* gorunum = pencere.Controller()->gorunum();
        ASSERT_NE(gorunum, nullptr);
        EXPECT_EQ(gorunum->parentWidget(), h);
        EXPECT_EQ(gorunum->geometry(), QRect(0, 0, 640, 480));
        EXPECT_EQ(gorunum->gezgin()->derinlik(), 1);
        EXPECT_TRUE(Kanallar::inst().kayitliMi(QString::fromLatin1(KanalAdi::url)));

        ASSERT_TRUE(QTest::qWaitFor([&] { return h->isVisible(); }, 10000)) << "never shown";

        QPointer<QWidget> hp = h;
        QTimer::singleShot(0, h, [hp] { hp->close(); });
        EXPECT_EQ(donguyuCalistir(5000), 0);
        EXPECT_EQ(pencere.Controller(), nullptr) << "the engine outlived its window";
        EXPECT_FALSE(Kanallar::inst().kayitliMi(QString::fromLatin1(KanalAdi::url)));
    }
    EXPECT_EQ(Win32Window::CanliPencereSayisi(), 0);
}

TEST_F(PencereTest, EngineWindowWithoutItsApplicationFailsToCreate)
{
    QTemporaryDir bos;
    EngineWindow pencere{MotorProje(bos.path())};
    EXPECT_FALSE(pencere.Create(QStringLiteral("virelsa"), QPoint(10, 10), QSize(640, 480)));
    EXPECT_EQ(pencere.Controller() ? pencere.Controller()->motor() : nullptr, nullptr);
    EXPECT_FALSE(Kanallar::inst().kayitliMi(QString::fromLatin1(KanalAdi::url))) << "plug-ins registered without an engine";
}

namespace {

int sahteSayac(const char* ad)
{
    QLibrary lib(QDir(sahteKlasor(0)).filePath(QStringLiteral("app.so")));
    auto f = reinterpret_cast<int (*)()>(lib.resolve(ad));
    return f ? f() : -1;
}

// The close a window manager sends (the title bar's close button): an event
// to the native window, not a call of the program.
void yoneticiKapatir(QWidget* h)
{
    QCloseEvent olay;
    QCoreApplication::sendEvent(h->windowHandle(), &olay);
}

// A screen holding typed work: the window's close asks, and the question
// waits in a loop of its own, as the program's dialogs do, until answered.
class SoranController : public Controller
{
public:
    explicit SoranController(std::function<void(SoranController&)> sorarken) : _sorarken(std::move(sorarken)) {}

    int soruSayisi = 0;
    bool soruAcik() const { return _dongu != nullptr; }
    void cevapla(bool at)
    {
        _cevap = at;
        if (_dongu)
            _dongu->quit();
    }

    bool programKapanabilir() override
    {
        ++soruSayisi;
        QEventLoop dongu;
        _dongu = &dongu;
        _cevap = false; // no answer keeps the work
        QTimer::singleShot(0, &dongu, [this] { _sorarken(*this); });
        dongu.exec();
        _dongu = nullptr;
        return _cevap;
    }

private:
    std::function<void(SoranController&)> _sorarken;
    QEventLoop* _dongu = nullptr;
    bool _cevap = false;
};

// The main window with the stand-in application, shown, and a form on top
// whose close question runs `sorarken`.
struct AcikPencere
{
    explicit AcikPencere(std::function<void(SoranController&)> sorarken)
    {
        if (!pencere.Create(QStringLiteral("virelsa"), QPoint(10, 10), QSize(640, 480)) || !pencere.Controller())
            return;
        pencere.SetQuitOnClose(true);
        pencere.Show();
        h = pencere.GetHandle();
        form = new Sayfa;
        soran = form->controllerEkle(new SoranController(std::move(sorarken)));
        pencere.Controller()->gorunum()->gezgin()->push(form);
    }
    bool hazir() const { return h && form && soran; }
    bool pencereVar() const { return h && h->isVisible() && h->windowHandle() && h->windowHandle()->handle(); }

    EngineWindow pencere{MotorProje(sahteKlasor(0))};
    QPointer<QWidget> h;
    QPointer<Sayfa> form;
    QPointer<SoranController> soran;
};

struct IkinciKapanis
{
    const char* ad;
    std::function<void(QWidget*)> kapat;
};

void PrintTo(const IkinciKapanis& k, std::ostream* os)
{
    *os << k.ad;
}

class SoruAcikkenKapanis : public PencereTest, public ::testing::WithParamInterface<IkinciKapanis>
{
};

} // namespace

// Qt takes a close that comes while the first is still being answered as
// agreed: it destroyed the window under the question, the typed work went
// with it, and the program ran on with no window.
TEST_P(SoruAcikkenKapanis, IsRefusedAndTheWindowTheFormAndTheQuestionStay)
{
    const IkinciKapanis& k = GetParam();
    int sorular = 0;
    bool soruAcikKaldi = false, pencereKaldi = false, formKaldi = false, cevaptanSonraKaldi = false;
    AcikPencere a([&](SoranController& c) {
        ++sorular;
        if (sorular == 1) {
            // Twice, as a double click on the close button does.
            k.kapat(a.h);
            k.kapat(a.h);
            soruAcikKaldi = c.soruAcik() && c.soruSayisi == 1;
            pencereKaldi = a.pencereVar();
            formKaldi = a.form && a.form->isVisible();
            c.cevapla(false); // Enter: the safe answer keeps the work
            QTimer::singleShot(0, a.h, [&] {
                cevaptanSonraKaldi = a.pencereVar() && a.form && a.pencere.Controller();
                yoneticiKapatir(a.h);
            });
        } else {
            c.cevapla(true); // discard
        }
    });
    ASSERT_TRUE(a.hazir());
    QTimer::singleShot(0, a.h, [&] { yoneticiKapatir(a.h); });
    EXPECT_EQ(donguyuCalistir(10000), 0) << "the close answered \"discard\" ends the loop with 0";
    EXPECT_TRUE(soruAcikKaldi) << "the question was closed or asked again";
    EXPECT_TRUE(pencereKaldi) << "the window went while its question was open";
    EXPECT_TRUE(formKaldi) << "the form went while its question was open";
    EXPECT_TRUE(cevaptanSonraKaldi) << "the window did not stay with its form once the work was kept";
    EXPECT_EQ(sorular, 2);
    EXPECT_EQ(a.pencere.Controller(), nullptr);
    EXPECT_EQ(a.pencere.GetHandle(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Pencere, SoruAcikkenKapanis,
    ::testing::Values(IkinciKapanis{"byTheWindowManager", yoneticiKapatir},
                      IkinciKapanis{"byTheWidget", [](QWidget* h) { h->close(); }},
                      IkinciKapanis{"byItsNativeWindow", [](QWidget* h) { h->windowHandle()->close(); }}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

namespace {

struct YokEtmeYolu
{
    const char* ad;
    // Run once the loop runs; `sorarken` when the close question is open.
    std::function<void(AcikPencere&)> basla;
    std::function<void(AcikPencere&, SoranController&)> sorarken;
};

void PrintTo(const YokEtmeYolu& y, std::ostream* os)
{
    *os << y.ad;
}

class PencereYokOlunca : public PencereTest, public ::testing::WithParamInterface<YokEtmeYolu>
{
};

// A question a screen opened itself (the form's own "discard?", a modal
// dialog): its widget lies in the window on the question's stack, and its
// loop runs until answered. The native window goes while it is open.
template <class Soru>
void soruAcikkenYokEt(AcikPencere& a)
{
    const QPointer<Sayfa> form = a.form;
    {
        Soru soru(a.h);
        QTimer::singleShot(0, a.h, [&a] { a.h->windowHandle()->destroy(); });
        soru.bekle();
    }
    // The screen that asked goes on after its question with its widgets.
    EXPECT_TRUE(form) << "the screen went under its own question";
    EXPECT_TRUE(a.h) << "the window went under the question";
}

// The program's own questions: a card in the window, counted as open.
class KartSorusu
{
public:
    explicit KartSorusu(QWidget* pencere) : _kart(pencere) { _kart.show(); }
    void bekle()
    {
        QEventLoop dongu;
        dongu.exec(QEventLoop::DialogExec);
    }

private:
    const Gezgin::SoruKapsami _soru;
    QWidget _kart;
};

// A modal dialog of Qt's over the window (the print dialog).
class ModalSoru
{
public:
    explicit ModalSoru(QWidget* pencere) : _dialog(pencere) {}
    void bekle() { _dialog.exec(); }

private:
    QDialog _dialog;
};

} // namespace

// However the window ends, the program does not outlive it: the loop ends
// with 0 and the application's screens and the engine are disposed, as after
// a close.
TEST_P(PencereYokOlunca, TheProgramEndsAsAfterAClose)
{
    const YokEtmeYolu& y = GetParam();
    const int kapatildiOnce = sahteSayac("sahteKapatildiSayisi");
    {
        AcikPencere a([&](SoranController& c) {
            if (y.sorarken)
                y.sorarken(a, c);
            else
                c.cevapla(true);
        });
        ASSERT_TRUE(a.hazir());
        QTimer::singleShot(0, qApp, [&] { y.basla(a); });
        EXPECT_EQ(donguyuCalistir(10000), 0);
        EXPECT_EQ(a.pencere.Controller(), nullptr) << "the engine outlived its window";
        EXPECT_EQ(a.pencere.GetHandle(), nullptr);
        EXPECT_TRUE(a.form.isNull()) << "the form outlived its window";
        EXPECT_EQ(sahteSayac("sahteKapatildiSayisi"), kapatildiOnce + 1) << "the application's root screen was not disposed";
        EXPECT_FALSE(Kanallar::inst().kayitliMi(QString::fromLatin1(KanalAdi::url)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(a.h.isNull()) << "the window outlived its destruction";
    }
    EXPECT_EQ(Win32Window::CanliPencereSayisi(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pencere, PencereYokOlunca,
    ::testing::Values(
        YokEtmeYolu{"closedAndDiscarded", [](AcikPencere& a) { yoneticiKapatir(a.h); }, {}},
        YokEtmeYolu{"itsNativeWindowDestroyed", [](AcikPencere& a) { a.h->windowHandle()->destroy(); }, {}},
        YokEtmeYolu{"deleted", [](AcikPencere& a) { delete a.h.data(); }, {}},
        // Nothing can answer a question whose window is gone: it ends
        // unanswered and the program with it.
        YokEtmeYolu{"itsNativeWindowDestroyedUnderTheQuestion", [](AcikPencere& a) { yoneticiKapatir(a.h); },
                    [](AcikPencere& a, SoranController&) { a.h->windowHandle()->destroy(); }},
        // A question a screen opened itself ends the same way; the window and
        // the screens go once its loop is left.
        YokEtmeYolu{"itsNativeWindowDestroyedUnderAScreensQuestion", soruAcikkenYokEt<KartSorusu>, {}},
        YokEtmeYolu{"itsNativeWindowDestroyedUnderAModalDialog", soruAcikkenYokEt<ModalSoru>, {}}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });
