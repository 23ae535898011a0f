#include "shell/parts/KatmanDialog.h"

#include "engine/state/Gezgin.h"
#include "shell/parts/OdakCercevesi.h"
#include "shell/parts/SatirGezintisi.h"
#include "shell/parts/Tema.h"
#include "shell/parts/ToastKatmani.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QList<QPointer<KatmanDialog>> g_acik;

// While a dialog is open, keys and focus stay inside it: the parts under it
// (hidden behind its picture of the window) must not take typing or Tab.
class OdakKapani : public QObject
{
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const auto t = e->type();
        if (t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::ShortcutOverride && t != QEvent::FocusIn)
            return false;
        KatmanDialog* ust = KatmanDialog::ust();
        auto* w = qobject_cast<QWidget*>(o);
        if (!ust || !w || w->window() != ust->window() || w == ust || ust->isAncestorOf(w))
            return false;
        if (w->window() == w && t != QEvent::FocusIn)
            return false; // the window itself passes keys on to the focused part
        if (t == QEvent::FocusIn) {
            // Back to the part of the dialog that had it (the current row
            // of a sheet), not to the dialog as a whole.
            QTimer::singleShot(0, ust, [d = QPointer<KatmanDialog>(ust)] {
                if (!d || !d->isVisible() || d->isAncestorOf(QApplication::focusWidget()))
                    return;
                QWidget* onceki = d->focusWidget();
                if (onceki && onceki != d && d->isAncestorOf(onceki) && onceki->isVisible())
                    onceki->setFocus(d->odakNedeni());
                else
                    d->setFocus();
            });
            return false;
        }
        return true;
    }
};

void odakKapaniKur()
{
    static OdakKapani* kapan = nullptr;
    if (!kapan) {
        kapan = new OdakKapani;
        qApp->installEventFilter(kapan);
    }
}
}

KatmanBildirici& KatmanBildirici::inst()
{
    static KatmanBildirici b;
    return b;
}

KatmanDialog::KatmanDialog(QWidget* baglam, bool barrierDismissible, Tur tur)
    : QWidget(baglam ? baglam->window() : nullptr), _pencere(baglam ? baglam->window() : nullptr),
      _dismissible(barrierDismissible), _tur(tur)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    if (_pencere)
        setAttribute(Qt::WA_OpaquePaintEvent);
    if (!_pencere) {
        // No window to draw in: a window of its own (tests without a screen).
        setWindowFlags(Qt::Dialog);
        resize(520, 560);
    }
    _kart = new QFrame(this);
    _kart->setObjectName(QStringLiteral("tabaka"));
    _kart->setAutoFillBackground(true);
    Tema::uygula(_kart);
    const int r = _tur == Tur::alt ? 15 : (Tema::modern() ? 24 : 4);
    _kart->setStyleSheet(_kart->styleSheet() +
                         (_tur == Tur::alt
                              ? QStringLiteral("QFrame#tabaka { border-top-left-radius: %1px; border-top-right-radius: %1px; }").arg(r)
                              : QStringLiteral("QFrame#tabaka { border-radius: %1px; }").arg(r)));
    _icerik = new QVBoxLayout(_kart);
    _icerik->setContentsMargins(0, 0, 0, 0);
    _icerik->setSpacing(0);
    setLayoutDirection(Tema::yon());
    if (_pencere)
        _pencere->installEventFilter(this);
}

KatmanDialog::~KatmanDialog()
{
    g_acik.removeAll(this);
    if (_dongu)
        _dongu->quit();
}

QList<KatmanDialog*> KatmanDialog::acikDialoglar()
{
    QList<KatmanDialog*> liste;
    for (const auto& d : g_acik) {
        if (d)
            liste.append(d);
    }
    return liste;
}

KatmanDialog* KatmanDialog::ust()
{
    const auto liste = acikDialoglar();
    return liste.isEmpty() ? nullptr : liste.last();
}

// The dialog draws a dimmed picture of the window under it and is opaque
// itself: nothing below is drawn while it shows (everything below waits for
// the dialog anyway), and no part below can paint over the barrier.
void KatmanDialog::_arkaPlaniAl()
{
    if (!_pencere)
        return;
    const bool gorunur = isVisible();
    if (gorunur)
        hide();
    QList<Toast*> toastlar = Toast::acik(_pencere);
    for (Toast* t : toastlar)
        t->hide();
    _arka = _pencere->grab();
    for (Toast* t : toastlar)
        t->show();
    QPainter p(&_arka);
    p.fillRect(QRect(QPoint(0, 0), _arka.deviceIndependentSize().toSize()), QColor(0, 0, 0, 138));
    p.end();
    if (gorunur)
        show();
    raise();
    for (Toast* t : toastlar)
        t->raise();
}

void KatmanDialog::goster()
{
    odakKapaniKur();
    QWidget* acan = QApplication::focusWidget();
    // Right after another window (the file picker) closed, ours may not be
    // active again yet: the control it gives the focus back to is its own.
    if (_pencere && (!acan || acan->window() != _pencere))
        acan = _pencere->focusWidget();
    if (acan && acan != this && !isAncestorOf(acan))
        _acan = OdakDonusu::kontrole(acan);
    _klavyeIle = OdakCercevesi::tusIsleniyor();
    g_acik.append(this);
    // Buttons move the focus by the arrows: on a card with a long text the
    // scroll keys read the text instead.
    for (QPushButton* b : _kart->findChildren<QPushButton*>())
        b->installEventFilter(this);
    yerlestir();
    _arkaPlaniAl();
    show();
    raise();
    // The first input of the card takes the focus, else the default button,
    // else the dialog itself.
    QWidget* odak = _kart->nextInFocusChain();
    while (odak && _kart->isAncestorOf(odak) && !(odak->focusPolicy() & Qt::TabFocus))
        odak = odak->nextInFocusChain();
    const bool girisOnde = odak && _kart->isAncestorOf(odak) && !qobject_cast<QAbstractButton*>(odak);
    const Qt::FocusReason neden = odakNedeni();
    if (girisOnde)
        odak->setFocus(neden);
    else if (_varsayilan)
        _varsayilan->setFocus(neden);
    else if (odak && _kart->isAncestorOf(odak))
        odak->setFocus(neden);
    else
        setFocus(neden);
    emit acildi();
    emit KatmanBildirici::inst().acildi(this);
}

std::optional<QVariant> KatmanDialog::calistir()
{
    // Open from its showing to its answer: the window does not close
    // under it (a close then asks no second question on top).
    const Gezgin::SoruKapsami soru;
    goster();
    if (!_kapandi) {
        QEventLoop dongu;
        _dongu = &dongu;
        dongu.exec(QEventLoop::DialogExec);
        _dongu = nullptr;
    }
    return _sonuc;
}

void KatmanDialog::kapat(std::optional<QVariant> sonuc)
{
    if (_kapandi)
        return;
    _kapandi = true;
    _sonuc = std::move(sonuc);
    g_acik.removeAll(this);
    // Before hiding: a hidden dialog with the focus would pass it on to
    // the next control of the window.
    _odagiVer();
    hide();
    if (_dongu)
        _dongu->quit();
    emit kapandi(_sonuc);
}

void KatmanDialog::_odagiVer()
{
    // Not when the control went meanwhile (its screen closed, a dialog
    // above it is still open): the focus then stays where Qt put it.
    QWidget* acan = _acan.hedef();
    if (!_acan.isVerilebilir() || (_pencere && acan->window() != _pencere))
        return;
    if (KatmanDialog* ust = KatmanDialog::ust(); ust && ust->isVisible() && !ust->isAncestorOf(acan))
        return;
    _acan.ver();
}

Qt::FocusReason KatmanDialog::odakNedeni() const
{
    return isKlavyeIleAcildi() ? Qt::ShortcutFocusReason : Qt::OtherFocusReason;
}

bool KatmanDialog::focusNextPrevChild(bool ileri)
{
    QList<QWidget*> duraklar;
    for (QWidget* w = _kart->nextInFocusChain(); w && w != _kart; w = w->nextInFocusChain()) {
        if (_kart->isAncestorOf(w) && w->isVisibleTo(_kart) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            duraklar.append(w);
    }
    SatirGezintisi::sirayla(duraklar, ileri);
    return true;
}

void KatmanDialog::yerlestir()
{
    const QRect alan = _pencere ? _pencere->rect() : rect();
    if (_pencere)
        setGeometry(alan);
    const int en = std::min(_kartEn, std::max(200, alan.width() - 48));
    _kart->setFixedWidth(en);
    const int enFazlaBoy = static_cast<int>(alan.height() * (_tur == Tur::alt ? 0.85 : 0.9));
    _kart->setMaximumHeight(enFazlaBoy);
    _kart->adjustSize();
    // Wrapped texts need their height at the card's width, which the plain
    // size hint does not know.
    int gereken = _kart->sizeHint().height();
    if (_kart->hasHeightForWidth())
        gereken = std::max(gereken, _kart->heightForWidth(en));
    const int boy = std::min(gereken, enFazlaBoy);
    _kart->resize(en, boy);
    const int x = alan.x() + (alan.width() - en) / 2;
    const int y = _tur == Tur::alt ? alan.bottom() + 1 - boy : alan.y() + (alan.height() - boy) / 2;
    _kart->move(x, y);
}

void KatmanDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Until the new picture is taken, what the old one does not cover is dimmed.
    if (_arka.isNull() || !QRect(QPoint(0, 0), _arka.deviceIndependentSize().toSize()).contains(rect())) {
        p.fillRect(rect(), palette().window());
        p.fillRect(rect(), QColor(0, 0, 0, 138));
    }
    if (!_arka.isNull())
        p.drawPixmap(0, 0, _arka);
    const qreal r = _tur == Tur::alt ? 15 : (Tema::modern() ? 24 : 4);
    Tema::golgeCiz(p, _kart->geometry(), r, 10, QColor(0, 0, 0, 70), QPointF(0, 4));
}

void KatmanDialog::mousePressEvent(QMouseEvent* e)
{
    if (!_kart->geometry().contains(e->position().toPoint()) && _dismissible)
        kapat();
    e->accept();
}

void KatmanDialog::setVarsayilanButon(QAbstractButton* buton)
{
    _varsayilan = buton;
}

void KatmanDialog::setIptalButonu(QAbstractButton* buton)
{
    _iptal = buton;
}

namespace {
bool basilabilir(const QAbstractButton* b)
{
    return b && b->isVisibleTo(b->window()) && b->isEnabled();
}
} // namespace

void KatmanDialog::keyPressEvent(QKeyEvent* e)
{
    const auto kip = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_Escape && kip == Qt::NoModifier) {
        if (basilabilir(_iptal))
            _iptal->click();
        else if (_dismissible)
            kapat();
        e->accept();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && kip == Qt::NoModifier) {
        // A button the user moved the focus to answers for the default one.
        auto* odakta = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        QAbstractButton* buton = odakta && _kart->isAncestorOf(odakta) ? odakta : _varsayilan.data();
        if (basilabilir(buton)) {
            buton->click();
            e->accept();
            return;
        }
    }
    if (kip == Qt::NoModifier && _kaydir(e->key())) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool KatmanDialog::_kaydir(int tus)
{
    // Keys no part of the card took scroll a long text of the card, so it
    // can be read from the buttons without a Tab stop of its own.
    QScrollBar::SliderAction eylem;
    switch (tus) {
    case Qt::Key_Up: eylem = QScrollBar::SliderSingleStepSub; break;
    case Qt::Key_Down: eylem = QScrollBar::SliderSingleStepAdd; break;
    case Qt::Key_PageUp: eylem = QScrollBar::SliderPageStepSub; break;
    case Qt::Key_PageDown: eylem = QScrollBar::SliderPageStepAdd; break;
    case Qt::Key_Home: eylem = QScrollBar::SliderToMinimum; break;
    case Qt::Key_End: eylem = QScrollBar::SliderToMaximum; break;
    default: return false;
    }
    for (QScrollArea* alan : _kart->findChildren<QScrollArea*>()) {
        QScrollBar* cubuk = alan->verticalScrollBar();
        if (alan->isVisible() && cubuk->maximum() > 0) {
            cubuk->triggerAction(eylem);
            return true;
        }
    }
    return false;
}

bool KatmanDialog::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && o != _pencere) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && _kaydir(k->key()))
            return true;
    }
    if (o == _pencere && e->type() == QEvent::Resize && isVisible()) {
        yerlestir();
        // The filter sees the resize before the window's layout (or the
        // window itself) has placed the page at its new size: its picture
        // is taken once that is done, else it keeps the old width.
        if (!_arkaBekliyor) {
            _arkaBekliyor = true;
            QMetaObject::invokeMethod(this, [this] {
                _arkaBekliyor = false;
                if (!isVisible())
                    return;
                // Parts sized from the new width lay out through posted
                // requests, each of which may post the next level's.
                for (int i = 0; i < 8; ++i)
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                _arkaPlaniAl();
                update();
            }, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(o, e);
}

#include "moc_KatmanDialog.cpp"
