/*
 * Paints a fraction as a filled bar or ring. setYuzde clamps and stores the fraction, and the
 * repaint it requests turns that into a width or an arc span.
 */
#include "engine/parts/YuzdeGostergesi.h"

#include <QPainter>

YuzdeGostergesi::YuzdeGostergesi(Tur tur, QWidget* parent) : QWidget(parent), _tur(tur) {}

void YuzdeGostergesi::setYuzde(qreal oran)
{
    _oran = std::clamp(oran, 0.0, 1.0);
    update();
}

void YuzdeGostergesi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (_tur == Tur::cubuk) {
        const QRectF r = QRectF(rect()).adjusted(0, (height() - _kalinlik) / 2, 0, -(height() - _kalinlik) / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(_bos);
        p.drawRoundedRect(r, _kalinlik / 2, _kalinlik / 2);
        QRectF dolu = r;
        dolu.setWidth(r.width() * _oran);
        // In right-to-left layouts the filled part keeps its width but sits against the right
        // edge.
        if (layoutDirection() == Qt::RightToLeft)
            dolu.moveRight(r.right());
        p.setBrush(_dolu);
        p.drawRoundedRect(dolu, _kalinlik / 2, _kalinlik / 2);
        return;
    }
    const qreal k = _kalinlik;
    const int kenar = std::min(width(), height());
    // The ring fits the largest centred square, inset by half the stroke: 64 by 64 with stroke 6
    // gives 58, starting at 3.
    const QRectF r(QPointF((width() - kenar) / 2.0 + k / 2, (height() - kenar) / 2.0 + k / 2),
                   QSizeF(kenar - k, kenar - k));
    p.setPen(QPen(_bos, k));
    p.drawEllipse(r);
    p.setPen(QPen(_dolu, k, Qt::SolidLine, Qt::RoundCap));
    // Clockwise from the top.
    p.drawArc(r, 90 * 16, int(-_oran * 360 * 16));
    if (!_metin.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignCenter, _metin);
    }
}

#include "moc_YuzdeGostergesi.cpp"
