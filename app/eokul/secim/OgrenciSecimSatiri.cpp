/*
 * Shows one student as an indented check box that writes its state straight into the shared
 * student object, so neither the screen nor the controller has to be told of a tick.
 */
#include "eokul/secim/OgrenciSecimSatiri.h"

#include "foundation/settings/GenelAyar.h"
#include "shell/parts/EkranParcalari.h"

#include <QCheckBox>
#include <QFrame>
#include <QVBoxLayout>

OgrenciSecimSatiri::OgrenciSecimSatiri(OgrenciDataPtr ogrenci, bool sonuncu, QWidget* parent)
    : QWidget(parent), _ogrenci(std::move(ogrenci))
{
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(0);
    auto* ic = new QWidget;
    auto* y = new QVBoxLayout(ic);
    y->setContentsMargins(32, 0, 8, 0);
    y->setSpacing(0);
    _kutu = new QCheckBox(yazi(*_ogrenci));
    _kutu->setObjectName(QStringLiteral("ogrenciKutusu"));
    // Set before the connection below, so showing the stored tick does not write it back.
    _kutu->setChecked(_ogrenci->isSecildi);
    connect(_kutu, &QCheckBox::toggled, this, [o = _ogrenci](bool secili) { o->isSecildi = secili; });
    y->addWidget(_kutu);
    y->addWidget(EkranParcalari::ayrac());
    dis->addWidget(ic);
    // This divider lies outside the indented part and so spans the full width, closing the open
    // class as a class row's own divider would.
    if (sonuncu)
        dis->addWidget(EkranParcalari::ayrac());
}

QString OgrenciSecimSatiri::yazi(const OgrenciData& o)
{
    const QString numara = o.numara ? GenelAyar::inst().toStringDil(QString::number(*o.numara)) : QString();
    return numara + QLatin1Char(' ') + o.adSoyad();
}

#include "moc_OgrenciSecimSatiri.cpp"
