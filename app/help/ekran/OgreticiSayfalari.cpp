/*
 * Shows a tutorial one page at a time: a picture, or a substitute text when there is none, with a
 * caption box laid over its lower part. Drags, keys and the wheel end in git(), which limits the
 * page number, restarts the margin animation and emits sayfaDegisti. Painting only reads the state
 * left by these calls, and takes its geometry from _resimAlani() and notAlani(). A plain click
 * changes nothing here; it is passed on as notlarTiklandi, and the listener decides whether to
 * call setNotlar().
 */
#include "help/ekran/OgreticiSayfalari.h"

#include <QBuffer>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QWheelEvent>

namespace {
// Longest side in pixels that resimCoz() decodes a picture to.
constexpr int EN_BUYUK_KENAR = 4096;
}

OgreticiSayfalari::OgreticiSayfalari(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ogreticiSayfalari"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    _pay.setDuration(500);
    _pay.setEasingCurve(QEasingCurve::InOutCubic);
    _pay.setStartValue(20.0);
    _pay.setEndValue(10.0);
    // _resimAlani() reads the margin from the running animation, so each step needs a repaint to
    // be seen.
    connect(&_pay, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

QImage OgreticiSayfalari::resimCoz(const QByteArray& bytes)
{
    // Downloaded content: read through the reader's own checks and never
    // larger than needed on screen.
    QBuffer tampon;
    tampon.setData(bytes);
    if (!tampon.open(QIODevice::ReadOnly))
        return {};
    QImageReader okuyucu(&tampon);
    // The size is asked before decoding; bytes whose size the reader cannot tell are refused as no
    // picture.
    const QSize boyut = okuyucu.size();
    if (!boyut.isValid() || boyut.isEmpty())
        return {};
    // Scaling is requested from the reader, so no full-size image is returned: 8192x2048 comes out
    // as 4096x1024.
    if (boyut.width() > EN_BUYUK_KENAR || boyut.height() > EN_BUYUK_KENAR)
        okuyucu.setScaledSize(boyut.scaled(EN_BUYUK_KENAR, EN_BUYUK_KENAR, Qt::KeepAspectRatio));
    return okuyucu.read();
}

void OgreticiSayfalari::setSayfalar(const QList<Sayfa>& sayfalar)
{
    _sayfalar = sayfalar;
    // Stays on the same page where it still exists: page 5 becomes 2 when the list shrinks to 3
    // pages, and an empty list gives 0. The inner max keeps the upper bound from dropping to -1,
    // which std::clamp does not allow. sayfaDegisti is not sent for this change.
    _gecerli = std::clamp(_gecerli, 0, std::max(0, int(_sayfalar.size()) - 1));
    update();
}

void OgreticiSayfalari::git(int sayfa)
{
    if (_sayfalar.isEmpty())
        return;
    // Turning past either end lands on the current page again, so callers may pass _gecerli + 1 or
    // - 1 unchecked.
    sayfa = std::clamp(sayfa, 0, int(_sayfalar.size()) - 1);
    if (sayfa == _gecerli)
        return;
    _gecerli = sayfa;
    // start() does nothing on a running animation; stopping first makes a quick second turn begin
    // at 20 again.
    _pay.stop();
    _pay.start();
    update();
    emit sayfaDegisti(sayfa);
}

void OgreticiSayfalari::setNotlar(bool goster)
{
    _notlar = goster;
    update();
}

QRect OgreticiSayfalari::_resimAlani() const
{
    const int pay = _pay.state() == QAbstractAnimation::Running ? int(_pay.currentValue().toDouble()) : 10;
    return rect().adjusted(pay, pay, -pay, -pay);
}

QRect OgreticiSayfalari::notAlani() const
{
    // A null rectangle means no caption box, and paintEvent() relies on that. The index check
    // covers the empty list, where _gecerli is 0.
    if (!_notlar || _gecerli >= _sayfalar.size() || _sayfalar.at(_gecerli).not_.isEmpty())
        return {};
    const QRect alan = _resimAlani();
    QTextDocument belge;
    QFont f = font();
    // Size and weight must match those in paintEvent(), as the box is measured with them.
    f.setPixelSize(20);
    f.setWeight(QFont::Medium);
    belge.setDefaultFont(f);
    belge.setPlainText(_sayfalar.at(_gecerli).not_);
    const int genislik = alan.width() - 40;
    // The 24 is the 12 pixel text inset at both sides. A widget 400 wide at rest gives an area of
    // 380, a box of 340 and text of 316.
    belge.setTextWidth(genislik - 24);
    // A long caption gets at most half the picture area, so 150 of 300 pixels.
    const int yukseklik = std::min(int(belge.size().height()) + 20, alan.height() / 2);
    return QRect(alan.left() + 20, alan.bottom() - 20 - yukseklik, genislik, yukseklik);
}

void OgreticiSayfalari::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    if (_gecerli >= _sayfalar.size())
        return;
    const Sayfa& s = _sayfalar.at(_gecerli);
    const QRect alan = _resimAlani();
    if (!s.resim.isNull()) {
        // Fits the whole picture in the area, enlarging small ones too: 800x400 in 380x280 becomes
        // 380x190, centred.
        const QSize boyut = s.resim.size().scaled(alan.size(), Qt::KeepAspectRatio);
        const QRect hedef(alan.center() - QPoint(boyut.width() / 2, boyut.height() / 2), boyut);
        p.drawImage(hedef, s.resim);
    } else if (!s.resimYokNotu.isEmpty()) {
        QFont f = font();
        f.setPixelSize(18);
        p.setFont(f);
        p.setPen(QColor(255, 255, 255, 220));
        p.drawText(alan.adjusted(24, 24, -24, -24), Qt::TextWordWrap | Qt::AlignCenter, s.resimYokNotu);
    }
    const QRect not_ = notAlani();
    if (not_.isNull())
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 240));
    p.drawRoundedRect(not_, 12, 12);
    QFont f = font();
    f.setPixelSize(20);
    f.setWeight(QFont::Medium);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(not_.adjusted(12, 10, -12, -10), Qt::TextWordWrap | Qt::AlignCenter, s.not_);
}

void OgreticiSayfalari::mousePressEvent(QMouseEvent* e)
{
    _basilan = e->position().toPoint();
    setFocus();
}

void OgreticiSayfalari::mouseReleaseEvent(QMouseEvent* e)
{
    const int dx = e->position().toPoint().x() - _basilan.x();
    // Up to 40 pixels sideways still counts as a click; vertical movement is not looked at.
    if (std::abs(dx) > 40) {
        // Dragging towards the reading start shows the next page.
        const bool ileri = layoutDirection() == Qt::RightToLeft ? dx > 0 : dx < 0;
        git(_gecerli + (ileri ? 1 : -1));
        return;
    }
    emit notlarTiklandi();
}

void OgreticiSayfalari::keyPressEvent(QKeyEvent* e)
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Right-to-left layouts swap the arrow keys, while Page Up and Page Down keep their meaning.
    if (e->key() == Qt::Key_Right || e->key() == Qt::Key_PageDown)
        git(_gecerli + (rtl && e->key() == Qt::Key_Right ? -1 : 1));
    else if (e->key() == Qt::Key_Left || e->key() == Qt::Key_PageUp)
        git(_gecerli + (rtl && e->key() == Qt::Key_Left ? 1 : -1));
    else
        QWidget::keyPressEvent(e);
}

void OgreticiSayfalari::wheelEvent(QWheelEvent* e)
{
    // The horizontal delta counts only when the vertical one is zero. One event turns one page,
    // however large its delta.
    const int d = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
    if (d != 0)
        git(_gecerli + (d < 0 ? 1 : -1));
}

#include "moc_OgreticiSayfalari.cpp"
