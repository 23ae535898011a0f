#include "shell/parts/VurguluYazi.h"

#include "shell/parts/Tema.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

VurguluYazi::VurguluYazi(const QString& metin, qreal punto, const QColor& kenar, QWidget* parent)
    : QWidget(parent), _metin(metin), _font(Tema::yazi(punto, QFont::Medium)), _kenar(kenar)
{
}

QSize VurguluYazi::sizeHint() const
{
    const QFontMetrics fm(_font);
    return {fm.horizontalAdvance(_metin) + 8, fm.height() + 6};
}

void VurguluYazi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(_font);
    const int en = fm.horizontalAdvance(_metin);
    const qreal x = layoutDirection() == Qt::RightToLeft ? width() - en - 4 : 4;
    const qreal y = (height() + fm.ascent() - fm.descent()) / 2.0;
    QPainterPath yol;
    yol.addText(QPointF(x, y), _font, _metin);
    p.setPen(QPen(_kenar, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(yol);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(yol);
}
