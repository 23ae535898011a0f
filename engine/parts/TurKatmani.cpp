/*
 * Runs a step-by-step tour as an overlay that covers its parent window. baslat, ileri and geri set
 * the step index and _goster settles on a step whose target is visible, or ends the tour through
 * _bitir. Painting and mouse hits both take their places from delik and _balon, computed afresh
 * from the target's current position. Keys are caught by an application-wide filter that hands
 * them to the same ileri, geri and atla as the mouse. An overlay serves one tour: it deletes
 * itself at the end.
 */
#include "engine/parts/TurKatmani.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Keeps a tour's keys: see TurKatmani::tuslariTut.
class TurTusKapani : public QObject
{
public:
    // Child of the overlay, so the filter goes away together with it.
    TurTusKapani(QWidget* katman, std::function<void(QKeyEvent*)> isleyici)
        : QObject(katman), _katman(katman), _isleyici(std::move(isleyici))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        const QEvent::Type tur = olay->type();
        // The filter sees the events of the whole application, so unrelated types leave first.
        if (tur != QEvent::KeyPress && tur != QEvent::KeyRelease && tur != QEvent::ShortcutOverride
            && tur != QEvent::FocusIn)
            return false;
        if (!nesne->isWidgetType() || !_katman->isVisible())
            return false;
        auto* w = static_cast<QWidget*>(nesne);
        // Another window, such as a separate dialog, keeps its keys.
        if (w->window() != _katman->window() || _ustte(w))
            return false;
        if (tur == QEvent::FocusIn) {
            // A control under the tour that takes the focus (a screen that
            // focuses its field once loaded) hands it back.
            if (w != _katman && !_katman->isAncestorOf(w) && w != _katman->window())
                QMetaObject::invokeMethod(
                    _katman,
                    [k = _katman] {
                        if (k && k->isVisible())
                            k->setFocus(Qt::OtherFocusReason);
                    },
                    Qt::QueuedConnection);
            return false;
        }
        // No shortcut of the window fires, and Tab moves no focus.
        olay->accept();
        // Press, release and override are all swallowed, but the handler runs on the press alone,
        // so one keystroke moves one step.
        if (tur == QEvent::KeyPress && _isleyici)
            _isleyici(static_cast<QKeyEvent*>(olay));
        return true;
    }

private:
    // Whether `w` lies in a part raised above the tour (a dialog opened over it).
    bool _ustte(QWidget* w) const
    {
        QWidget* ust = _katman->parentWidget();
        if (!ust || w == _katman || _katman->isAncestorOf(w))
            return false;
        // Climbs from the widget to the ancestor that is a direct sibling of the overlay.
        QWidget* dal = w;
        while (dal && dal->parentWidget() != ust)
            dal = dal->parentWidget();
        if (!dal)
            return false;
        const QObjectList& kardesler = ust->children();
        // Qt keeps sibling widgets in stacking order and raise() moves one to the end, so a later
        // index means above the overlay.
        return kardesler.indexOf(dal) > kardesler.indexOf(_katman);
    }

    QPointer<QWidget> _katman;
    std::function<void(QKeyEvent*)> _isleyici;
};

} // namespace

TurKatmani::TusEtkisi TurKatmani::tusEtkisi(const QKeyEvent* e, Qt::LayoutDirection yon)
{
    // Keypad keys carry a modifier of their own, which is ignored here; with Ctrl, Shift or Alt
    // held the key does nothing.
    if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return TusEtkisi::yok;
    const bool rtl = yon == Qt::RightToLeft;
    switch (e->key()) {
    case Qt::Key_Escape:
        return TusEtkisi::atla;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return TusEtkisi::ileri;
    case Qt::Key_Right:
        return rtl ? TusEtkisi::geri : TusEtkisi::ileri;
    case Qt::Key_Left:
        return rtl ? TusEtkisi::ileri : TusEtkisi::geri;
    default:
        return TusEtkisi::yok;
    }
}

void TurKatmani::tusaUy(QKeyEvent* e, Qt::LayoutDirection yon, const std::function<void()>& ileri,
                        const std::function<void()>& geri, const std::function<void()>& atla)
{
    // Accepted even when the key has no effect, so it does not travel on to the parent widget. The
    // callbacks are called unchecked and must all be set.
    e->accept();
    switch (tusEtkisi(e, yon)) {
    case TusEtkisi::atla:
        atla();
        break;
    case TusEtkisi::ileri:
        ileri();
        break;
    case TusEtkisi::geri:
        geri();
        break;
    case TusEtkisi::yok:
        break;
    }
}

void TurKatmani::tuslariTut(QWidget* katman, std::function<void(QKeyEvent*)> isleyici)
{
    // Owned by the overlay as its child; there is nothing for the caller to keep or delete.
    new TurTusKapani(katman, std::move(isleyici));
}

// The window must not be null and must contain the targets, since delik maps their positions to
// it. The overlay stays hidden until baslat.
TurKatmani::TurKatmani(QWidget* pencere, QList<Adim> adimlar, QString ileriYazi, QString atlaYazi, QString bitirYazi)
    : QWidget(pencere), _adimlar(std::move(adimlar)), _ileri(std::move(ileriYazi)), _atla(std::move(atlaYazi)),
      _bitirYazi(std::move(bitirYazi))
{
    setFocusPolicy(Qt::StrongFocus);
    hide();
    pencere->installEventFilter(this);
    tuslariTut(this, [this](QKeyEvent* e) { _tus(e); });
}

void TurKatmani::baslat()
{
    _adim = 0;
    _goster();
}

// Moves on in the given direction until a step can be shown. With step 2 of 0 to 3 hidden, going
// on from 1 lands on 3.
void TurKatmani::_goster(int yon)
{
    // Steps whose target is gone or hidden are passed over.
    while (_adim >= 0 && _adim < _adimlar.size() && (!_adimlar[_adim].hedef || !_adimlar[_adim].hedef->isVisible()))
        _adim += yon;
    // Walking back found nothing, so the search turns forward from 0. With step 0 hidden, going
    // back from 1 reaches -1 and comes to rest on 1 again.
    if (_adim < 0) {
        _adim = 0;
        _goster();
        return;
    }
    // Also reached at the start when the list is empty or no target is visible; the tour then ends
    // as completed.
    if (_adim >= _adimlar.size()) {
        _bitir(true);
        return;
    }
    setGeometry(parentWidget()->rect());
    show();
    raise();
    setFocus();
    update();
}

void TurKatmani::ileri()
{
    ++_adim;
    _goster();
}

void TurKatmani::geri()
{
    if (_adim <= 0)
        return;
    // With no earlier step to show, the first one shown stays.
    --_adim;
    _goster(-1);
}

void TurKatmani::atla()
{
    _bitir(false);
}

void TurKatmani::_bitir(bool tamam)
{
    // Keeps the signal to a single emission when the end is asked for again before the deletion
    // happens.
    if (_bitti)
        return;
    _bitti = true;
    hide();
    emit bitti(tamam);
    // Deferred, because the call usually comes from one of the overlay's own mouse or key
    // handlers.
    deleteLater();
}

QRect TurKatmani::delik() const
{
    // Gives an empty rectangle when no step is current or its target has been destroyed.
    if (_adim < 0 || _adim >= _adimlar.size() || !_adimlar[_adim].hedef)
        return {};
    QWidget* h = _adimlar[_adim].hedef;
    return QRect(h->mapTo(parentWidget(), QPoint(0, 0)), h->size()).adjusted(-6, -6, 6, 6);
}

// Places the text box under the hole, or above it if the window has no room below. The step index
// must be valid. In a window 600 high, a hole from 440 to 500 and a box of 150 would end at 664,
// so the box goes to 440 - 14 - 150 = 276.
QRect TurKatmani::_balon() const
{
    const QRect d = delik();
    const int en = std::min(360, width() - 32);
    const Adim& a = _adimlar[_adim];
    QFont f = font();
    const QFontMetrics fm(f);
    const int metinBoy = fm.boundingRect(QRect(0, 0, en - 32, 1000), Qt::TextWordWrap, a.metin).height();
    // Top margin, title, gap, wrapped text, gap, button row and bottom margin; the offsets in
    // paintEvent and the button rectangles must match this sum.
    const int boy = 16 + fm.height() + 8 + metinBoy + 16 + 36 + 12;
    // The width leaves 32 pixels free, so the upper limit never falls below 16, which std::clamp
    // requires.
    int x = std::clamp(d.center().x() - en / 2, 16, width() - en - 16);
    int y = d.bottom() + 14;
    if (y + boy > height() - 8)
        y = std::max(8, d.top() - 14 - boy);
    return {x, y, en, boy};
}

// Sits at the reading end of the box, with the skip button at the opposite side.
QRect TurKatmani::_ileriDugmesi() const
{
    const QRect b = _balon();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    return rtl ? QRect(b.left() + 12, b.bottom() - 44, 110, 34) : QRect(b.right() - 122, b.bottom() - 44, 110, 34);
}

QRect TurKatmani::_atlaDugmesi() const
{
    const QRect b = _balon();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    return rtl ? QRect(b.right() - 122, b.bottom() - 44, 110, 34) : QRect(b.left() + 12, b.bottom() - 44, 110, 34);
}

void TurKatmani::paintEvent(QPaintEvent*)
{
    if (_adim < 0 || _adim >= _adimlar.size())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath karanlik;
    karanlik.addRect(rect());
    QPainterPath d;
    d.addRoundedRect(delik(), 10, 10);
    // Cutting the hole out of the dark area leaves the target at its normal brightness.
    p.fillPath(karanlik.subtracted(d), QColor(0, 0, 0, 170));
    p.setPen(QPen(Qt::white, 2));
    p.drawPath(d);

    const QRect b = _balon();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(b, 14, 14);
    const Adim& a = _adimlar[_adim];
    // The side is already chosen by direction; without AlignAbsolute Qt would mirror it a second
    // time.
    const Qt::Alignment bas = (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x1c, 0x1b, 0x22));
    const QFontMetrics fm(f);
    p.drawText(QRect(b.left() + 16, b.top() + 16, b.width() - 32, fm.height()), bas | Qt::AlignVCenter, a.baslik);
    p.setFont(font());
    // Starts below the title and its gap of 8, and stops above the button row.
    p.drawText(QRect(b.left() + 16, b.top() + 24 + fm.height(), b.width() - 32, b.height() - 80 - fm.height()),
               bas | Qt::AlignTop | Qt::TextWordWrap, a.metin);
    // Goes by the place in the list, whether or not later targets are visible.
    const bool son = _adim == _adimlar.size() - 1;
    p.setBrush(QColor(0x43, 0x43, 0x97));
    p.drawRoundedRect(_ileriDugmesi(), 17, 17);
    p.setPen(Qt::white);
    p.setFont(f);
    p.drawText(_ileriDugmesi(), Qt::AlignCenter, son ? _bitirYazi : _ileri);
    if (!son) {
        p.setPen(QColor(0x43, 0x43, 0x97));
        p.drawText(_atlaDugmesi(), Qt::AlignCenter, _atla);
    }
}

void TurKatmani::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint n = e->position().toPoint();
    if (_ileriDugmesi().contains(n))
        ileri();
    else if (_atlaDugmesi().contains(n) && _adim < _adimlar.size() - 1)
        atla();
}

void TurKatmani::keyPressEvent(QKeyEvent* e)
{
    _tus(e);
}

void TurKatmani::_tus(QKeyEvent* e)
{
    tusaUy(e, layoutDirection(), [this] { ileri(); }, [this] { geri(); }, [this] { atla(); });
}

bool TurKatmani::eventFilter(QObject* o, QEvent* e)
{
    // Keeps the whole window covered when it changes size during the tour.
    if (o == parentWidget() && e->type() == QEvent::Resize && isVisible())
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(o, e);
}

#include "moc_TurKatmani.cpp"
