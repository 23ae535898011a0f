#include "engine/parts/TurKatmani.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

TurKatmani::TurKatmani(QWidget* pencere, QList<Adim> adimlar, QString ileriYazi, QString atlaYazi, QString bitirYazi)
    : QWidget(pencere), _adimlar(std::move(adimlar)), _ileri(std::move(ileriYazi)), _atla(std::move(atlaYazi)),
      _bitirYazi(std::move(bitirYazi))
{
    setFocusPolicy(Qt::StrongFocus);
    hide();
    pencere->installEventFilter(this);
}

void TurKatmani::baslat()
{
    _adim = 0;
    _goster();
}

void TurKatmani::_goster()
{
    // Steps whose target is gone or hidden are passed over.
    while (_adim < _adimlar.size() && (!_adimlar[_adim].hedef || !_adimlar[_adim].hedef->isVisible()))
        ++_adim;
    if (_adim >= _adimlar.size()) {
        _bitir(true);
        return;
    }
    setGeometry(parentWidget()->rect());
    show();
    raise();
    setFocus();
    update();
}

void TurKatmani::ileri()
{
    ++_adim;
    _goster();
}

void TurKatmani::atla()
{
    _bitir(false);
}

void TurKatmani::_bitir(bool tamam)
{
    if (_bitti)
        return;
    _bitti = true;
    hide();
    emit bitti(tamam);
    deleteLater();
}

QRect TurKatmani::delik() const
{
    if (_adim < 0 || _adim >= _adimlar.size() || !_adimlar[_adim].hedef)
        return {};
    QWidget* h = _adimlar[_adim].hedef;
    return QRect(h->mapTo(parentWidget(), QPoint(0, 0)), h->size()).adjusted(-6, -6, 6, 6);
}

QRect TurKatmani::_balon() const
{
    const QRect d = delik();
    const int en = std::min(360, width() - 32);
    const Adim& a = _adimlar[_adim];
    QFont f = font();
    const QFontMetrics fm(f);
    const int metinBoy = fm.boundingRect(QRect(0, 0, en - 32, 1000), Qt::TextWordWrap, a.metin).height();
    const int boy = 16 + fm.height() + 8 + metinBoy + 16 + 36 + 12;
    int x = std::clamp(d.center().x() - en / 2, 16, width() - en - 16);
    int y = d.bottom() + 14;
    if (y + boy > height() - 8)
        y = std::max(8, d.top() - 14 - boy);
    return {x, y, en, boy};
}

QRect TurKatmani::_ileriDugmesi() const
{
    const QRect b = _balon();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    return rtl ? QRect(b.left() + 12, b.bottom() - 44, 110, 34) : QRect(b.right() - 122, b.bottom() - 44, 110, 34);
}

QRect TurKatmani::_atlaDugmesi() const
{
    const QRect b = _balon();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    return rtl ? QRect(b.right() - 122, b.bottom() - 44, 110, 34) : QRect(b.left() + 12, b.bottom() - 44, 110, 34);
}

void TurKatmani::paintEvent(QPaintEvent*)
{
    if (_adim < 0 || _adim >= _adimlar.size())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath karanlik;
    karanlik.addRect(rect());
    QPainterPath d;
    d.addRoundedRect(delik(), 10, 10);
    p.fillPath(karanlik.subtracted(d), QColor(0, 0, 0, 170));
    p.setPen(QPen(Qt::white, 2));
    p.drawPath(d);

    const QRect b = _balon();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(b, 14, 14);
    const Adim& a = _adimlar[_adim];
    const Qt::Alignment bas = (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x1c, 0x1b, 0x22));
    const QFontMetrics fm(f);
    p.drawText(QRect(b.left() + 16, b.top() + 16, b.width() - 32, fm.height()), bas | Qt::AlignVCenter, a.baslik);
    p.setFont(font());
    p.drawText(QRect(b.left() + 16, b.top() + 24 + fm.height(), b.width() - 32, b.height() - 80 - fm.height()),
               bas | Qt::AlignTop | Qt::TextWordWrap, a.metin);
    const bool son = _adim == _adimlar.size() - 1;
    p.setBrush(QColor(0x43, 0x43, 0x97));
    p.drawRoundedRect(_ileriDugmesi(), 17, 17);
    p.setPen(Qt::white);
    p.setFont(f);
    p.drawText(_ileriDugmesi(), Qt::AlignCenter, son ? _bitirYazi : _ileri);
    if (!son) {
        p.setPen(QColor(0x43, 0x43, 0x97));
        p.drawText(_atlaDugmesi(), Qt::AlignCenter, _atla);
    }
}

void TurKatmani::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint n = e->position().toPoint();
    if (_ileriDugmesi().contains(n))
        ileri();
    else if (_atlaDugmesi().contains(n) && _adim < _adimlar.size() - 1)
        atla();
}

void TurKatmani::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        atla();
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Right)
        ileri();
}

bool TurKatmani::eventFilter(QObject* o, QEvent* e)
{
    if (o == parentWidget() && e->type() == QEvent::Resize && isVisible())
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(o, e);
}

#include "moc_TurKatmani.cpp"
