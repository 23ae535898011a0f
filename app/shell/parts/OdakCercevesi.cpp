#include "shell/parts/OdakCercevesi.h"

#include "engine/state/OdakDonusu.h"
#include "shell/parts/Tema.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace {

OdakCercevesi*& tekil()
{
    static OdakCercevesi* o = nullptr;
    return o;
}

// The ring: drawn over its control, never in the way of the mouse.
class Halka : public QWidget
{
public:
    explicit Halka(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("odakHalkasi"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QVariant renk = parentWidget() ? parentWidget()->property(OdakCercevesi::halkaRengiOzelligi) : QVariant();
        OdakCercevesi::halkaCiz(p, QRectF(rect()), renk.value<QColor>());
    }
};

bool klavyeden(Qt::FocusReason neden)
{
    return neden == Qt::TabFocusReason || neden == Qt::BacktabFocusReason || neden == Qt::ShortcutFocusReason;
}

bool yaziAlani(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w))
        return true;
    const auto* kutu = qobject_cast<const QComboBox*>(w);
    return kutu && kutu->isEditable();
}

// A control that shows a focus mark when the keyboard brought the focus.
bool isaretlenebilir(const QWidget* w)
{
    return w && !w->isWindow() && (w->focusPolicy() & Qt::TabFocus) && !yaziAlani(w);
}

// One that shows the ring (the others draw their own mark).
bool uygun(const QWidget* w)
{
    return isaretlenebilir(w) && !w->property(OdakCercevesi::kendiIsaretiOzelligi).toBool();
}

} // namespace

void OdakCercevesi::halkaCiz(QPainter& p, const QRectF& alan, const QColor& renk)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = alan.adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal k = std::min<qreal>(8, std::min(r.width(), r.height()) / 2);
    // An accent ring with a light line inside stays visible on light
    // cards and on the coloured title bars alike.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(renk.isValid() ? renk : (Tema::koyu() ? Tema::ikincil() : Tema::ana()), 2.5));
    p.drawRoundedRect(r, k, k);
    p.setPen(QPen(Tema::koyu() ? QColor(Qt::black) : QColor(Qt::white), 1));
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), std::max<qreal>(0, k - 2), std::max<qreal>(0, k - 2));
    p.restore();
}

OdakCercevesi::OdakCercevesi(QObject* parent) : QObject(parent) {}

void OdakCercevesi::kur()
{
    if (tekil() || !qApp)
        return;
    tekil() = new OdakCercevesi(qApp);
    qApp->installEventFilter(tekil());
}

QWidget* OdakCercevesi::hedef()
{
    OdakCercevesi* o = tekil();
    return o && o->_halka && o->_halka->isVisible() ? o->_hedef.data() : nullptr;
}

bool OdakCercevesi::tusIsleniyor()
{
    OdakCercevesi* o = tekil();
    return o && o->_tusIsleniyor;
}

bool OdakCercevesi::eventFilter(QObject* nesne, QEvent* olay)
{
    switch (olay->type()) {
    case QEvent::KeyPress:
        // Until the key is let go or the event loop turns, whichever comes
        // first: what the press opens meanwhile was opened by keys.
        if (!_tusIsleniyor) {
            _tusIsleniyor = true;
            QMetaObject::invokeMethod(this, [this] { _tusIsleniyor = false; }, Qt::QueuedConnection);
        }
        break;
    case QEvent::KeyRelease:
        _tusIsleniyor = false;
        break;
    case QEvent::FocusIn: {
        // Windows get focus events of their own; only widgets count.
        auto* w = qobject_cast<QWidget*>(nesne);
        if (!w || !nesne->isWidgetType())
            break;
        Qt::FocusReason neden = static_cast<QFocusEvent*>(olay)->reason();
        // The window back at the front: a control whose mark showed (or was
        // given the focus by keys while the window was behind) shows it again.
        if (neden == Qt::ActiveWindowFocusReason && w->property(OdakDonusu::isaretOzelligi).toBool())
            neden = Qt::ShortcutFocusReason;
        const bool gecici = neden == Qt::ActiveWindowFocusReason || neden == Qt::PopupFocusReason;
        // Back in its window (after a file picker) with its mark: the ring too.
        const bool isaretiyleDondu = gecici && isaretlenebilir(w) && w->property(OdakDonusu::isaretOzelligi).toBool();
        if ((klavyeden(neden) || isaretiyleDondu) && isaretlenebilir(w))
            _isaretle(w, w);
        else if (w != _isaretli && !gecici)
            _isaretle(nullptr, w);
        if ((klavyeden(neden) || isaretiyleDondu) && uygun(w))
            _goster(w);
        else if (w != _hedef && !gecici)
            _gizle();
        break;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason neden = static_cast<QFocusEvent*>(olay)->reason();
        const bool gecici = neden == Qt::ActiveWindowFocusReason || neden == Qt::PopupFocusReason;
        // A control that really loses the focus loses its mark, also one
        // that kept it while another window had the keyboard.
        if (!gecici && nesne->property(OdakDonusu::isaretOzelligi).toBool()) {
            nesne->setProperty(OdakDonusu::isaretOzelligi, false);
            if (nesne == _isaretli)
                _isaretli = nullptr;
        }
        if (nesne == _hedef && !gecici)
            _gizle();
        break;
    }
    case QEvent::Resize:
        if (nesne == _hedef && _halka)
            _halka->setGeometry(_hedef->rect());
        break;
    case QEvent::Hide:
        if (nesne == _isaretli)
            _isaretle(nullptr, nullptr);
        if (nesne == _hedef)
            _gizle();
        break;
    default:
        break;
    }
    return false;
}

// What gives the focus back to a control later gives its mark back too: it
// reads this property.
void OdakCercevesi::_isaretle(QWidget* w, const QWidget* odak)
{
    if (_isaretli == w)
        return;
    // A control of another window (the one under a file picker) keeps its
    // mark for when its window has the keyboard again.
    if (_isaretli && (!odak || _isaretli->window() == odak->window()))
        _isaretli->setProperty(OdakDonusu::isaretOzelligi, false);
    _isaretli = w;
    if (w)
        w->setProperty(OdakDonusu::isaretOzelligi, true);
}

void OdakCercevesi::_goster(QWidget* w)
{
    if (!_halka)
        _halka = new Halka(w);
    else if (_halka->parentWidget() != w)
        _halka->setParent(w);
    _hedef = w;
    _halka->setGeometry(w->rect());
    _halka->show();
    _halka->raise();
}

void OdakCercevesi::_gizle()
{
    _hedef = nullptr;
    if (_halka)
        _halka->hide();
}

#include "moc_OdakCercevesi.cpp"
