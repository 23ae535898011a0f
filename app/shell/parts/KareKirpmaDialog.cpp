/*
 * Lets the user choose a square part of a picture and returns it encoded. The only state of the
 * choice is one offset in picture pixels along the longer side; painting and cutting both derive
 * the square from it, so what is shown matches what is saved. Mouse moves are converted from
 * screen to picture pixels before they change the offset. The static entry point loads the file,
 * runs the dialog modally and cuts only after acceptance.
 */
#include "shell/parts/KareKirpmaDialog.h"

#include "languages/DilGenel.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

KareKirpmaDialog::KareKirpmaDialog(const QImage& resim, const QString& baslik, QWidget* parent)
    : QDialog(parent), _resim(resim)
{
    setWindowTitle(baslik);
    auto* y = new QVBoxLayout(this);
    // The stretch pushes the buttons down and leaves the space above them for the painted picture.
    y->addStretch(1);
    auto* dugmeler = new QDialogButtonBox(this);
    dugmeler->addButton(DilGenel::inst().iptal(), QDialogButtonBox::RejectRole);
    dugmeler->addButton(DilGenel::inst().tamam(), QDialogButtonBox::AcceptRole);
    connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    y->addWidget(dugmeler);
    resize(420, 480);
    // Start with the centred square.
    _konum = (std::max(_resim.width(), _resim.height()) - std::min(_resim.width(), _resim.height())) / 2;
}

// A 400 x 300 picture has a side of 300 and starts at offset (400 - 300) / 2 = 50, giving the
// square (50, 0, 300, 300).
QRect KareKirpmaDialog::kare() const
{
    const int kenar = std::min(_resim.width(), _resim.height());
    if (_resim.width() >= _resim.height())
        return {_konum, 0, kenar, kenar};
    return {0, _konum, kenar, kenar};
}

void KareKirpmaDialog::kaydir(int piksel)
{
    // The free length is the difference of the sides: 100 for 400 x 300, and 0 for a square
    // picture, which therefore cannot move.
    const int bos = std::max(_resim.width(), _resim.height()) - std::min(_resim.width(), _resim.height());
    _konum = std::clamp(_konum + piksel, 0, bos);
    update();
}

QByteArray KareKirpmaDialog::kesilen() const
{
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    // Cuts from the picture at its full resolution, not from the scaled drawing.
    _resim.copy(kare()).save(&b, "JPEG", 90);
    return bytes;
}

QRectF KareKirpmaDialog::_cizimAlani() const
{
    // At 420 x 480 this area is 400 x 410, with 60 left below it for the buttons. An 800 x 600
    // picture is then drawn at 400 x 300, centred.
    const QRectF alan(10, 10, width() - 20, height() - 70);
    QSizeF boyut = QSizeF(_resim.size()).scaled(alan.size(), Qt::KeepAspectRatio);
    return QRectF(alan.center() - QPointF(boyut.width() / 2, boyut.height() / 2), boyut);
}

void KareKirpmaDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF alan = _cizimAlani();
    p.drawImage(alan, _resim);
    // One scale serves both directions because the aspect ratio is kept; the lower bound of 1
    // avoids dividing by zero for an empty picture.
    const qreal olcek = alan.width() / std::max(1, _resim.width());
    const QRect k = kare();
    const QRectF secim(alan.left() + k.x() * olcek, alan.top() + k.y() * olcek, k.width() * olcek, k.height() * olcek);
    QPainterPath dis;
    dis.addRect(alan);
    QPainterPath ic;
    ic.addRect(secim);
    // Dims only what lies outside the square.
    p.fillPath(dis.subtracted(ic), QColor(0, 0, 0, 140));
    p.setPen(QPen(Qt::white, 2));
    p.drawRect(secim);
}

void KareKirpmaDialog::mousePressEvent(QMouseEvent* e)
{
    _son = e->position();
}

void KareKirpmaDialog::mouseMoveEvent(QMouseEvent* e)
{
    const qreal olcek = _cizimAlani().width() / std::max(1, _resim.width());
    // At a scale of 0.5, a drag of 20 screen pixels moves the square by 40 picture pixels.
    const QPointF fark = (e->position() - _son) / std::max<qreal>(olcek, 0.001);
    _son = e->position();
    kaydir(int(_resim.width() >= _resim.height() ? fark.x() : fark.y()));
}

std::optional<QByteArray> KareKirpmaDialog::kirp(const QString& yol, const QString& baslik)
{
    QImage resim(yol);
    if (resim.isNull())
        return std::nullopt;
    KareKirpmaDialog d(resim, baslik);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.kesilen();
}

#include "moc_KareKirpmaDialog.cpp"
