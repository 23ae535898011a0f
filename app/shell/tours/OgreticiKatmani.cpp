/*
 * Draws a guided tour over a whole window: a dark sheet with a hole around the current target, the
 * explanation near it and a skip button. `_sira` is the one position everything reads; moving it
 * and repainting shows another target. `_alan` finds the target, `_yerlesim` derives text and
 * button positions from it, and painting and button placement both use that result. Going past the
 * last target or skipping ends in `_kapat`, which emits `bitti`.
 */
#include "shell/tours/OgreticiKatmani.h"

#include "engine/parts/TurKatmani.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int KENAR = 20;      // from the target and the window's edges
constexpr int EN_FAZLA = 420;  // widest explanation
constexpr int YAN_EN_AZ = 240; // narrowest explanation beside a target

QFont baslikFontu(const QFont& temel)
{
    QFont f = temel;
    f.setPixelSize(25);
    f.setBold(true);
    return f;
}

QFont aciklamaFontu(const QFont& temel)
{
    QFont f = temel;
    f.setPixelSize(20);
    f.setBold(false);
    return f;
}

} // namespace

OgreticiKatmani::OgreticiKatmani(QWidget* pencere, QList<OgreticiHedef> hedefler, QColor renk, const QString& atlaYazi)
    : QWidget(pencere), _hedefler(std::move(hedefler)), _renk(renk)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(pencere->rect());
    pencere->installEventFilter(this);
    _atla = new QPushButton(atlaYazi, this);
    _atla->setObjectName(QStringLiteral("atla"));
    _atla->setCursor(Qt::PointingHandCursor);
    // The keys are the tour's own: the button is for the mouse.
    _atla->setFocusPolicy(Qt::NoFocus);
    _atla->setStyleSheet(QStringLiteral("QPushButton{color:white;background:transparent;border:1px solid white;border-radius:14px;padding:4px 14px;font-weight:600;}"));
    // The button needs its final size before it is placed, because its height is part of the text
    // block.
    _atla->adjustSize();
    connect(_atla, &QPushButton::clicked, this, &OgreticiKatmani::atla);
    _atlayiYerlestir();
    setFocusPolicy(Qt::StrongFocus);
    TurKatmani::tuslariTut(this, [this](QKeyEvent* e) { _tus(e); });
    raise();
}

bool OgreticiKatmani::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == parentWidget() && olay->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void OgreticiKatmani::resizeEvent(QResizeEvent*)
{
    _atlayiYerlestir();
}

// The result is in the parent's coordinates, which are also the overlay's own, since it fills the
// parent from its top left corner. A part that is destroyed or hidden gives way to the fixed area,
// if there is one.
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
    // The margin goes on each side: a 100x40 part with `pay` 10 becomes 120x60.
    return alan.adjusted(-h.pay, -h.pay, h.pay, h.pay);
}

QRect OgreticiKatmani::hedefAlani() const
{
    const QRect alan = _alan();
    if (!alan.isValid() || !_hedefler[_sira].daire)
        return alan;
    // The circle takes the longer side as its diameter: an area of 120x60 gives a radius of 60 and
    // a 120x120 square around the same centre.
    const int r = std::max(alan.width(), alan.height()) / 2;
    return QRect(alan.center() - QPoint(r, r), QSize(2 * r, 2 * r));
}

QRect OgreticiKatmani::metinAlani() const
{
    return _sira < _hedefler.size() ? _yerlesim().blok : QRect();
}

// The explanation stands beside the target (when asked and there is room),
// else above or below it as asked, else on the other side; the skip button
// closes the column, so neither covers the target nor what is beside it.
OgreticiKatmani::Yerlesim OgreticiKatmani::_yerlesim() const
{
    const OgreticiHedef& h = _hedefler[_sira];
    const QRect alan = hedefAlani();
    const bool sagdanSola = layoutDirection() == Qt::RightToLeft;

    // Measures both texts wrapped to the given width, in the fonts that painting uses; other fonts
    // here would clip the text or leave gaps. The 10000 is only a height the text should not
    // reach.
    auto yukseklik = [&](int en) {
        const QFontMetrics b(baslikFontu(font()));
        const QFontMetrics a(aciklamaFontu(font()));
        const int baslikBoy = h.baslik.isEmpty() ? 0 : b.boundingRect(QRect(0, 0, en, 10000), Qt::TextWordWrap, h.baslik).height();
        const int aciklamaBoy = h.aciklama.isEmpty() ? 0 : a.boundingRect(QRect(0, 0, en, 10000), Qt::TextWordWrap, h.aciklama).height();
        return std::pair{baslikBoy, aciklamaBoy};
    };

    Yerlesim y;
    int en = std::min(width() - 2 * KENAR, EN_FAZLA);
    int x = 0;
    int ust = 0;
    bool yerlesti = false;
    if (alan.isValid() && h.yanda) {
        // Room left on the reading side after a margin on both ends. In a 1000 wide window with
        // the target's right edge at 599 it is 1000 - 599 - 40 = 361, so the text starts at 619
        // and ends 20 before the window's edge.
        const int bosluk = sagdanSola ? alan.left() - 2 * KENAR : width() - alan.right() - 2 * KENAR;
        if (bosluk >= YAN_EN_AZ) {
            en = std::min(bosluk, EN_FAZLA);
            x = sagdanSola ? alan.left() - KENAR - en : alan.right() + KENAR;
            ust = alan.top();
            y.hiza = Qt::AlignLeading;
            yerlesti = true;
        }
    }
    // Measured only now, because the width may have just changed and wrapping depends on it.
    const auto [baslikBoy, aciklamaBoy] = yukseklik(en);
    // A title of 30, a text of 60 and a button of 32 make 30 + 70 + 16 + 32 = 148.
    const int blokBoy = baslikBoy + (aciklamaBoy ? 10 + aciklamaBoy : 0) + 16 + _atla->height();
    if (!yerlesti) {
        y.hiza = h.yanda ? Qt::AlignLeading : Qt::AlignHCenter;
        if (!alan.isValid()) {
            x = (width() - en) / 2;
            ust = (height() - blokBoy) / 2;
        } else {
            // Centred on the target but kept inside the margins. The inner max keeps the upper
            // bound from falling below the lower one, which `std::clamp` does not allow.
            x = std::clamp(alan.center().x() - en / 2, KENAR, std::max(KENAR, width() - en - KENAR));
            const int ustte = alan.top() - KENAR - blokBoy;
            const int altta = alan.bottom() + 1 + KENAR;
            const bool ustSigar = ustte >= 10;
            const bool altSigar = altta + blokBoy <= height() - 10;
            // The wanted side loses only when it does not fit and the other does. In a 600 high
            // window, a target from 100 to 199 and a block of 148 give -68 above and 220 below;
            // 220 + 148 fits, so the text goes below even if above was asked.
            ust = (h.ustte ? (ustSigar || !altSigar) : !altSigar && ustSigar) ? ustte : altta;
        }
    }
    // When neither side fits, staying inside the window matters more than keeping off the target:
    // -68 becomes 10.
    ust = std::clamp(ust, 10, std::max(10, height() - blokBoy - 10));
    y.blok = QRect(x, ust, en, blokBoy);
    y.baslik = QRect(x, ust, en, baslikBoy);
    y.aciklama = QRect(x, ust + baslikBoy + (baslikBoy ? 10 : 0), en, aciklamaBoy);
    return y;
}

void OgreticiKatmani::_atlayiYerlestir()
{
    if (_sira >= _hedefler.size())
        return;
    const Yerlesim y = _yerlesim();
    // `QRect::bottom` is the last row inside the rectangle, so the 1 makes the button end exactly
    // with the block.
    const int ust = y.blok.bottom() + 1 - _atla->height();
    int x = y.blok.center().x() - _atla->width() / 2;
    // The button follows the text: at its leading edge, which is the right one in a right-to-left
    // layout, otherwise centred under it.
    if (y.hiza & Qt::AlignLeading)
        x = layoutDirection() == Qt::RightToLeft ? y.blok.right() + 1 - _atla->width() : y.blok.left();
    _atla->move(x, ust);
}

void OgreticiKatmani::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect alan = _alan();
    QPainterPath karart;
    karart.addRect(rect());
    QPainterPath delik;
    // Without a valid area the hole stays empty and the whole window is darkened.
    if (alan.isValid()) {
        const OgreticiHedef& h = _hedefler[_sira];
        if (h.daire)
            delik.addEllipse(hedefAlani());
        else
            delik.addRoundedRect(alan, h.koseYaricapi, h.koseYaricapi);
    }
    QColor dolgu = _renk;
    dolgu.setAlpha(180);
    p.fillPath(karart.subtracted(delik), dolgu);
    if (_sira >= _hedefler.size())
        return;
    _atlayiYerlestir(); // the target may have moved since
    const OgreticiHedef& h = _hedefler[_sira];
    const Yerlesim y = _yerlesim();
    // The leading edge is resolved to a real left or right for the layout direction. Word wrap
    // must stay on, as the heights were measured with it.
    const int hiza = int(QStyle::visualAlignment(layoutDirection(), y.hiza) | Qt::AlignTop) | Qt::TextWordWrap;
    p.setFont(baslikFontu(font()));
    p.setPen(QColor(0xFF, 0xC1, 0x07));
    p.drawText(y.baslik, hiza, h.baslik);
    p.setFont(aciklamaFontu(font()));
    p.setPen(Qt::white);
    p.drawText(y.aciklama, hiza, h.aciklama);
}

void OgreticiKatmani::mouseReleaseEvent(QMouseEvent*)
{
    ilerle();
}

void OgreticiKatmani::keyPressEvent(QKeyEvent* e)
{
    _tus(e);
}

// Both key routes meet here, the widget's own key events and those passed on by the handler set in
// the constructor, so they act alike.
void OgreticiKatmani::_tus(QKeyEvent* e)
{
    TurKatmani::tusaUy(e, layoutDirection(), [this] { ilerle(); }, [this] { geri(); }, [this] { atla(); });
}

void OgreticiKatmani::geri()
{
    // There is nothing before the first target, so going back there leaves the tour as it is.
    if (_sira <= 0 || _sira >= _hedefler.size())
        return;
    --_sira;
    _atlayiYerlestir();
    update();
}

void OgreticiKatmani::ilerle()
{
    ++_sira;
    // With three targets, a step from index 2 makes 3 and closes. The index then stays past the
    // end, which the drawing and placing methods test for.
    if (_sira >= _hedefler.size()) {
        _kapat();
        return;
    }
    _atlayiYerlestir();
    update();
}

void OgreticiKatmani::atla()
{
    _kapat();
}

void OgreticiKatmani::_kapat()
{
    // A second call does nothing, so `bitti` is emitted once however often the tour is told to
    // end.
    if (_kapandi)
        return;
    _kapandi = true;
    // Hidden before the signal, so its receivers can give the focus to the screen below. Closing
    // comes last because it also schedules the deletion of this object.
    hide();
    emit bitti();
    close();
}

#include "moc_OgreticiKatmani.cpp"
