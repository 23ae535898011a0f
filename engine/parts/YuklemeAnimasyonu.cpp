/*
 * Draws an endlessly turning spinner, with a looping animation as its clock. Each tick stores the
 * angle in _aci and schedules a repaint, and paintEvent places the arcs from that angle. The
 * animation starts on show and stops on hide, so a hidden spinner causes no ticks.
 */
#include "engine/parts/YuklemeAnimasyonu.h"

#include <QPainter>
#include <QVariantAnimation>

YuklemeAnimasyonu::YuklemeAnimasyonu(Tur tur, QWidget* parent) : QWidget(parent), _tur(tur)
{
    _animasyon = new QVariantAnimation(this);
    _animasyon->setStartValue(0.0);
    _animasyon->setEndValue(360.0);
    _animasyon->setDuration(tur == Tur::ikiHalka ? 1200 : 1000);
    _animasyon->setLoopCount(-1);
    connect(_animasyon, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        _aci = v.toReal();
        update();
    });
    setFixedSize(_boyut, _boyut);
}

void YuklemeAnimasyonu::setBoyut(int boyut)
{
    _boyut = boyut;
    setFixedSize(boyut, boyut);
}

void YuklemeAnimasyonu::setTurSuresi(int ms)
{
    _animasyon->setDuration(ms);
}

void YuklemeAnimasyonu::showEvent(QShowEvent*)
{
    _animasyon->start();
}

void YuklemeAnimasyonu::hideEvent(QHideEvent*)
{
    _animasyon->stop();
}

void YuklemeAnimasyonu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal k = _kalinlik;
    // The pen is centred on its path, so the rectangle shrinks by half the stroke plus one pixel
    // per side: size 40 with stroke 4 leaves 34.
    const QRectF dis = QRectF(rect()).adjusted(k / 2 + 1, k / 2 + 1, -k / 2 - 1, -k / 2 - 1);
    if (_tur == Tur::daire) {
        QColor iz = _renk;
        iz.setAlpha(50);
        p.setPen(QPen(iz, k));
        p.drawEllipse(dis);
        p.setPen(QPen(_renk, k, Qt::SolidLine, Qt::RoundCap));
        // Qt takes sixteenths of a degree, counter-clockwise from three o'clock, so the negated
        // angle turns clockwise: 90 degrees starts at -1440.
        p.drawArc(dis, int(-_aci * 16), 100 * 16);
        return;
    }
    // Two rings: the outer turns forward, the inner backwards.
    p.setPen(QPen(_renk, k, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(dis, int(-_aci * 16), 120 * 16);
    p.drawArc(dis, int((-_aci + 180) * 16), 120 * 16);
    const QRectF ic = dis.adjusted(k * 1.8, k * 1.8, -k * 1.8, -k * 1.8);
    QColor soluk = _renk;
    soluk.setAlpha(170);
    p.setPen(QPen(soluk, k * 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(ic, int(_aci * 16), 90 * 16);
    p.drawArc(ic, int((_aci + 180) * 16), 90 * 16);
}

#include "moc_YuklemeAnimasyonu.cpp"
