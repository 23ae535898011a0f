/*
 * A list row with a radio button or check box mark, a title and optional further texts, worked by
 * mouse and keyboard. The row only reports what the user wants through tiklandi, isaretDegisti and
 * katlamaIstendi; its mark changes when setIsaretli is called, which redraws the picture.
 * setSecimSatiri switches on another set of keys, which _secimTusu handles before the usual ones.
 * Arrow keys move the focus between rows through _odakla, which also scrolls the new row into
 * view.
 */
#include "shell/parts/IsaretSatiri.h"

#include "engine/state/Sayfa.h"
#include "shell/parts/Tema.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

QPixmap isaretResmi(IsaretSatiri::Tur tur, bool isaretli, qreal dpr)
{
    // The same 22 logical units as the fixed size of the _isaret label.
    const int b = 22;
    QPixmap pm(QSize(b, b) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The accent colour depends on the theme, and so does the tick on it: black in the dark theme,
    // white in the light one.
    const QColor vurgu = Tema::koyu() ? Tema::ikincil() : Tema::ana();
    const QColor kenar = isaretli ? vurgu : Tema::soluk();
    if (tur == IsaretSatiri::Tur::radyo) {
        p.setPen(QPen(kenar, 2));
        p.drawEllipse(QPointF(11, 11), 8.5, 8.5);
        if (isaretli) {
            p.setPen(Qt::NoPen);
            p.setBrush(vurgu);
            p.drawEllipse(QPointF(11, 11), 4.5, 4.5);
        }
    } else {
        const QRectF kutu(2.5, 2.5, 17, 17);
        if (isaretli) {
            p.setPen(Qt::NoPen);
            p.setBrush(vurgu);
            p.drawRoundedRect(kutu, 3, 3);
            p.setPen(QPen(Tema::koyu() ? QColor(Qt::black) : QColor(Qt::white), 2.2, Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
            QPainterPath yol;
            yol.moveTo(6.5, 11.2);
            yol.lineTo(9.6, 14.3);
            yol.lineTo(15.8, 7.8);
            p.setBrush(Qt::NoBrush);
            p.drawPath(yol);
        } else {
            p.setPen(QPen(kenar, 2));
            p.drawRoundedRect(kutu, 3, 3);
        }
    }
    return pm;
}

} // namespace

IsaretSatiri::IsaretSatiri(Tur tur, const QString& baslik, const std::optional<QString>& altBaslik, QWidget* parent)
    : QWidget(parent), _tur(tur)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(48);
    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(16, 8, 16, 8);
    satir->setSpacing(16);
    _isaret = new QLabel(this);
    _isaret->setFixedSize(22, 22);
    satir->addWidget(_isaret, 0, Qt::AlignVCenter);
    auto* sutun = new QVBoxLayout;
    sutun->setSpacing(2);
    _baslik = new QLabel(baslik, this);
    _baslik->setFont(Tema::yazi(16));
    _baslik->setWordWrap(true);
    _baslik->setAlignment(Tema::bas(Qt::AlignVCenter));
    sutun->addWidget(_baslik);
    if (altBaslik && !altBaslik->isEmpty()) {
        _alt = new QLabel(*altBaslik, this);
        _alt->setFont(Tema::yazi(13));
        _alt->setWordWrap(true);
        _alt->setAlignment(Tema::bas(Qt::AlignVCenter));
        _alt->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::soluk().name()));
        sutun->addWidget(_alt);
    }
    satir->addLayout(sutun, 1);
    _isaretiCiz();
}

QString IsaretSatiri::baslik() const
{
    return _baslik->text();
}

void IsaretSatiri::setBaslikFont(const QFont& f)
{
    _baslik->setFont(f);
}

// Changes only the side margins; the cast relies on the QHBoxLayout made in the constructor.
void IsaretSatiri::setIcBosluk(int bas, int son)
{
    auto* l = static_cast<QHBoxLayout*>(layout());
    const QMargins m = l->contentsMargins();
    l->setContentsMargins(bas, m.top(), son, m.bottom());
}

// The label is made at the first call and reused later. It is added after the text column, whose
// stretch of 1 pushes it to the row's end.
void IsaretSatiri::setYanMetin(const QString& metin)
{
    if (!_yan) {
        _yan = new QLabel(this);
        _yan->setFont(Tema::yazi(14));
        _yan->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::soluk().name()));
        static_cast<QHBoxLayout*>(layout())->addWidget(_yan, 0, Qt::AlignVCenter);
    }
    _yan->setText(metin);
}

// Emits nothing, so it can be called from a handler of isaretDegisti without starting a circle.
void IsaretSatiri::setIsaretli(bool isaretli)
{
    if (_isaretli == isaretli)
        return;
    _isaretli = isaretli;
    _isaretiCiz();
}

void IsaretSatiri::_isaretiCiz()
{
    _isaret->setPixmap(isaretResmi(_tur, _isaretli, devicePixelRatioF()));
}

void IsaretSatiri::mousePressEvent(QMouseEvent* e)
{
    // The target around the mark is 10 larger on each side, 42 x 42 for a mark of 22. Where the
    // press began decides the signal at the release.
    _isaretBasildi = _isaret->geometry().adjusted(-10, -10, 10, 10).contains(e->position().toPoint());
    e->accept();
}

void IsaretSatiri::mouseReleaseEvent(QMouseEvent* e)
{
    if (!rect().contains(e->position().toPoint()))
        return;
    // A radio button can only be asked to turn on, while a check box asks for the opposite of its
    // present state.
    if (_isaretBasildi)
        emit isaretDegisti(_tur == Tur::radyo ? true : !_isaretli);
    else
        emit tiklandi();
}

void IsaretSatiri::setSecimSatiri(bool katlanir)
{
    _secimSatiri = true;
    _katlanir = katlanir;
}

void IsaretSatiri::_odakla(IsaretSatiri* s)
{
    s->setFocus(Qt::TabFocusReason);
    // Only the nearest enclosing scroll area is moved, with a margin of 4 above and below.
    for (QWidget* w = s->parentWidget(); w; w = w->parentWidget())
        if (auto* alan = qobject_cast<QScrollArea*>(w)) {
            alan->ensureWidgetVisible(s, 0, 4);
            break;
        }
}

// The keys of a selection row; false for the keys it leaves to the rest.
bool IsaretSatiri::_secimTusu(QKeyEvent* e)
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    switch (e->key()) {
    case Qt::Key_Space:
        if (_katlanir)
            emit isaretDegisti(!_isaretli);
        else
            emit tiklandi();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The rows of the whole card in their Tab order, over the sections.
        QWidget* kapsam = window();
        // Without a scroll area around the row, the search covers the whole window.
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* alan = qobject_cast<QScrollArea*>(w)) {
                kapsam = alan->widget();
                break;
            }
        const bool ileri = e->key() == Qt::Key_Down;
        // The focus chain is a ring, so the walk goes on from the last row to the first and ends
        // at the latest back at this one.
        for (QWidget* w = ileri ? nextInFocusChain() : previousInFocusChain(); w && w != this;
             w = ileri ? w->nextInFocusChain() : w->previousInFocusChain()) {
            auto* s = qobject_cast<IsaretSatiri*>(w);
            if (s && kapsam->isAncestorOf(s) && s->isVisible() && s->isEnabled()) {
                _odakla(s);
                break;
            }
        }
        // The key counts as handled even when no other row was found.
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The signal carries true for the arrow towards the reading end. From right to left,
        // Key_Left gives false != true, which is true.
        emit katlamaIstendi((e->key() == Qt::Key_Right) != rtl);
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        emit katlamaIstendi(e->key() == Qt::Key_Plus);
        return true;
    default:
        return false;
    }
}

void IsaretSatiri::keyPressEvent(QKeyEvent* e)
{
    // Arrows on the number pad carry KeypadModifier and still count as plain keys.
    const bool duz = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // This check comes first because Enter would otherwise be taken as a click below; ignoring the
    // event passes it on to the parent.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && Sayfa::enterVarsayilaninMi(this)) {
        e->ignore();
        return;
    }
    // Plus is a shifted key on many keyboards.
    if (_secimSatiri && (duz || e->key() == Qt::Key_Plus) && _secimTusu(e)) {
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit tiklandi();
        return;
    }
    // The arrows move among the rows of one list, as in a group of radio buttons.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    int adim = 0;
    if (e->key() == Qt::Key_Up || e->key() == (rtl ? Qt::Key_Right : Qt::Key_Left))
        adim = -1;
    else if (e->key() == Qt::Key_Down || e->key() == (rtl ? Qt::Key_Left : Qt::Key_Right))
        adim = 1;
    if (adim != 0 && duz && parentWidget()) {
        // Only rows with the same parent count, in child order. Hidden and disabled ones are
        // passed over and, unlike in _secimTusu, the walk stops at either end.
        const auto kardesler = parentWidget()->findChildren<IsaretSatiri*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = kardesler.indexOf(this) + adim; i >= 0 && i < kardesler.size(); i += adim) {
            IsaretSatiri* s = kardesler.at(i);
            if (!s->isVisible() || !s->isEnabled())
                continue;
            _odakla(s);
            break;
        }
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void IsaretSatiri::enterEvent(QEnterEvent* e)
{
    _uzerinde = true;
    update();
    QWidget::enterEvent(e);
}

void IsaretSatiri::leaveEvent(QEvent* e)
{
    _uzerinde = false;
    update();
    QWidget::leaveEvent(e);
}

// The tint marks hover or focus and lies behind the labels, which paint after their parent.
void IsaretSatiri::paintEvent(QPaintEvent*)
{
    if (!_uzerinde && !hasFocus())
        return;
    QPainter p(this);
    QColor c = Tema::koyu() ? QColor(255, 255, 255, 18) : QColor(0x43, 0x43, 0x97, 16);
    p.fillRect(rect(), c);
}

void IsaretSatiri::changeEvent(QEvent* e)
{
    // The mark is a finished picture with its colours and pixel ratio fixed in it, so a new style
    // or screen needs a new one.
    if (e->type() == QEvent::ScreenChangeInternal || e->type() == QEvent::StyleChange)
        _isaretiCiz();
    QWidget::changeEvent(e);
}

#include "moc_IsaretSatiri.cpp"
