/*
 * Wraps a child widget and paints a round count badge in its upper corner, repainting when the
 * count changes.
 */
#include "help/ekran/YeniBildirimAdedWidget.h"

#include <QGridLayout>
#include <QPainter>

YeniBildirimAdedWidget::YeniBildirimAdedWidget(QWidget* cocuk, QWidget* parent)
    : QWidget(parent), _cocuk(cocuk)
{
    auto* y = new QGridLayout(this);
    // The border holds the child 6 pixels off the edge; the 16 pixel badge still reaches 10 pixels
    // into its area.
    y->setContentsMargins(6, 6, 6, 6);
    y->addWidget(cocuk, 0, 0);
}

void YeniBildirimAdedWidget::setAdet(int adet)
{
    if (adet == _adet)
        return;
    _adet = adet;
    update();
}

void YeniBildirimAdedWidget::paintEvent(QPaintEvent*)
{
    if (_adet < 1)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int cap = 16;
    const bool sag = layoutDirection() == Qt::LeftToRight;
    // The badge follows the reading direction: in a widget 40 wide it starts at x 24, or at 0 for
    // right-to-left.
    const QRect daire(sag ? width() - cap : 0, 0, cap, cap);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE5, 0x39, 0x35));
    p.drawEllipse(daire);
    QFont f = font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(daire, Qt::AlignCenter, _adet > 99 ? QStringLiteral("99+") : QString::number(_adet));
}

#include "moc_YeniBildirimAdedWidget.cpp"
