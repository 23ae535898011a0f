/*
 * Lays a content widget over two panes of action buttons and slides it sideways to uncover one of
 * them. Mouse events arrive through an event filter on the content and its children. Drags, the
 * animation and resizes all go through setKayma, which limits the offset and lets _yerlestir place
 * the parts. The offset is kept in reading terms and becomes a screen position only with
 * _yonIsareti. Panes are built when first needed and dropped when their action list is replaced.
 */
#include "engine/parts/KaydirmaliSatir.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void paneliBirak(QWidget* panel)
{
    // An action may change the row's actions from inside its button's click.
    if (!panel)
        return;
    // Deletion waits for the event loop, so a button whose click is still running stays alive.
    // Hiding and unparenting take the pane out of the row at once.
    panel->hide();
    panel->setParent(nullptr);
    panel->deleteLater();
}

} // namespace

KaydirmaliSatir::KaydirmaliSatir(QWidget* icerik, QWidget* parent) : QWidget(parent), _icerik(icerik)
{
    _icerik->setParent(this);
    _icerik->installEventFilter(this);
    // Mouse events go to the innermost widget first, so the existing descendants are watched too,
    // not just the content.
    for (QWidget* w : _icerik->findChildren<QWidget*>())
        w->installEventFilter(this);
    // Drives the "kayma" property, so each animation step goes through setKayma and its limits.
    _animasyon = new QPropertyAnimation(this, "kayma", this);
    _animasyon->setDuration(180);
    _animasyon->setEasingCurve(QEasingCurve::OutCubic);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QWidget* KaydirmaliSatir::_panel(const QList<KaydirmaEylemi>& eylemler)
{
    auto* panel = new QWidget(this);
    auto* l = new QHBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    for (const KaydirmaEylemi& e : eylemler) {
        auto* b = new QToolButton(panel);
        b->setObjectName(QStringLiteral("kaydirmaEylemi"));
        b->setIcon(e.ikon);
        b->setIconSize(QSize(22, 22));
        b->setText(e.etiket);
        b->setToolButtonStyle(e.etiket.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QToolButton { background: %1; color: white; border: none; font-weight: 600; }"
                                        "QToolButton:hover { background: %2; }")
                             .arg(e.renk.name(), e.renk.darker(115).name()));
        const auto eylem = e.eylem;
        // The action is copied into the connection, so it survives a change of the lists. The row
        // closes first and without animation, so the action finds it already shut.
        connect(b, &QToolButton::clicked, this, [this, eylem] {
            ac(0, false);
            if (eylem)
                eylem();
        });
        l->addWidget(b);
    }
    panel->hide();
    return panel;
}

// Drops the old pane. If the row is open, _yerlestir builds the new one at once; otherwise that
// waits for the next opening.
void KaydirmaliSatir::setBasEylemleri(const QList<KaydirmaEylemi>& eylemler)
{
    _bas = eylemler;
    paneliBirak(_basPanel);
    _basPanel = nullptr;
    _yerlestir();
}

void KaydirmaliSatir::setSonEylemleri(const QList<KaydirmaEylemi>& eylemler)
{
    _son = eylemler;
    paneliBirak(_sonPanel);
    _sonPanel = nullptr;
    _yerlestir();
}

void KaydirmaliSatir::_panelleriYap()
{
    // Made when a pane first opens: a long list makes many rows and
    // opens few of them.
    if (!_basPanel && !_bas.isEmpty())
        _basPanel = _panel(_bas);
    if (!_sonPanel && !_son.isEmpty())
        _sonPanel = _panel(_son);
    // A new pane is stacked above its older siblings, so the content is raised again to cover it.
    _icerik->raise();
}

QList<QWidget*> KaydirmaliSatir::eylemDugmeleri() const
{
    // Builds missing panes even while the row is closed, hence the cast. Start buttons come before
    // end buttons.
    const_cast<KaydirmaliSatir*>(this)->_panelleriYap();
    QList<QWidget*> liste;
    for (QWidget* p : {_basPanel, _sonPanel}) {
        if (p) {
            for (QToolButton* b : p->findChildren<QToolButton*>())
                liste.append(b);
        }
    }
    return liste;
}

int KaydirmaliSatir::_yonIsareti() const
{
    return layoutDirection() == Qt::RightToLeft ? -1 : 1;
}

int KaydirmaliSatir::acikTaraf() const
{
    return _kayma > 0 ? 1 : (_kayma < 0 ? -1 : 0);
}

// A side without actions counts as 0, so asking for it closes the row.
void KaydirmaliSatir::ac(int taraf, bool animasyonlu)
{
    const int yarim = width() / 2;
    int hedef = 0;
    if (taraf > 0 && !_bas.isEmpty())
        hedef = yarim;
    else if (taraf < 0 && !_son.isEmpty())
        hedef = -yarim;
    // A running animation would keep writing its own offsets over the new target.
    _animasyon->stop();
    // A row that is not visible jumps straight to the target.
    if (!animasyonlu || !isVisible()) {
        setKayma(hedef);
        return;
    }
    _animasyon->setStartValue(_kayma);
    _animasyon->setEndValue(hedef);
    _animasyon->start();
}

// A side without actions cannot be uncovered, and the offset stays within half the width. With a
// width of 300 and start actions only, -40 becomes 0 and 200 becomes 150.
void KaydirmaliSatir::setKayma(int kayma)
{
    const int yarim = width() / 2;
    if (_bas.isEmpty())
        kayma = std::min(kayma, 0);
    if (_son.isEmpty())
        kayma = std::max(kayma, 0);
    _kayma = std::clamp(kayma, -yarim, yarim);
    _yerlestir();
}

void KaydirmaliSatir::_yerlestir()
{
    const int en = width();
    const int boy = height();
    const int yarim = en / 2;
    const int s = _yonIsareti();
    // The panes must exist before they are placed below.
    if (_kayma != 0)
        _panelleriYap();
    // The content moves by the slide, in screen terms mirrored for right-to-left.
    _icerik->setGeometry(_kayma * s, 0, en, boy);
    if (_basPanel) {
        _basPanel->setVisible(_kayma > 0);
        // At width 300, right-to-left, an offset of 150 puts the content at x = -150 and the start
        // pane at 150 to 300.
        _basPanel->setGeometry(s > 0 ? 0 : en - yarim, 0, yarim, boy);
    }
    if (_sonPanel) {
        _sonPanel->setVisible(_kayma < 0);
        _sonPanel->setGeometry(s > 0 ? en - yarim : 0, 0, yarim, boy);
    }
}

QSize KaydirmaliSatir::sizeHint() const
{
    return _icerik->sizeHint();
}

QSize KaydirmaliSatir::minimumSizeHint() const
{
    return _icerik->minimumSizeHint();
}

bool KaydirmaliSatir::hasHeightForWidth() const
{
    return _icerik->hasHeightForWidth();
}

int KaydirmaliSatir::heightForWidth(int w) const
{
    return _icerik->hasHeightForWidth() ? _icerik->heightForWidth(w) : _icerik->sizeHint().height();
}

void KaydirmaliSatir::resizeEvent(QResizeEvent*)
{
    // An open pane is half the row, so its offset must follow the new width. A half-open row snaps
    // fully open on its side.
    setKayma(_kayma == 0 ? 0 : (_kayma > 0 ? width() / 2 : -width() / 2));
}

void KaydirmaliSatir::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LayoutDirectionChange)
        _yerlestir();
    QWidget::changeEvent(e);
}

// Tells taps from drags. Press and small moves still reach the content; once a drag has begun, its
// moves and its release are kept from it.
bool KaydirmaliSatir::eventFilter(QObject* o, QEvent* e)
{
    if (!isKaydirilabilir())
        return QWidget::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton)
            break;
        _basildi = true;
        _surukleniyor = false;
        _baslangic = m->globalPosition().toPoint();
        // The drag is measured from here, so an already open row does not jump when it is grabbed.
        _baslangicKayma = _kayma;
        break;
    }
    case QEvent::MouseMove: {
        if (!_basildi)
            break;
        auto* m = static_cast<QMouseEvent*>(e);
        const int dx = m->globalPosition().toPoint().x() - _baslangic.x();
        // Below the platform's drag distance, hand jitter during a tap does not move the row.
        if (!_surukleniyor && std::abs(dx) > QApplication::startDragDistance())
            _surukleniyor = true;
        if (_surukleniyor) {
            _animasyon->stop();
            // Right-to-left, dragging 40 pixels to the left gives dx = -40 and an offset of +40,
            // which uncovers the start pane on the right.
            setKayma(_baslangicKayma + dx * _yonIsareti());
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        if (!_basildi)
            break;
        _basildi = false;
        if (_surukleniyor) {
            _surukleniyor = false;
            // Past a quarter of the row the pane opens fully, else it closes.
            const int esik = width() / 4;
            // With a width of 300 the threshold is 75: an offset of 80 opens the start pane, 75
            // closes the row.
            ac(_kayma > esik ? 1 : (_kayma < -esik ? -1 : 0));
            return true; // a drag is not a tap
        }
        if (_kayma != 0) {
            ac(0);
            return true; // the first tap on an open row closes it
        }
        break;
    }
    // While the row has actions, a widget added later to a watched one is watched as well.
    case QEvent::ChildAdded: {
        auto* c = static_cast<QChildEvent*>(e);
        if (c->child()->isWidgetType())
            c->child()->installEventFilter(this);
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(o, e);
}

#include "moc_KaydirmaliSatir.cpp"
