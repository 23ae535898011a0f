/*
 * Draws a 270 degree arc and turns it with a 30 ms timer that runs only between the show and hide
 * events.
 */
#include "shell/root/YuklemeCarki.h"

#include <QPainter>
#include <QTimer>

YuklemeCarki::YuklemeCarki(QColor renk, QWidget* parent)
    : QWidget(parent), _renk(renk), _zamanlayici(new QTimer(this))
{
    setFixedSize(sizeHint());
    _zamanlayici->setInterval(30);
    connect(_zamanlayici, &QTimer::timeout, this, [this] {
        _aci = (_aci + 12) % 360;
        update();
    });
}

void YuklemeCarki::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen kalem(_renk, 4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(kalem);
    const QRectF alan = QRectF(rect()).adjusted(4, 4, -4, -4);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise; the minus makes it turn
    // clockwise, 30 ticks or about 0.9 s a round.
    p.drawArc(alan, -_aci * 16, 270 * 16);
}

void YuklemeCarki::showEvent(QShowEvent*)
{
    _zamanlayici->start();
}

void YuklemeCarki::hideEvent(QHideEvent*)
{
    _zamanlayici->stop();
}
