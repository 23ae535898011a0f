#include "shell/parts/VurguluYazi.h"

#include "shell/parts/Tema.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>

#include <future>
#include <memory>

namespace {

// The outline, then the white text over it, with the pen at `nokta`.
void yaziCiz(QPainter& p, const QFont& font, const QString& metin, const QColor& kenar, const QPointF& nokta)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath yol;
    yol.addText(nokta, font, metin);
    p.setPen(QPen(kenar, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(yol);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(yol);
}

// Where the pen starts in a widget of the given size.
QPointF kalemNoktasi(const QFontMetrics& fm, const QString& metin, const QSize& boyut, bool sagdanSola)
{
    const int en = fm.horizontalAdvance(metin);
    const qreal x = sagdanSola ? boyut.width() - en - 4 : 4;
    const qreal y = (boyut.height() + fm.ascent() - fm.descent()) / 2.0;
    return {x, y};
}

} // namespace

VurguluYazi::VurguluYazi(const QString& metin, qreal punto, const QColor& kenar, QWidget* parent)
    : QWidget(parent), _metin(metin), _font(Tema::yazi(punto, QFont::Medium)), _kenar(kenar)
{
    // The stroked outline is slow to draw: it is drawn at once on a worker
    // thread for the size the layouts give (the size hint), so the first
    // frame only copies it.
    const QSize boyut = sizeHint();
    const qreal oran = devicePixelRatioF();
    const bool sagdanSola = layoutDirection() == Qt::RightToLeft;
    _onceden = {boyut, oran, sagdanSola, {}};
    auto sonuc = std::make_shared<std::promise<QImage>>();
    _onceden.resim = sonuc->get_future().share();
    QThreadPool::globalInstance()->start([sonuc, boyut, oran, sagdanSola, font = _font, metin = _metin, kenar = _kenar] {
        QImage resim(boyut * oran, QImage::Format_ARGB32_Premultiplied);
        resim.setDevicePixelRatio(oran);
        resim.fill(Qt::transparent);
        {
            QPainter p(&resim);
            yaziCiz(p, font, metin, kenar, kalemNoktasi(QFontMetrics(font), metin, boyut, sagdanSola));
        }
        sonuc->set_value(resim);
    });
}

QSize VurguluYazi::sizeHint() const
{
    const QFontMetrics fm(_font);
    return {fm.horizontalAdvance(_metin) + 8, fm.height() + 6};
}

void VurguluYazi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (_onceden.resim.valid() && _onceden.boyut == size() && qFuzzyCompare(_onceden.oran, devicePixelRatioF())
        && _onceden.sagdanSola == (layoutDirection() == Qt::RightToLeft)) {
        p.drawImage(0, 0, _onceden.resim.get());
        return;
    }
    yaziCiz(p, _font, _metin, _kenar, kalemNoktasi(QFontMetrics(_font), _metin, size(), layoutDirection() == Qt::RightToLeft));
}

#include "moc_VurguluYazi.cpp"
