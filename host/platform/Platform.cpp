#include "host/platform/Platform.h"

#include "host/platform/PencereGeometrisi.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QHash>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>

#ifdef VIRELSA_X11_IPUCLARI
#include <xcb/xcb.h>
#endif

namespace {

QHash<QString, Platform::PencereIslemi>& siniflar()
{
    static auto* s = new QHash<QString, Platform::PencereIslemi>;
    return *s;
}

bool& olusturmaEngeli()
{
    static bool engel = false;
    return engel;
}

std::function<std::optional<QString>()>& renkSemasiOkuyucu()
{
    static auto* okuyucu = new std::function<std::optional<QString>()>;
    return *okuyucu;
}

std::vector<std::u16string>& kayitliArgumanlar()
{
    static auto* a = new std::vector<std::u16string>;
    return *a;
}

// The event-loop level the message loop runs at; 0 while it does not run.
int anaDonguSeviyesi = 0;

// Work that waits for the loops opened inside the message loop to end.
QList<std::function<void()>>& donguSonrasi()
{
    static auto* isler = new QList<std::function<void()>>;
    return *isler;
}

void donguSonrasiniCalistir()
{
    if (Platform::icIceDonguVar())
        return;
    const QList<std::function<void()>> isler = std::exchange(donguSonrasi(), {});
    for (const auto& is : isler)
        is();
}

// The top-level window: turns the Qt events the host cares about into
// messages for the class's window procedure.
class YerelPencere : public QWidget
{
public:
    explicit YerelPencere(Platform::PencereIslemi islem) : _islem(islem)
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
    }

    ~YerelPencere() override;

    MesajSonucu gonder(const PencereMesaji& mesaj) { return _islem ? _islem(this, mesaj) : 0; }

    void* kullaniciVerisi = nullptr;
    bool yokEdiliyor = false;
    // The window manager's frame is known only once the window is shown:
    // the first place is fitted again then, the frame included.
    bool cerceveBekleniyor = true;

    void ekranIzle()
    {
        QWindow* w = windowHandle();
        if (!w)
            return;
        _oran = w->devicePixelRatio();
        QObject::connect(w, &QWindow::screenChanged, this, [this] { _oranDegistiMi(); });
        w->installEventFilter(this);
    }

    // Inside the window procedure's answer to a close (a question may be
    // open in it).
    bool kapanisIsleniyor() const { return _kapanisDerinligi > 0; }
    // Deleted once the close being answered is over: its question and
    // whatever called it run on this window's widgets.
    void kapanistanSonraSil() { _silinecek = true; }

protected:
    void closeEvent(QCloseEvent* olay) override
    {
        // The window procedure decides; by default the window is destroyed.
        olay->ignore();
        _kapat();
    }

    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (nesne != windowHandle())
            return QWidget::eventFilter(nesne, olay);
        if (olay->type() == QEvent::Close && kapanisIsleniyor()) {
            // Qt takes a close that comes while one is being answered as
            // agreed already and destroys the window unasked; the window
            // procedure decides on it as on the first.
            olay->ignore();
            _kapat();
            return true;
        }
        if (olay->type() == QEvent::PlatformSurface && !yokEdiliyor &&
            static_cast<QPlatformSurfaceEvent*>(olay)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
            // The native window goes by a way other than ours: the window
            // procedure hears of it all the same, once Qt is done with it.
            QTimer::singleShot(0, this, [this] { Platform::pencereyiYokEt(this); });
        }
        return QWidget::eventFilter(nesne, olay);
    }

    void resizeEvent(QResizeEvent* olay) override
    {
        QWidget::resizeEvent(olay);
        gonder({MesajTuru::Boyut});
    }

    void changeEvent(QEvent* olay) override
    {
        QWidget::changeEvent(olay);
        if (olay->type() == QEvent::ActivationChange && isActiveWindow())
            gonder({MesajTuru::Etkinlestirildi});
        else if (olay->type() == QEvent::ThemeChange)
            gonder({MesajTuru::RenkDegisti});
    }

    bool event(QEvent* olay) override
    {
        const auto tur = olay->type();
        if ((tur == QEvent::Show || tur == QEvent::Move || tur == QEvent::Resize) && cerceveBekleniyor && isVisible())
            _cerceveyiSigdir();
        if (olay->type() == QEvent::WinIdChange && windowHandle())
            windowHandle()->installEventFilter(this); // a native window made again
        if (olay->type() == QEvent::ApplicationFontChange)
            gonder({MesajTuru::FontDegisti});
        else if (olay->type() == QEvent::ApplicationPaletteChange)
            gonder({MesajTuru::RenkDegisti});
        return QWidget::event(olay);
    }

private:
    void _kapat()
    {
        if (yokEdiliyor)
            return;
        const QPointer<YerelPencere> ben(this);
        ++_kapanisDerinligi;
        gonder({MesajTuru::Kapat});
        if (!ben)
            return;
        if (--_kapanisDerinligi == 0 && _silinecek)
            deleteLater();
    }

    void _cerceveyiSigdir()
    {
        const QRect cerceve = frameGeometry();
        const QRect g = geometry();
        const QMargins paylar(g.left() - cerceve.left(), g.top() - cerceve.top(), cerceve.right() - g.right(),
                              cerceve.bottom() - g.bottom());
        if (paylar.isNull())
            return;
        cerceveBekleniyor = false;
        QScreen* ekran = screen();
        if (!ekran || ekran->availableGeometry().contains(cerceve))
            return;
        setGeometry(ekranaSigdir(g, ekran->availableGeometry(), paylar));
    }

    void _oranDegistiMi()
    {
        QWindow* w = windowHandle();
        if (!w || qFuzzyCompare(w->devicePixelRatio(), _oran))
            return;
        _oran = w->devicePixelRatio();
        const QRect g = geometry();
        PencereMesaji m{MesajTuru::DpiDegisti};
        m.onerilenAlan = QRect(qRound(g.x() * _oran), qRound(g.y() * _oran), qRound(g.width() * _oran),
                               qRound(g.height() * _oran));
        gonder(m);
    }

    Platform::PencereIslemi _islem = nullptr;
    qreal _oran = 1.0;
    int _kapanisDerinligi = 0;
    bool _silinecek = false;
};

YerelPencere::~YerelPencere()
{
    if (QWindow* w = windowHandle())
        w->removeEventFilter(this);
    // Deleted by a way other than ours: the window procedure hears of it.
    Platform::pencereyiYokEt(this);
}

QList<QPointer<YerelPencere>>& canliPencereler()
{
    static auto* liste = new QList<QPointer<YerelPencere>>;
    return *liste;
}

// The desktop's colour-scheme value, read once with `gsettings get` and kept
// until the watcher reports a change. The read runs beside the program's
// start instead of holding it; whoever asks meanwhile gets the answer when it
// comes.
class RenkSemasi
{
public:
    using Bitti = std::function<void(const std::optional<QString>&)>;

    static void iste(QObject* baglam, Bitti bitti)
    {
        if (_bilinen) {
            bitti(*_bilinen);
            return;
        }
        _bekleyenler.append({QPointer<QObject>(baglam), std::move(bitti)});
        if (!_surec)
            _baslat();
    }

    // Synchronous, for callers that cannot wait.
    static std::optional<QString> simdiOku()
    {
        if (!_bilinen) {
            QProcess p;
            p.start(QStringLiteral("gsettings"), _argumanlar());
            _bilinen = p.waitForStarted(2000) ? _sonuc(p, p.waitForFinished(3000)) : std::nullopt;
        }
        return *_bilinen;
    }

    static void unut() { _bilinen.reset(); }
    static bool biliniyor() { return _bilinen.has_value(); }

private:
    struct Bekleyen {
        QPointer<QObject> baglam;
        Bitti bitti;
    };

    static QStringList _argumanlar()
    {
        return {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme")};
    }

    static std::optional<QString> _sonuc(QProcess& p, bool bitti)
    {
        if (!bitti) {
            p.kill();
            p.waitForFinished(1000);
            return std::nullopt;
        }
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    static void _baslat();

    static inline std::optional<std::optional<QString>> _bilinen;
    static inline QProcess* _surec = nullptr;
    static inline QList<Bekleyen> _bekleyenler;
};

// Follows the desktop's colour-scheme setting while windows are open and
// tells each window when it changes, as the colour-change message would.
class RenkIzleyici
{
public:
    static constexpr int gecikmeMs = 2000;

    // True when this call started the watcher.
    static bool baslat()
    {
        if (_surec || renkSemasiOkuyucu() || canliPencereler().isEmpty())
            return false; // running, tests decide what the desktop says, or no window to tell
        const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
        if (gsettings.isEmpty())
            return false;
        _surec = new QProcess;
        QObject::connect(_surec, &QProcess::readyReadStandardOutput, _surec, [] {
            _surec->readAllStandardOutput();
            herkeseBildir();
        });
        // The watcher ends with the program, even when the program is killed.
        _surec->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        _surec->start(gsettings, {QStringLiteral("monitor"), QStringLiteral("org.gnome.desktop.interface"),
                                  QStringLiteral("color-scheme")});
        return true;
    }

    // The value may have changed: every window asks for it again.
    static void herkeseBildir()
    {
        RenkSemasi::unut();
        for (const auto& p : std::as_const(canliPencereler())) {
            if (p && !p->yokEdiliyor)
                p->gonder(PencereMesaji(MesajTuru::RenkDegisti));
        }
    }

    static void durdur()
    {
        if (!_surec)
            return;
        _surec->disconnect();
        _surec->kill();
        _surec->waitForFinished(1000);
        delete _surec;
        _surec = nullptr;
        // Unwatched, the value may go stale.
        RenkSemasi::unut();
    }

private:
    static inline QProcess* _surec = nullptr;
};

void RenkSemasi::_baslat()
{
    _surec = new QProcess;
    auto sonuclandir = [](std::optional<QString> deger) {
        QProcess* surec = std::exchange(_surec, nullptr);
        surec->disconnect();
        surec->deleteLater();
        _bilinen = deger;
        const QList<Bekleyen> bekleyenler = std::exchange(_bekleyenler, {});
        for (const Bekleyen& b : bekleyenler) {
            if (b.baglam)
                b.bitti(deger);
        }
        // Changes are watched from a moment later on, when the program's
        // start is past; the value is asked again then, so a change in
        // between is not missed.
        QTimer::singleShot(RenkIzleyici::gecikmeMs, qApp, [] {
            if (RenkIzleyici::baslat())
                RenkIzleyici::herkeseBildir();
        });
    };
    QObject::connect(_surec, &QProcess::finished, _surec, [sonuclandir] {
        sonuclandir(_sonuc(*_surec, true));
    });
    QObject::connect(_surec, &QProcess::errorOccurred, _surec, [sonuclandir](QProcess::ProcessError hata) {
        if (hata == QProcess::FailedToStart)
            sonuclandir(std::nullopt);
    });
    // An answer that does not come in time counts as unreadable.
    QTimer::singleShot(3000, _surec, [sonuclandir, surec = _surec] {
        if (_surec != surec)
            return;
        _surec->kill();
        sonuclandir(std::nullopt);
    });
    _surec->start(QStringLiteral("gsettings"), _argumanlar());
}

YerelPencere* yerel(PencereTutamaci p)
{
    return dynamic_cast<YerelPencere*>(p);
}

QRect mantiksal(const QRect& fiziksel, qreal oran)
{
    if (oran <= 0)
        oran = 1;
    return QRect(qRound(fiziksel.x() / oran), qRound(fiziksel.y() / oran), qRound(fiziksel.width() / oran),
                 qRound(fiziksel.height() / oran));
}

#ifdef VIRELSA_X11_IPUCLARI
void gtkTemaDegiskeniAyarla(QWidget* pencere, bool koyu)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    const QByteArray ad = "_GTK_THEME_VARIANT";
    const QByteArray tur = "UTF8_STRING";
    auto atom = [c](const QByteArray& isim) -> xcb_atom_t {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, isim.size(), isim.constData()), nullptr);
        if (!r)
            return XCB_ATOM_NONE;
        const xcb_atom_t a = r->atom;
        free(r);
        return a;
    };
    const xcb_atom_t adAtom = atom(ad);
    const xcb_atom_t turAtom = atom(tur);
    if (adAtom == XCB_ATOM_NONE || turAtom == XCB_ATOM_NONE)
        return;
    const QByteArray deger = koyu ? "dark" : "light";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(pencere->winId()), adAtom, turAtom, 8,
                        deger.size(), deger.constData());
    xcb_flush(c);
}
#endif

} // namespace

namespace Platform {

bool sinifKaydet(const QString& sinifAdi, PencereIslemi islem)
{
    if (sinifAdi.isEmpty() || !islem || siniflar().contains(sinifAdi))
        return false;
    siniflar().insert(sinifAdi, islem);
    return true;
}

void sinifKaydiniSil(const QString& sinifAdi)
{
    siniflar().remove(sinifAdi);
}

bool sinifKayitli(const QString& sinifAdi)
{
    return siniflar().contains(sinifAdi);
}

PencereTutamaci pencereOlustur(const QString& sinifAdi, const QString& baslik, const QRect& fizikselAlan,
                               void* parametre)
{
    const PencereIslemi islem = siniflar().value(sinifAdi, nullptr);
    if (!islem || olusturmaEngeli() || !qApp)
        return nullptr;
    auto* p = new YerelPencere(islem);
    p->setObjectName(sinifAdi);
    p->setWindowTitle(baslik);
    p->setAttribute(Qt::WA_NativeWindow);
    p->winId(); // the native window exists from now on, hidden
    p->setGeometry(mantiksal(fizikselAlan, p->devicePixelRatioF()));
    p->ekranIzle();
    canliPencereler().append(p);
    // Otherwise the first read of the value starts the watcher.
    if (RenkSemasi::biliniyor())
        RenkIzleyici::baslat();

    PencereMesaji ilk{MesajTuru::OlusturmaOncesi};
    ilk.olusturmaParametresi = parametre;
    p->gonder(ilk);
    p->gonder({MesajTuru::Olusturuldu});
    return p;
}

void pencereyiYokEt(PencereTutamaci pencere)
{
    YerelPencere* p = yerel(pencere);
    if (!p || p->yokEdiliyor)
        return;
    p->yokEdiliyor = true;
    p->gonder({MesajTuru::YokEdildi});
    p->kullaniciVerisi = nullptr;
    p->hide();
    if (p->kapanisIsleniyor()) {
        p->kapanistanSonraSil();
    } else if (icIceDonguVar()) {
        // A question's loop runs on the stack, with its widgets in this
        // window: deleted inside that loop, they would be freed twice.
        icIceDongulerdenSonra([p = QPointer<YerelPencere>(p)] { delete p.data(); });
    } else {
        p->deleteLater();
    }
    canliPencereler().removeAll(QPointer<YerelPencere>(p));
    canliPencereler().removeAll(QPointer<YerelPencere>());
    if (canliPencereler().isEmpty())
        RenkIzleyici::durdur();
}

MesajSonucu varsayilanPencereIslemi(PencereTutamaci pencere, const PencereMesaji& mesaj)
{
    if (mesaj.tur == MesajTuru::Kapat)
        pencereyiYokEt(pencere);
    return 0;
}

MesajSonucu mesajGonder(PencereTutamaci pencere, const PencereMesaji& mesaj)
{
    YerelPencere* p = yerel(pencere);
    return p ? p->gonder(mesaj) : 0;
}

void kullaniciVerisiAyarla(PencereTutamaci pencere, void* veri)
{
    if (YerelPencere* p = yerel(pencere))
        p->kullaniciVerisi = veri;
}

void* kullaniciVerisi(PencereTutamaci pencere)
{
    YerelPencere* p = yerel(pencere);
    return p ? p->kullaniciVerisi : nullptr;
}

bool pencereyiGoster(PencereTutamaci pencere)
{
    if (!pencere)
        return false;
    pencere->show();
    return pencere->isVisible();
}

qreal olcek(PencereTutamaci pencere)
{
    if (!pencere)
        return 1.0;
    const qreal oran = pencere->devicePixelRatioF();
    return oran > 0 ? oran : 1.0;
}

QRect istemciAlani(PencereTutamaci pencere)
{
    if (!pencere)
        return {};
    const qreal oran = olcek(pencere);
    return QRect(0, 0, qRound(pencere->width() * oran), qRound(pencere->height() * oran));
}

QRect pencereAlani(PencereTutamaci pencere)
{
    if (!pencere)
        return {};
    const qreal oran = olcek(pencere);
    const QRect g = pencere->geometry();
    return QRect(qRound(g.x() * oran), qRound(g.y() * oran), qRound(g.width() * oran), qRound(g.height() * oran));
}

QRect kullanilabilirAlan(const QPoint& mantiksalNokta)
{
    QScreen* ekran = QGuiApplication::screenAt(mantiksalNokta);
    if (!ekran)
        ekran = QGuiApplication::primaryScreen();
    if (!ekran)
        return {};
    const QRect a = ekran->availableGeometry();
    const qreal oran = ekran->devicePixelRatio() > 0 ? ekran->devicePixelRatio() : 1.0;
    return QRect(qRound(a.x() * oran), qRound(a.y() * oran), qRound(a.width() * oran), qRound(a.height() * oran));
}

void pencereyiTasi(PencereTutamaci pencere, const QRect& fizikselAlan)
{
    if (!pencere)
        return;
    pencere->setGeometry(mantiksal(fizikselAlan, olcek(pencere)));
    pencere->update();
}

void ebeveynAyarla(PencereTutamaci cocuk, PencereTutamaci ebeveyn)
{
    if (!cocuk)
        return;
    cocuk->setParent(ebeveyn);
    cocuk->show();
}

void odakVer(PencereTutamaci pencere)
{
    if (!pencere)
        return;
    // The content keeps the control inside it that had the focus, as a
    // child window keeps its own: the window coming back to the front does
    // not throw away where the user was.
    const QWidget* odak = pencere->window()->focusWidget();
    if (odak && pencere->isAncestorOf(odak) && odak->isVisible())
        return;
    pencere->setFocus(Qt::ActiveWindowFocusReason);
}

bool cerceveDpiOlceklemesiniAc(PencereTutamaci)
{
    return false;
}

static std::optional<QString> renkSemasiOku()
{
    const auto& okuyucu = renkSemasiOkuyucu();
    return okuyucu ? okuyucu() : RenkSemasi::simdiOku();
}

void setRenkSemasiOkuyucu(std::function<std::optional<QString>()> okuyucu)
{
    renkSemasiOkuyucu() = std::move(okuyucu);
}

std::optional<quint32> temaDegeriniCoz(const std::optional<QString>& renkSemasi)
{
    if (!renkSemasi)
        return std::nullopt;
    QString deger = renkSemasi->trimmed();
    if (deger.size() >= 2 && (deger.startsWith(u'\'') || deger.startsWith(u'"')) && deger.back() == deger.front())
        deger = deger.mid(1, deger.size() - 2);
    if (deger == QStringLiteral("prefer-dark"))
        return 0u;
    if (deger == QStringLiteral("prefer-light") || deger == QStringLiteral("default"))
        return 1u;
    return std::nullopt;
}

std::optional<quint32> temaDegeriOku()
{
    return temaDegeriniCoz(renkSemasiOku());
}

void temaDegeriniIste(QObject* baglam, std::function<void(std::optional<quint32>)> bitti)
{
    if (renkSemasiOkuyucu()) {
        bitti(temaDegeriniCoz(renkSemasiOkuyucu()()));
        return;
    }
    RenkSemasi::iste(baglam, [bitti = std::move(bitti)](const std::optional<QString>& deger) {
        bitti(temaDegeriniCoz(deger));
    });
}

void koyuBaslikAyarla(PencereTutamaci pencere, bool koyu)
{
    if (!pencere)
        return;
    pencere->setProperty("koyuBaslik", koyu);
#ifdef VIRELSA_X11_IPUCLARI
    if (QGuiApplication::platformName() == QStringLiteral("xcb"))
        gtkTemaDegiskeniAyarla(pencere, koyu);
#endif
}

std::optional<bool> koyuBaslik(PencereTutamaci pencere)
{
    if (!pencere)
        return std::nullopt;
    const QVariant v = pencere->property("koyuBaslik");
    if (!v.isValid())
        return std::nullopt;
    return v.toBool();
}

int mesajDongusu()
{
    // Only the quit message ends the loop, never the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    const int onceki = std::exchange(anaDonguSeviyesi, QThread::currentThread()->loopLevel() + 1);
    const int sonuc = QApplication::exec();
    anaDonguSeviyesi = onceki;
    // The quit ends the questions' loops too: what waited for them goes now.
    donguSonrasiniCalistir();
    return sonuc;
}

bool icIceDonguVar()
{
    return anaDonguSeviyesi > 0 && QThread::currentThread()->loopLevel() > anaDonguSeviyesi;
}

void icIceDongulerdenSonra(std::function<void()> is)
{
    if (!icIceDonguVar()) {
        is();
        return;
    }
    static bool bagli = false;
    if (!bagli && QAbstractEventDispatcher::instance()) {
        // The message loop about to wait is back at its own level.
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, qApp,
                         [] { donguSonrasiniCalistir(); });
        bagli = true;
    }
    donguSonrasi().append(std::move(is));
}

void cikisMesajiGonder(int kod)
{
    // Posted, like a quit message: the loop ends after the current message.
    QTimer::singleShot(0, qApp, [kod] { QCoreApplication::exit(kod); });
}

void argumanlariKaydet(int argc, char** argv)
{
    auto& a = kayitliArgumanlar();
    a.clear();
    for (int i = 0; i < argc && argv && argv[i]; ++i)
        a.push_back(QString::fromLocal8Bit(argv[i]).toStdU16String());
}

std::vector<std::u16string> komutSatiri()
{
    return kayitliArgumanlar();
}

bool komutSatiriVar()
{
    return !kayitliArgumanlar().empty();
}

bool ustKonsolaBaglan()
{
    // The standard error inherited from the parent is its console.
    return fcntl(2, F_GETFD) != -1;
}

bool konsolAyir()
{
    return false;
}

bool hataAyiklayiciVar()
{
    QFile durum(QStringLiteral("/proc/self/status"));
    if (!durum.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> satirlar = durum.readAll().split('\n');
    for (const QByteArray& satir : satirlar) {
        if (satir.startsWith("TracerPid:"))
            return satir.mid(10).trimmed().toLongLong() != 0;
    }
    return false;
}

bool comBaslat()
{
    return true;
}

void comBitir() {}

void pencereOlusturmayiEngelle(bool engelle)
{
    olusturmaEngeli() = engelle;
}

} // namespace Platform
