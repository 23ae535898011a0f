/*
 * Draws a round button floating over its parent that can be dragged, clicked or closed. Type 1 is
 * the message button with an unread badge, type 2 the tutorial button. The service supplies the
 * position and receives the drops, clicks and closings, while this widget tells a drag from a
 * click. A press records the starting point, moves may turn it into a drag, and the release
 * reports one outcome. An event filter on the parent keeps the button in place and on top.
 */
#include "help/ekran/YuzenDugme.h"

#include "cloud/mesaj/MesajServis.h"
#include "help/ekran/YeniBildirimAdedWidget.h"
#include "help/servis/YuzenDugmeServis.h"
#include "languages/DilGenel.h"
#include "shell/parts/Ikonlar.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor CAMGOBEGI(0x00, 0xBC, 0xD4);
}

YuzenDugme::YuzenDugme(int tur, QWidget* ust)
    : QWidget(ust), _tur(tur)
{
    setObjectName(tur == 1 ? QStringLiteral("yuzenMesaj") : QStringLiteral("yuzenOgretici"));
    // PAY pixels are left free on each side of the circle.
    setFixedSize(CAP + 2 * PAY, CAP + 2 * PAY);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tur == 1 ? DilGenel::inst().mesajYazin() : DilGenel::inst().ogretici());
    if (tur == 1) {
        auto* ikon = new QLabel;
        ikon->setPixmap(Ikonlar::pixmap(Ikon::gonder, CAMGOBEGI, 26, devicePixelRatioF()));
        // Icon and badge let the mouse through, so presses on them reach the button's own
        // handlers.
        ikon->setAttribute(Qt::WA_TransparentForMouseEvents);
        _rozet = new YeniBildirimAdedWidget(ikon, this);
        _rozet->setAttribute(Qt::WA_TransparentForMouseEvents);
        _rozet->setGeometry(PAY + 12, PAY + 10, 40, 40);
        // Set once by hand, as the signal connected below only brings later changes.
        _rozet->setAdet(MesajServis::inst().okunmamisMesajSayisi());
        connect(&MesajServis::inst(), &MesajServis::okunmamisMesajSayisiDegisti, _rozet, &YeniBildirimAdedWidget::setAdet);
    }
    // The parent is used without a check here, so ust must not be null.
    ust->installEventFilter(this);
    yerlestir();
}

void YuzenDugme::yerlestir()
{
    QWidget* ust = parentWidget();
    // While the user drags, a parent resize or a new sibling must not pull the button back.
    if (!ust || _suruklendi)
        return;
    const QPointF yer = YuzenDugmeServis::inst().dugmeYeri(_tur, QSizeF(ust->size()));
    move(yer.toPoint());
    raise();
}

void YuzenDugme::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF daire(PAY, PAY, CAP, CAP);
    p.setPen(QPen(CAMGOBEGI, 3));
    p.setBrush(palette().color(QPalette::Base));
    // Half of the 3 pixel pen lies outside the path, so moving the path in by 1.5 keeps the ring
    // within the circle.
    p.drawEllipse(daire.adjusted(1.5, 1.5, -1.5, -1.5));
    if (_tur == 2) {
        const QPixmap ikon = Ikonlar::pixmap(Ikon::resim, CAMGOBEGI, 28, devicePixelRatioF());
        // 14 is half the 28 pixel icon, which centres it. Type 1 needs no drawing here, as its
        // icon is a child label.
        p.drawPixmap(QPointF(daire.center().x() - 14, daire.center().y() - 14), ikon);
    }
    // The red close mark at the corner, one pixel in.
    const QRectF kapat = kapatmaAlani();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE5, 0x39, 0x35));
    p.drawEllipse(kapat);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    const QRectF x = kapat.adjusted(7.5, 7.5, -7.5, -7.5);
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());
}

void YuzenDugme::mousePressEvent(QMouseEvent* e)
{
    // Global coordinates are used because the button moves under the pointer, which would shift
    // local ones during the drag.
    _basilan = e->globalPosition().toPoint();
    _baslangicYeri = pos();
    _suruklendi = false;
}

void YuzenDugme::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton))
        return;
    const QPoint fark = e->globalPosition().toPoint() - _basilan;
    // Small jitters stay a click. Once a drag has begun the limit no longer applies, so the button
    // can be brought back near its start.
    if (!_suruklendi && fark.manhattanLength() < QApplication::startDragDistance())
        return;
    _suruklendi = true;
    move(_baslangicYeri + fark);
    raise();
}

void YuzenDugme::mouseReleaseEvent(QMouseEvent* e)
{
    YuzenDugmeServis& s = YuzenDugmeServis::inst();
    if (_suruklendi) {
        // Cleared before the service is told, since yerlestir() does nothing while it is set.
        _suruklendi = false;
        // birakilanYer() turns the drop point into the final place; the service gets that same
        // place, and the button then moves there.
        const QPointF yer = YuzenDugmeServis::birakilanYer(QPointF(pos()), QSizeF(parentWidget()->size()));
        if (_tur == 1)
            s.mesajDugmesiSuruklendi(yer.x(), yer.y());
        else
            s.ogreticiDugmesiSuruklendi(yer.x(), yer.y());
        move(yer.toPoint());
        return;
    }
    // Only a release without a drag gets here. A point on the close mark closes the button; any
    // other counts as a click.
    const bool kapatma = kapatmaAlani().contains(e->position().toPoint());
    if (_tur == 1)
        kapatma ? s.mesajDugmeKapat() : s.mesajDugmeTiklandi();
    else
        kapatma ? s.ogreticiDugmeKapat() : s.ogreticiDugmeTiklandi();
}

bool YuzenDugme::eventFilter(QObject* nesne, QEvent* olay)
{
    // A resize can change the place the service computes, and a newly added sibling would lie
    // above the button; yerlestir() handles both by moving and raising it.
    if (nesne == parentWidget() && (olay->type() == QEvent::Resize || olay->type() == QEvent::ChildAdded))
        yerlestir();
    return QWidget::eventFilter(nesne, olay);
}

#include "moc_YuzenDugme.cpp"
