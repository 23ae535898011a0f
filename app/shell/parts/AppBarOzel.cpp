/*
 * Lays out and paints a fixed-height bar with a leading widget, a title and actions in one row.
 * The constructor settles radius, colour and elevation once, from the options or the current look,
 * and paintEvent only reads them. The widgets passed in become children of the bar through the
 * layout, so the bar owns them afterwards. The static helpers make title and button widgets that
 * fit these slots.
 */
#include "shell/parts/AppBarOzel.h"

#include "engine/state/Sayfa.h"
#include "shell/parts/Tema.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

qreal AppBarOzel::altKoseYaricapi(std::optional<qreal> verilen)
{
    // A given 0 counts as a value, so it forces square corners even in the modern look.
    if (verilen)
        return *verilen;
    return Tema::modern() ? 20 : 0;
}

AppBarOzel::AppBarOzel(const Secenekler& s, QWidget* parent)
    : QWidget(parent), _yaricap(altKoseYaricapi(s.koseYaricapi)), _renk(s.arkaPlan.value_or(Tema::ana()))
{
    setObjectName(QStringLiteral("appBar"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(56);
    setLayoutDirection(Tema::yon());
    _satir = new QHBoxLayout(this);
    _satir->setContentsMargins(8, 0, 8, 0);
    _satir->setSpacing(4);
    // A leading widget that is not a QAbstractButton is placed all the same, but gets no mark as
    // the back button.
    if (s.bas) {
        // The leading button is the screen's back or close button: Escape
        // and Alt+Left press it, so they hand back exactly what it does.
        if (auto* b = qobject_cast<QAbstractButton*>(s.bas))
            b->setProperty(Sayfa::geriDugmesiAdi, true);
        _satir->addWidget(s.bas);
    }
    else
        _satir->addSpacing(8);
    // Title or stretch, something takes the free width here, which pushes the actions to the far
    // end.
    if (s.baslik)
        _satir->addWidget(s.baslik, 1);
    else
        _satir->addStretch(1);
    for (QWidget* e : s.eylemler)
        _satir->addWidget(e);
    _yukselti = s.yukselti.value_or(Tema::modern() ? 0 : 4);
}

QSize AppBarOzel::sizeHint() const
{
    return {QWidget::sizeHint().width(), 56};
}

// The label has no parent yet; the caller owns it until a layout takes it.
QLabel* AppBarOzel::baslikYazisi(const QString& metin)
{
    auto* l = new QLabel(metin);
    l->setObjectName(QStringLiteral("appBarBaslik"));
    l->setFont(Tema::yazi(20, QFont::Medium));
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    l->setAlignment(Tema::bas(Qt::AlignVCenter));
    return l;
}

QWidget* AppBarOzel::ikonDugmesi(const QIcon& ikon, const QString& ipucu)
{
    auto* b = new QToolButton;
    b->setIcon(ikon);
    b->setIconSize(QSize(24, 24));
    b->setToolTip(ipucu);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    // A 44 pixel square with a corner radius of 22 makes the hover and pressed backgrounds full
    // circles.
    b->setFixedSize(44, 44);
    b->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 22px; background: transparent; }"
                                    "QToolButton:hover { background: rgba(255,255,255,38); }"
                                    "QToolButton:pressed { background: rgba(255,255,255,64); }"));
    return b;
}

void AppBarOzel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    const qreal k = std::min(_yaricap, r.height() / 2);
    QPainterPath yol;
    yol.moveTo(r.topLeft());
    yol.lineTo(r.topRight());
    yol.lineTo(r.right(), r.bottom() - k);
    yol.quadTo(r.right(), r.bottom(), r.right() - k, r.bottom());
    yol.lineTo(r.left() + k, r.bottom());
    yol.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - k);
    yol.closeSubpath();
    p.fillPath(yol, _renk);
    // The edge is a straight line, so it is drawn only with square corners. By default the classic
    // look (elevation 4, radius 0) gets it and the modern look (0 and 20) does not.
    if (_yukselti > 0 && k == 0) {
        // The raised bar's edge: a darker line along its bottom.
        p.fillRect(QRectF(r.left(), r.bottom() - 1.5, r.width(), 1.5), _renk.darker(135));
    }
}

#include "moc_AppBarOzel.cpp"
