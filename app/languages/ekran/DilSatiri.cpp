#include "languages/ekran/DilSatiri.h"

#include "shell/parts/Ikonlar.h"
#include "shell/parts/Tema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

DilSatiri::DilSatiri(const DilData& dil, bool isSecili, QWidget* parent)
    : QWidget(parent), _dil(dil), _secili(isSecili)
{
    setCursor(Qt::PointingHandCursor);
    auto* y = new QHBoxLayout(this);
    y->setContentsMargins(16, 8, 16, 8);
    auto* metinler = new QVBoxLayout;
    metinler->setSpacing(2);
    _baslik = new QLabel(dil.yerelAd, this);
    _baslik->setObjectName(QStringLiteral("baslik"));
    auto* alt = new QLabel(dil.ingilizceAd.value_or(QString()), this);
    alt->setObjectName(QStringLiteral("altBaslik"));
    if (isSecili) {
        const QString stil = QStringLiteral("color:%1;font-size:17px;font-weight:600;").arg(Tema::yesil().name());
        _baslik->setStyleSheet(stil);
        alt->setStyleSheet(stil);
    } else {
        alt->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::soluk().name()));
    }
    metinler->addWidget(_baslik);
    _alt = new QHBoxLayout;
    _alt->setSpacing(16);
    _alt->addWidget(alt);
    _alt->addStretch(1);
    metinler->addLayout(_alt);
    y->addLayout(metinler, 1);
    if (isSecili) {
        auto* isaret = new QLabel(this);
        isaret->setObjectName(QStringLiteral("seciliIsareti"));
        isaret->setPixmap(Ikonlar::pixmap(Ikon::onay, Tema::yesil(), 24));
        y->addWidget(isaret);
    }
}

QString DilSatiri::baslik() const
{
    return _baslik->text();
}

void DilSatiri::altaEkle(QWidget* w)
{
    _alt->insertWidget(_alt->count() - 1, w);
}

void DilSatiri::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit tiklandi();
}

void DilSatiri::paintEvent(QPaintEvent*)
{
    if (!_secili)
        return;
    QPainter p(this);
    QColor dolgu = Tema::yesil();
    dolgu.setAlpha(30);
    p.fillRect(rect(), dolgu);
}
