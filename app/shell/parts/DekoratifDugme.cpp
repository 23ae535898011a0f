/*
 * Paints a coloured box with selectively rounded corners around a content widget and runs an
 * action on release. Corners are given by reading direction and turned into screen corners at each
 * paint, so a change of layout direction needs no other bookkeeping. Press and release share
 * _basili, which darkens the box while it is held.
 */
#include "shell/parts/DekoratifDugme.h"

#include "shell/parts/Tema.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

// Left and right swap when reading runs right to left: solUst sets ustSol normally, but ustSag
// when sagdanSola is true. Unlisted corners stay false, and a repeated one changes nothing.
DekoratifDugme::EkranKoseleri DekoratifDugme::ekranKoseleri(const QList<KoseBorder>& koseler, bool sagdanSola)
{
    EkranKoseleri e;
    for (KoseBorder k : koseler) {
        switch (k) {
        case KoseBorder::solUst: (sagdanSola ? e.ustSag : e.ustSol) = true; break;
        case KoseBorder::sagUst: (sagdanSola ? e.ustSol : e.ustSag) = true; break;
        case KoseBorder::solAlt: (sagdanSola ? e.altSag : e.altSol) = true; break;
        case KoseBorder::sagAlt: (sagdanSola ? e.altSol : e.altSag) = true; break;
        }
    }
    return e;
}

DekoratifDugme::DekoratifDugme(QWidget* icerik, const Secenekler& s, QWidget* parent) : QWidget(parent), _s(s)
{
    setCursor(Qt::PointingHandCursor);
    auto* l = new QVBoxLayout(this);
    // The outer gap holds the shadow and the inner one is padding: the defaults 4 and 8 keep the
    // content 12 from the edge.
    const int m = s.disBosluk + s.icBosluk;
    l->setContentsMargins(m, m, m, m);
    l->addWidget(icerik);
}

void DekoratifDugme::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(_s.disBosluk, _s.disBosluk, -_s.disBosluk, -_s.disBosluk);
    const auto k = ekranKoseleri(_s.koseler, layoutDirection() == Qt::RightToLeft);
    const qreal y = _s.yaricap;
    QPainterPath yol;
    // The outline runs clockwise from the top left. A rounded corner stops its side y early and
    // curves with the corner point as control; a square one uses 0 and runs right up to it.
    yol.moveTo(r.left() + (k.ustSol ? y : 0), r.top());
    yol.lineTo(r.right() - (k.ustSag ? y : 0), r.top());
    if (k.ustSag)
        yol.quadTo(r.topRight(), QPointF(r.right(), r.top() + y));
    yol.lineTo(r.right(), r.bottom() - (k.altSag ? y : 0));
    if (k.altSag)
        yol.quadTo(r.bottomRight(), QPointF(r.right() - y, r.bottom()));
    yol.lineTo(r.left() + (k.altSol ? y : 0), r.bottom());
    if (k.altSol)
        yol.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - y));
    yol.lineTo(r.left(), r.top() + (k.ustSol ? y : 0));
    if (k.ustSol)
        yol.quadTo(r.topLeft(), QPointF(r.left() + y, r.top()));
    yol.closeSubpath();
    Tema::golgeCiz(p, r, std::min<qreal>(y, 6), 4, QColor(0, 0, 0, 60), QPointF(0, 1));
    p.fillPath(yol, _s.arkaPlan);
    // Pressed wins over hover, with alpha 30 instead of 12.
    if (_basili || underMouse())
        p.fillPath(yol, QColor(0, 0, 0, _basili ? 30 : 12)); // the ink stays inside the corners
}

void DekoratifDugme::mousePressEvent(QMouseEvent* e)
{
    _basili = true;
    update();
    e->accept();
}

void DekoratifDugme::mouseReleaseEvent(QMouseEvent* e)
{
    _basili = false;
    update();
    // Letting go outside the widget only clears the pressed look.
    if (rect().contains(e->position().toPoint()) && _s.eylem)
        _s.eylem();
}

#include "moc_DekoratifDugme.cpp"
