#include "help/ekran/Asistan.h"

#include "engine/state/Gezgin.h"

#include "shell/parts/EkranParcalari.h"
#include "help/servis/YuzenDugmeServis.h"
#include "languages/DilGenel.h"

#include "shell/parts/Ikonlar.h"
#include "shell/parts/Tema.h"

#include <QEvent>
#include <QScrollBar>

QPointer<Asistan> Asistan::keyAsistan;

Asistan::Asistan(QWidget* ust)
    : QToolButton(ust)
{
    setObjectName(QStringLiteral("asistan"));
    setIconSize(QSize(26, 26));
    setToolTip(DilGenel::inst().asistan());
    setCursor(Qt::PointingHandCursor);
    setFixedSize(32, 52);
    // In full colour: it stands in a strip of its own beside the screens
    // and hides nothing of them.
    connect(this, &QToolButton::clicked, this, [] { YuzenDugmeServis::inst().ogreticiAsistanGoster(); });
    ust->installEventFilter(this);
    keyAsistan = this;
    yerlestir();
}

Asistan::~Asistan()
{
    if (keyAsistan == this)
        keyAsistan = nullptr;
    _seridiBirak();
}

void Asistan::_seridiBirak()
{
    if (auto* gezgin = qobject_cast<Gezgin*>(parentWidget()))
        gezgin->setKenarPaylari(0, 0);
}

void Asistan::showEvent(QShowEvent* olay)
{
    QToolButton::showEvent(olay);
    yerlestir();
}

void Asistan::hideEvent(QHideEvent* olay)
{
    QToolButton::hideEvent(olay);
    _seridiBirak();
}

int Asistan::_kaydirmaCubuguPayi(bool sagda)
{
    // A vertical scroll bar along the same edge stays reachable: the tab
    // moves off the edge by the bar's width.
    QWidget* ust = parentWidget();
    int pay = 0;
    for (QScrollBar* cubuk : ust->findChildren<QScrollBar*>()) {
        if (cubuk->orientation() != Qt::Vertical)
            continue;
        if (!_izlenenler.contains(cubuk)) {
            _izlenenler.append(cubuk);
            cubuk->installEventFilter(this);
        }
        if (!cubuk->isVisible())
            continue;
        const QRect alan(cubuk->mapTo(ust, QPoint(0, 0)), cubuk->size());
        const bool kenarda = sagda ? alan.right() >= ust->width() - 2 : alan.left() <= 1;
        if (kenarda)
            pay = std::max(pay, alan.width());
    }
    return pay;
}

void Asistan::yerlestir()
{
    QWidget* ust = parentWidget();
    if (!ust)
        return;
    const bool sagda = ust->layoutDirection() == Qt::LeftToRight;
    // Rounded on the side away from the edge, so the tab mirrors with the text.
    const QString kose = sagda ? QStringLiteral("border-top-left-radius:14px;border-bottom-left-radius:14px;")
                               : QStringLiteral("border-top-right-radius:14px;border-bottom-right-radius:14px;");
    // Light on the dark theme's ground, which the primary fill hardly
    // stands out of.
    const QString stil = EkranParcalari::olcekle(
        QStringLiteral("QToolButton{background:%1;border:none;%2}").arg(Tema::koyu() ? Tema::ikincil().name() : Tema::ana().name(), kose));
    if (styleSheet() != stil) {
        setStyleSheet(stil);
        setIcon(Ikonlar::al(Ikon::destek, Tema::koyu() ? Tema::ana() : QColor(0x00, 0xBC, 0xD4), 26));
    }
    // The screens keep out of the tab's strip, so it covers no control at
    // their edge (a field's eye, a row's mark, a combo box's arrow).
    if (auto* gezgin = qobject_cast<Gezgin*>(ust); gezgin && isVisibleTo(ust))
        gezgin->setKenarPaylari(sagda ? 0 : width(), sagda ? width() : 0);
    const int pay = _kaydirmaCubuguPayi(sagda);
    move(sagda ? ust->width() - width() - pay : pay, ust->height() / 2);
    raise();
}

bool Asistan::eventFilter(QObject* nesne, QEvent* olay)
{
    const auto t = olay->type();
    if (nesne == parentWidget() && (t == QEvent::Resize || t == QEvent::LayoutDirectionChange || t == QEvent::ChildAdded))
        yerlestir();
    else if (qobject_cast<QScrollBar*>(nesne) && (t == QEvent::Show || t == QEvent::Hide))
        QMetaObject::invokeMethod(this, &Asistan::yerlestir, Qt::QueuedConnection);
    return false;
}

#include "moc_Asistan.cpp"
