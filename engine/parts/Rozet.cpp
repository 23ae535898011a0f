/*
 * Paints a small badge that floats over a target widget. The badge is a sibling of the target, so
 * it can reach past the target's edges, and it shares the target's coordinate system. An event
 * filter on the target makes it follow moves and resizes, and _yerlestir works out size and place
 * anew each time.
 */
#include "engine/parts/Rozet.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

// The target must not be null and should already sit in its parent, since the badge takes that
// parent as its own.
Rozet::Rozet(QWidget* hedef) : QWidget(hedef->parentWidget())
{
    // Clicks on the badge go through to what lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hedef->installEventFilter(this);
    setProperty("hedef", QVariant::fromValue(static_cast<QObject*>(hedef)));
    _yerlestir();
    show();
}

void Rozet::setMetin(const QString& metin)
{
    _metin = metin;
    _yerlestir();
    update();
}

void Rozet::setGorunur(bool gorunur)
{
    setVisible(gorunur);
    if (gorunur)
        raise();
}

void Rozet::_yerlestir()
{
    auto* hedef = qobject_cast<QWidget*>(property("hedef").value<QObject*>());
    if (!hedef)
        return;
    QFont f = font();
    f.setPixelSize(11);
    f.setBold(true);
    const int boy = _metin.isEmpty() ? 10 : 18;
    // A text 14 pixels wide gives a 24x18 badge; a single narrow digit stays an 18x18 circle.
    const int en = _metin.isEmpty() ? 10 : std::max(boy, QFontMetrics(f).horizontalAdvance(_metin) + 10);
    resize(en, boy);
    const QRect h = hedef->geometry();
    const bool rtl = hedef->layoutDirection() == Qt::RightToLeft;
    // Two thirds of the width lie over the target: a 24x18 badge starts 16 pixels before the right
    // edge and 6 above the top.
    move(rtl ? h.left() - en / 3 : h.right() - en * 2 / 3, h.top() - boy / 3);
    raise();
}

bool Rozet::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Move || e->type() == QEvent::Resize)
        _yerlestir();
    if (e->type() == QEvent::Hide)
        hide();
    return QWidget::eventFilter(o, e);
}

void Rozet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(_renk);
    // A radius of half the height makes a circle of a square badge and a pill of a wider one.
    p.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
    if (_metin.isEmpty())
        return;
    QFont f = font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, _metin);
}

#include "moc_Rozet.cpp"
