#include "shell/parts/DaireselResim.h"

#include "foundation/config/Yapilandirma.h"
#include "shell/parts/Tema.h"

#include <QPainter>
#include <QPainterPath>

DaireselResim::DaireselResim(const QByteArray& resim, int boyut, int yaricap, QWidget* parent)
    : QWidget(parent), _boyut(boyut), _yaricap(yaricap)
{
    setResim(resim);
    setFixedSize(sizeHint());
}

void DaireselResim::setResim(const QByteArray& resim)
{
    if (resim.isEmpty() || !_resim.loadFromData(resim)) {
        // Long lists show the placeholder on most rows: read it once.
        static const QPixmap bos(Yapilandirma::varlik(QStringLiteral("assets/_standart/images/profil_bos.png")));
        _resim = bos;
    }
    update();
}

void DaireselResim::paintEvent(QPaintEvent*)
{
    // Drawn once per picture and size, then copied: a long list shows the
    // same placeholder on most rows, and a clipped, smoothed picture is
    // costly to draw again at every paint.
    Tema::onbellektenCiz(this, QStringLiteral("daire"), {_resim.cacheKey(), _boyut, _yaricap}, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPointF m = QRectF(rect()).center();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x60, 0x7d, 0x8b)); // blue-grey
        p.drawEllipse(m, _yaricap, _yaricap);
        p.setBrush(QColor(0x9e, 0x9e, 0x9e));
        p.drawEllipse(m, _yaricap - 1, _yaricap - 1);
        const qreal b = std::min<qreal>(_boyut, 2 * (_yaricap - 1));
        const QRectF kare(m.x() - b / 2, m.y() - b / 2, b, b);
        QPainterPath oval;
        oval.addEllipse(kare);
        p.setClipPath(oval);
        if (!_resim.isNull())
            p.drawPixmap(kare, _resim, QRectF(_resim.rect()));
        else
            p.fillRect(kare, QColor(0xe0, 0xe0, 0xe0));
    });
}

#include "moc_DaireselResim.cpp"
