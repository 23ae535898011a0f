/*
 * Dims the parent widget and draws a please-wait box in its middle. It starts hidden, and its size
 * follows the parent through an event filter.
 */
#include "shell/settings/MesgulKatmani.h"

#include "languages/DilGenel.h"

#include <QEvent>
#include <QPainter>

MesgulKatmani::MesgulKatmani(QWidget* ust)
    : QWidget(ust)
{
    setObjectName(QStringLiteral("mesgulKatmani"));
    hide();
    // No layout manages the overlay, so it has to watch the parent's resizes itself.
    ust->installEventFilter(this);
    setGeometry(ust->rect());
}

bool MesgulKatmani::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == parentWidget() && olay->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // Never consumes the event, so the parent still handles its own resize.
    return false;
}

void MesgulKatmani::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 90));
    QRect kutu(0, 0, 220, 80);
    kutu.moveCenter(rect().center());
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(palette().color(QPalette::Base));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(kutu, 12, 12);
    p.setPen(palette().color(QPalette::Text));
    p.drawText(kutu, Qt::AlignCenter, DilGenel::inst().lutfenBekleyiniz());
}
