/*
 * Wraps a content widget in a framed row, paints the box itself, and turns raw mouse events into
 * tap and long-press signals. The constructor settles the look and colours once, puts the content
 * straight into the box or inside a sliding part, and installs one event filter on the box, the
 * content and its children. That filter, the press timer and the slide offset together decide what
 * a release means. The check mark lies outside the layouts, so it is moved by hand after each
 * resize.
 */
#include "shell/parts/Item.h"

#include "shell/parts/Ikonlar.h"
#include "shell/parts/Tema.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>


// An override wins over the look setting, with its sense turned round: true gives false (classic),
// false gives true (modern), and unset falls back to the theme.
bool Item::modernMi(std::optional<bool> klasik)
{
    if (klasik.has_value())
        return !*klasik;
    return Tema::modern();
}

Item::Item(QWidget* icerik, const Secenekler& s, QWidget* parent)
    : QWidget(parent), _modern(modernMi(s.klasik)), _secili(s.secili)
{
    setObjectName(QStringLiteral("item"));
    auto* dis = new QVBoxLayout(this);
    auto* kutu = new QFrame(this);
    kutu->setObjectName(QStringLiteral("itemKutu"));
    _kutu = kutu;
    auto* ic = new QVBoxLayout(kutu);
    ic->setContentsMargins(0, 0, 0, 0);

    if (_modern) {
        dis->setContentsMargins(10, 4, 10, 4);
        _arka = _secili ? Tema::ikincilBaslik() : Tema::kart();
        _kenar = _secili ? QColor(0xFF43A047) : Tema::ikincilBaslik();
    } else {
        dis->setContentsMargins(4, 3, 4, 2);
        _arka = Tema::kart();
        // The dark theme marks a selected row with a nearly opaque black (alpha 222 of 255)
        // instead of the light green.
        if (_secili)
            _arka = Tema::koyu() ? QColor(0, 0, 0, 222) : QColor(0xFFC8E6C9);
        _kenar = QColor(Qt::gray);
        _kenar.setAlphaF(0.8);
    }
    dis->addWidget(kutu);

    // The content sits on a transparent layer inside the box so the rounded
    // border shows; sliding moves that layer.
    _icerik = icerik;
    icerik->setAttribute(Qt::WA_TranslucentBackground);
    // The presence of a list counts, not its length: an empty action list still makes the row
    // slide.
    const bool kayar = s.basEylemleri.has_value() || s.sonEylemleri.has_value();
    if (kayar) {
        _kaydirma = new KaydirmaliSatir(icerik, kutu);
        if (s.basEylemleri)
            _kaydirma->setBasEylemleri(*s.basEylemleri);
        if (s.sonEylemleri)
            _kaydirma->setSonEylemleri(*s.sonEylemleri);
        ic->addWidget(_kaydirma);
    } else {
        ic->addWidget(icerik);
    }
    // Leaves one pixel free all round, so the content does not cover the border painted
    // underneath.
    ic->setContentsMargins(1, 1, 1, 1);

    if (_modern && _secili) {
        auto* onay = new QLabel(kutu);
        onay->setObjectName(QStringLiteral("itemOnay"));
        onay->setPixmap(Ikonlar::pixmap(Ikon::onayDaire, QColor(0xFF43A047), 20, devicePixelRatioF()));
        onay->setFixedSize(20, 20);
        // Clicks on the mark fall through to the content below, which has the event filter.
        onay->setAttribute(Qt::WA_TransparentForMouseEvents);
        _onay = onay;
    }

    _uzunBasma = new QTimer(this);
    _uzunBasma->setSingleShot(true);
    _uzunBasma->setInterval(500);
    // The flag is set before the signal, so the release that follows is not taken for a tap.
    connect(_uzunBasma, &QTimer::timeout, this, [this] {
        _uzunOldu = true;
        emit uzunTiklandi();
    });
    icerik->installEventFilter(this);
    // Only children that exist now are watched, so the content must be fully built before it is
    // handed over.
    for (QWidget* w : icerik->findChildren<QWidget*>())
        w->installEventFilter(this);
    kutu->installEventFilter(this);
}

void Item::paintEvent(QPaintEvent*)
{
    // The box, its border and its shadow look the same on every row of a
    // list: drawn once per size and colours, then copied. Antialiased
    // rounded shapes are most of what a row costs to paint.
    const QRect kutu = _kutu->geometry();
    const QColor golge = Tema::ikincilBaslik();
    // The key must hold each value the drawing reads. A new colour or size used in the lambda has
    // to join this list, or rows that differ would share one picture.
    Tema::onbellektenCiz(this, QStringLiteral("item"),
                         {kutu.x(), kutu.y(), kutu.width(), kutu.height(), _modern, _arka.rgba(), _kenar.rgba(), golge.rgba()},
                         [&](QPainter& p) {
                             p.setRenderHint(QPainter::Antialiasing);
                             // A one-pixel pen is centred on its path; the half-pixel inset puts
                             // the straight edges on whole pixels and keeps them sharp.
                             const QRectF r = QRectF(kutu).adjusted(0.5, 0.5, -0.5, -0.5);
                             const qreal y = _modern ? 14 : 4;
                             if (_modern)
                                 Tema::golgeCiz(p, r, y, 6, golge, QPointF(0.3, 0.3));
                             p.setPen(QPen(_kenar, 1));
                             p.setBrush(_arka);
                             p.drawRoundedRect(r, y, y);
                         });
}

// With a box 300 wide and a mark 20 wide, x is 300 - 20 - 5 = 275, or 5 when reading right to
// left. Classic and unselected rows have no mark and return at once.
void Item::_onayYerlestir()
{
    if (!_onay)
        return;
    // Upper corner at the end of the reading direction, 5 from the edges.
    const int x = Tema::sagdanSola() ? 5 : _kutu->width() - _onay->width() - 5;
    _onay->move(x, 5);
    _onay->raise();
}

void Item::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    QTimer::singleShot(0, this, [this] { _onayYerlestir(); });
}

bool Item::eventFilter(QObject* o, QEvent* e)
{
    if (o == _kutu && e->type() == QEvent::Resize)
        _onayYerlestir();
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        // The second press of a double click arrives as another event type and does not start the
        // timer, so a double click gives one tap.
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            _uzunOldu = false;
            _uzunBasma->start();
        } else if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            // The desktop's long press is the right click.
            emit uzunTiklandi();
            return true;
        }
        break;
    // Once the row has slid, the stopped timer rules out both a long press and a tap, even if the
    // row is dragged back to 0 before release.
    case QEvent::MouseMove:
        if (_kaydirma && _kaydirma->kayma() != 0)
            _uzunBasma->stop();
        break;
    case QEvent::MouseButtonRelease: {
        // An inactive timer means a long press, a slide or a release already handled. A release
        // the child ignores goes on to its parent, which is filtered too; as the timer was stopped
        // on the first pass, one tap emits once.
        const bool uzun = _uzunOldu || !_uzunBasma->isActive();
        _uzunBasma->stop();
        const auto* m = static_cast<QMouseEvent*>(e);
        auto* w = qobject_cast<QWidget*>(o);
        const bool icinde = w && w->rect().contains(m->position().toPoint());
        const bool kaydi = _kaydirma && _kaydirma->kayma() != 0;
        // A tap: not after a long press, not a slide, released on the row.
        if (m->button() == Qt::LeftButton && !uzun && icinde && !kaydi)
            emit tiklandi();
        _uzunOldu = false;
        break;
    }
    default:
        break;
    }
    // Apart from the right press, events are only observed here and still reach the content.
    return QWidget::eventFilter(o, e);
}

#include "moc_Item.cpp"
