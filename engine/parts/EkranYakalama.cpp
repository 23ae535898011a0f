/*
 * Renders a widget with its children into a transparent image and, on request, encodes that as PNG
 * in memory. A null or zero-sized widget gives an empty result in both forms.
 */
#include "engine/parts/EkranYakalama.h"

#include <QBuffer>
#include <QPainter>
#include <QWidget>

namespace EkranYakalama {

QImage yakala(QWidget* parca, qreal pikselOrani)
{
    if (!parca || parca->size().isEmpty())
        return {};
    QImage resim(parca->size() * pikselOrani, QImage::Format_ARGB32_Premultiplied);
    // Set before painting so the painter works in logical units: a 100x50 part at ratio 2 fills a
    // 200x100 image.
    resim.setDevicePixelRatio(pikselOrani);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    parca->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return resim;
}

QByteArray pngYakala(QWidget* parca, qreal pikselOrani)
{
    const QImage resim = yakala(parca, pikselOrani);
    if (resim.isNull())
        return {};
    QByteArray bytes;
    QBuffer tampon(&bytes);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return bytes;
}

} // namespace EkranYakalama
