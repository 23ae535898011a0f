#include "shell/tours/OgreticiKatmani.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

OgreticiKatmani::OgreticiKatmani(QWidget* pencere, QList<OgreticiHedef> hedefler, QColor renk, const QString& atlaYazi)
    : QWidget(pencere), _hedefler(std::move(hedefler)), _renk(renk)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(pencere->rect());
    pencere->installEventFilter(this);
    _atla = new QPushButton(atlaYazi, this);
    _atla->setCursor(Qt::PointingHandCursor);
    _atla->setStyleSheet(QStringLiteral("QPushButton{color:white;background:transparent;border:1px solid white;border-radius:14px;padding:4px 14px;font-weight:600;}"));
    _atla->adjustSize();
    connect(_atla, &QPushButton::clicked, this, &OgreticiKatmani::atla);
    raise();
}

bool OgreticiKatmani::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == parentWidget() && olay->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

QRect OgreticiKatmani::_alan() const
{
    if (_sira >= _hedefler.size())
        return {};
    const OgreticiHedef& h = _hedefler[_sira];
    QRect alan;
    if (h.parca && h.parca->isVisible())
        alan = QRect(h.parca->mapTo(parentWidget(), QPoint(0, 0)), h.parca->size());
    else if (h.sabitAlan)
        alan = h.sabitAlan();
    return alan.adjusted(-h.pay, -h.pay, h.pay, h.pay);
}

void OgreticiKatmani::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect alan = _alan();
    QPainterPath karart;
    karart.addRect(rect());
    QPainterPath delik;
    if (alan.isValid()) {
        const OgreticiHedef& h = _hedefler[_sira];
        if (h.daire) {
            const int r = std::max(alan.width(), alan.height()) / 2;
            delik.addEllipse(alan.center(), r, r);
        } else {
            delik.addRoundedRect(alan, h.koseYaricapi, h.koseYaricapi);
        }
    }
    QColor dolgu = _renk;
    dolgu.setAlpha(180);
    p.fillPath(karart.subtracted(delik), dolgu);
    if (_sira >= _hedefler.size())
        return;
    const OgreticiHedef& h = _hedefler[_sira];
    const int genislik = std::min(width() - 40, 420);
    QRect metin(20, 0, genislik, 120);
    if (alan.isValid()) {
        const int x = std::clamp(alan.center().x() - genislik / 2, 20, std::max(20, width() - genislik - 20));
        metin.moveLeft(x);
        metin.moveTop(h.ustte ? std::max(10, alan.top() - 140) : alan.bottom() + 20);
    } else {
        metin.moveCenter(rect().center());
    }
    QFont f = font();
    f.setPixelSize(25);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xFF, 0xC1, 0x07));
    p.drawText(metin, Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap, h.baslik);
    f.setPixelSize(18);
    f.setBold(false);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(metin.adjusted(0, h.baslik.isEmpty() ? 0 : 36, 0, 40), Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap, h.aciklama);
    _atla->move(width() - _atla->width() - 16, height() - _atla->height() - 16);
}

void OgreticiKatmani::mouseReleaseEvent(QMouseEvent*)
{
    ilerle();
}

void OgreticiKatmani::ilerle()
{
    ++_sira;
    if (_sira >= _hedefler.size()) {
        _kapat();
        return;
    }
    update();
}

void OgreticiKatmani::atla()
{
    _kapat();
}

void OgreticiKatmani::_kapat()
{
    hide();
    emit bitti();
    close();
}
