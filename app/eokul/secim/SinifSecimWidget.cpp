#include "eokul/secim/SinifSecimWidget.h"

#include "foundation/settings/GenelAyar.h"
#include "foundation/util/SayiExtension.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/WidgetSilici.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The student's line: "123 Ali Can"; no number, no number in front.
QString ogrenciYazisi(const OgrenciData& o)
{
    const QString numara = o.numara ? GenelAyar::inst().toStringDil(QString::number(*o.numara)) : QString();
    return numara + QLatin1Char(' ') + o.adSoyad();
}

} // namespace

SinifSecimWidget::SinifSecimWidget(SinifDataPtr sinif, QWidget* parent) : QWidget(parent), _sinif(std::move(sinif))
{
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    auto* baslik = new QWidget;
    auto* h = new QHBoxLayout(baslik);
    h->setContentsMargins(8, 4, 8, 4);
    _kutu = new QCheckBox;
    _kutu->setObjectName(QStringLiteral("sinifKutusu"));
    _kutu->setChecked(_sinif->isSecildi);
    h->addWidget(_kutu);
    auto* ad = new QLabel(_sinif->ad);
    ad->setStyleSheet(QStringLiteral("font-weight:bold;"));
    h->addWidget(ad, 1);
    h->addWidget(new QLabel(SayiExtension::toStringDil(_sinif->ogrenciler.size()) + QStringLiteral(" Öğrenci")));
    _ac = new QToolButton;
    _ac->setObjectName(QStringLiteral("acmaDugmesi"));
    _ac->setAutoRaise(true);
    _ac->setArrowType(Qt::DownArrow);
    h->addWidget(_ac);
    y->addWidget(baslik);

    _govde = new QWidget;
    new QVBoxLayout(_govde);
    _govde->layout()->setContentsMargins(32, 0, 8, 0);
    _govde->layout()->setSpacing(0);
    _govde->setVisible(false);
    y->addWidget(_govde);

    connect(_kutu, &QCheckBox::toggled, this, [this](bool secili) {
        SinifSecimWidget::_sinif->isSecildi = secili;
        for (const OgrenciDataPtr& o : _sinif->ogrenciler)
            o->isSecildi = secili;
        if (_acik)
            _ogrencileriCiz();
    });
    connect(_ac, &QToolButton::clicked, this, [this] { setAcik(!_acik); });
}

void SinifSecimWidget::setAcik(bool acik)
{
    _acik = acik;
    _ac->setArrowType(acik ? Qt::UpArrow : Qt::DownArrow);
    if (acik)
        _ogrencileriCiz();
    _govde->setVisible(acik);
}

QList<QCheckBox*> SinifSecimWidget::ogrenciKutulari() const
{
    return _govde->findChildren<QCheckBox*>(QStringLiteral("ogrenciKutusu"));
}

void SinifSecimWidget::_ogrencileriCiz()
{
    QLayout* l = _govde->layout();
    WidgetSilici::duzeniBosalt(l);
    for (const OgrenciDataPtr& o : _sinif->ogrenciler) {
        auto* kutu = new QCheckBox(ogrenciYazisi(*o));
        kutu->setObjectName(QStringLiteral("ogrenciKutusu"));
        kutu->setChecked(o->isSecildi);
        connect(kutu, &QCheckBox::toggled, this, [o](bool secili) { o->isSecildi = secili; });
        l->addWidget(kutu);
        l->addWidget(EkranParcalari::ayrac());
    }
}
