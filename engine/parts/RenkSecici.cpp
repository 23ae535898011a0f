/*
 * Draws colours as round swatches in a grid and reports the one tapped. _sutun derives the columns
 * from the current width and _kutu gives the cell of an index; painting and hit testing both use
 * _kutu, so they agree after a resize or in a right-to-left layout. The choice is kept as a
 * colour, not as an index.
 */
#include "engine/parts/RenkSecici.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int boyut = 36;
constexpr int bosluk = 10;
}

RenkSecici::RenkSecici(const QList<QColor>& renkler, QWidget* parent) : QWidget(parent), _renkler(renkler)
{
    setCursor(Qt::PointingHandCursor);
    if (!_renkler.isEmpty())
        _secili = _renkler.first();
}

QList<QColor> RenkSecici::varsayilanRenkler()
{
    QList<QColor> l;
    for (const char* r : {"#f44336", "#e91e63", "#9c27b0", "#673ab7", "#3f51b5", "#2196f3", "#03a9f4", "#00bcd4",
                          "#009688", "#4caf50", "#8bc34a", "#cddc39", "#ffeb3b", "#ffc107", "#ff9800", "#ff5722",
                          "#795548", "#9e9e9e", "#607d8b", "#000000", "#ffffff"})
        l.append(QColor(QString::fromLatin1(r)));
    return l;
}

// Emits no signal. A colour outside the list is kept but no swatch is ringed.
void RenkSecici::setSecili(const QColor& renk)
{
    _secili = renk;
    update();
}

int RenkSecici::_sutun() const
{
    // The last column needs no gap after it, so one gap is added to the width: 312 gives 322 / 46
    // = 7 columns. A very narrow widget still gets one, which keeps _kutu from dividing by zero.
    return std::max(1, (width() + bosluk) / (boyut + bosluk));
}

QRect RenkSecici::_kutu(int i) const
{
    const int s = _sutun();
    int x = (i % s) * (boyut + bosluk);
    if (layoutDirection() == Qt::RightToLeft)
        x = width() - x - boyut;
    return {x, (i / s) * (boyut + bosluk), boyut, boyut};
}

QSize RenkSecici::sizeHint() const
{
    const int s = 7;
    // Rounds up: 21 colours in rows of 7 give 3 rows and a hint of 312x128.
    const int satir = (int(_renkler.size()) + s - 1) / s;
    return {s * (boyut + bosluk) - bosluk, satir * (boyut + bosluk) - bosluk};
}

void RenkSecici::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < _renkler.size(); ++i) {
        const QRectF r = _kutu(i);
        p.setPen(QPen(QColor(0, 0, 0, 40), 1));
        p.setBrush(_renkler[i]);
        // The inset leaves room for the ring around the swatch.
        p.drawEllipse(r.adjusted(3, 3, -3, -3));
        if (_renkler[i] == _secili) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(palette().color(QPalette::Highlight), 2.5));
            p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
}

void RenkSecici::mouseReleaseEvent(QMouseEvent* e)
{
    for (int i = 0; i < _renkler.size(); ++i) {
        // A release in the gap between cells matches nothing and changes nothing.
        if (_kutu(i).contains(e->position().toPoint())) {
            _secili = _renkler[i];
            update();
            emit secildi(_secili);
            return;
        }
    }
}

#include "moc_RenkSecici.cpp"
