#include "shell/parts/Loader.h"

#include "engine/parts/YuklemeAnimasyonu.h"
#include "foundation/util/StringExtension.h"
#include "languages/DilGenel.h"
#include "shell/parts/Tema.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

Loader::Loader(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("loader"));
    auto* l = new QVBoxLayout(this);
    l->setSpacing(14);
    l->addStretch(1);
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
    l->addWidget(_detay);
    _iptal = new QPushButton(this);
    _iptal->setObjectName(QStringLiteral("loaderIptal"));
    _iptal->setFont(Tema::yazi(14, QFont::Bold));
    _iptal->setCursor(Qt::PointingHandCursor);
    // The red outlined look of "olumsuzBos" with spacing 4.
    _iptal->setStyleSheet(QStringLiteral("QPushButton { background: white; color: #ff0000; border: 1px solid #ff0000;"
                                         " border-radius: 21px; padding: 4px 18px; min-height: 30px; }"
                                         "QPushButton:hover { background: #fff0f0; }"));
    _iptal->hide();
    connect(_iptal, &QPushButton::clicked, this, [this] {
        if (_iptalEylemi)
            _iptalEylemi();
    });
    l->addWidget(_iptal, 0, Qt::AlignHCenter);
    l->addStretch(1);
    if (parent)
        parent->installEventFilter(this);
    hide();
}

void Loader::setGorunur(bool gorunur)
{
    if (gorunur && parentWidget())
        setGeometry(parentWidget()->rect());
    setVisible(gorunur);
    if (gorunur)
        raise();
}

void Loader::setDetay(const QString& detay)
{
    _detay->setText(detay);
    _detay->setVisible(!detay.isEmpty());
}

void Loader::setIptalButonu(bool var, const std::optional<QString>& iptalText, std::function<void()> iptalEylemi)
{
    _iptal->setText(iptalText ? StringExtension::kelimelerinIlkHarfiniBuyut(*iptalText) : DilGenel::inst().iptalEt());
    _iptal->setVisible(var);
    _iptalEylemi = std::move(iptalEylemi);
}

void Loader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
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
    return QWidget::eventFilter(o, e);
}
