/*
 * Covers its parent with a dimmed layer that takes mouse presses while work runs. The constructor
 * builds all parts once and leaves the overlay hidden; the setters then only change texts,
 * visibility and the cancel action. The geometry is set by hand, not by a layout: setGorunur fits
 * it on showing, and an event filter on the parent follows resizes while it is visible.
 */
#include "shell/parts/Loader.h"

#include "engine/state/Sayfa.h"

#include "engine/parts/YuklemeAnimasyonu.h"
#include "foundation/util/StringExtension.h"
#include "languages/DilGenel.h"
#include "shell/parts/Tema.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

Loader::Loader(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("loader"));
    // Escape does not take the page away from under work in progress.
    setProperty(Sayfa::geriyiEngellerOzelligi, true);
    auto* dis = new QVBoxLayout(this);
    // A darker plate behind the spinner and texts keeps the white text
    // readable over light screens.
    auto* plaka = new QFrame(this);
    // The style sheet selects by this name. A plain QFrame rule would also reach the labels
    // inside, as QLabel is a QFrame.
    plaka->setObjectName(QStringLiteral("loaderPlaka"));
    plaka->setStyleSheet(QStringLiteral("QFrame#loaderPlaka { background: rgba(32,32,40,200); border-radius: 16px; }"));
    plaka->setMinimumWidth(240);
    plaka->setMaximumWidth(460);
    dis->addStretch(1);
    dis->addWidget(plaka, 0, Qt::AlignHCenter);
    dis->addStretch(1);
    auto* l = new QVBoxLayout(plaka);
    l->setContentsMargins(28, 24, 28, 24);
    l->setSpacing(14);
    // The parts are created with the overlay as parent, but adding them to the plate's layout
    // makes them children of the plate.
    _spinner = new YuklemeAnimasyonu(YuklemeAnimasyonu::Tur::daire, this);
    _spinner->setRenk(Qt::white);
    _spinner->setBoyut(44);
    l->addWidget(_spinner, 0, Qt::AlignHCenter);
    _bekle = new QLabel(DilGenel::inst().lutfenBekleyiniz(), this);
    _bekle->setFont(Tema::yazi(16, QFont::Bold));
    _bekle->setStyleSheet(QStringLiteral("color: white;"));
    _bekle->setAlignment(Qt::AlignCenter);
    l->addWidget(_bekle);
    _detay = new QLabel(this);
    _detay->setFont(Tema::yazi(14));
    _detay->setStyleSheet(QStringLiteral("color: white;"));
    _detay->setAlignment(Qt::AlignCenter);
    _detay->setWordWrap(true);
    _detay->hide();
    l->addWidget(_detay, 0, Qt::AlignHCenter);
    _iptal = new QPushButton(this);
    _iptal->setObjectName(QStringLiteral("loaderIptal"));
    _iptal->setFont(Tema::yazi(14, QFont::Bold));
    _iptal->setCursor(Qt::PointingHandCursor);
    // The red outlined look of "olumsuzBos" with spacing 4.
    _iptal->setStyleSheet(QStringLiteral("QPushButton { background: white; color: #ff0000; border: 1px solid #ff0000;"
                                         " border-radius: 18px; padding: 4px 22px; min-height: 28px; }"
                                         "QPushButton:hover { background: #fff0f0; }"));
    _iptal->hide();
    // Connected once; the action is looked up at the click, so setIptalButonu can replace it
    // without connecting again.
    connect(_iptal, &QPushButton::clicked, this, [this] {
        if (_iptalEylemi)
            _iptalEylemi();
    });
    l->addWidget(_iptal, 0, Qt::AlignHCenter);
    // The filter lets the overlay see its parent's resize events without the parent knowing about
    // it.
    if (parent)
        parent->installEventFilter(this);
    hide();
}

void Loader::setGorunur(bool gorunur)
{
    // Resizes are ignored while hidden, so the size is caught up here before showing.
    if (gorunur && parentWidget())
        setGeometry(parentWidget()->rect());
    setVisible(gorunur);
    // Siblings created later would otherwise lie above the overlay.
    if (gorunur)
        raise();
}

void Loader::setAnimasyonlu(bool animasyonlu)
{
    _spinner->setVisible(animasyonlu);
}

QWidget* Loader::animasyon() const
{
    return _spinner;
}

void Loader::setDetay(const QString& detay)
{
    _detay->setText(detay);
    // An empty detail hides the label, so the layout leaves no gap for it.
    _detay->setVisible(!detay.isEmpty());
}

void Loader::setIptalButonu(bool var, const std::optional<QString>& iptalText, std::function<void()> iptalEylemi)
{
    // A given text gets its words capitalised; without one the language's own cancel text is used.
    _iptal->setText(iptalText ? StringExtension::kelimelerinIlkHarfiniBuyut(*iptalText) : DilGenel::inst().iptalEt());
    _iptal->setVisible(var);
    // Each call replaces the action. Left out, it becomes empty and a click on the button does
    // nothing.
    _iptalEylemi = std::move(iptalEylemi);
}

void Loader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // 0x66 is 102 of 255, the 40 % black.
    p.fillRect(rect(), QColor(0, 0, 0, 0x66));
}

void Loader::mousePressEvent(QMouseEvent* e)
{
    e->accept(); // nothing under the overlay takes taps while it shows
}

bool Loader::eventFilter(QObject* o, QEvent* e)
{
    if (o == parentWidget() && e->type() == QEvent::Resize && isVisible())
        setGeometry(parentWidget()->rect());
    // The event is only observed: the base class answer lets the parent still handle its own
    // resize.
    return QWidget::eventFilter(o, e);
}

#include "moc_Loader.cpp"
