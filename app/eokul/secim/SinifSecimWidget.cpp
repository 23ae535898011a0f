/*
 * Draws a class row and turns its two controls into signals. The class box first passes its state
 * to every student through the controller's static method and then reports it, so a listener that
 * refreshes the student lines reads the new flags. The arrow button only flips the row's own state
 * and reports it; showing the students is left to the listener.
 */
#include "eokul/secim/SinifSecimWidget.h"

#include "eokul/secim/OgrenciSecimController.h"
#include "foundation/util/SayiExtension.h"
#include "shell/parts/EkranParcalari.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

SinifSecimWidget::SinifSecimWidget(SinifDataPtr sinif, bool acik, QWidget* parent)
    : QWidget(parent), _sinif(std::move(sinif)), _acik(acik)
{
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    auto* baslik = new QWidget;
    auto* h = new QHBoxLayout(baslik);
    h->setContentsMargins(8, 4, 8, 4);
    _kutu = new QCheckBox;
    _kutu->setObjectName(QStringLiteral("sinifKutusu"));
    // This must come before the connection below: a row made again for a ticked class would
    // otherwise tick all its students, undoing single ones cleared since.
    _kutu->setChecked(_sinif->isSecildi);
    h->addWidget(_kutu);
    auto* ad = new QLabel(_sinif->ad);
    ad->setStyleSheet(QStringLiteral("font-weight:bold;"));
    h->addWidget(ad, 1);
    h->addWidget(new QLabel(SayiExtension::toStringDil(_sinif->ogrenciler.size()) + QStringLiteral(" Öğrenci")));
    _ac = new QToolButton;
    _ac->setObjectName(QStringLiteral("acmaDugmesi"));
    _ac->setAutoRaise(true);
    _ac->setArrowType(acik ? Qt::UpArrow : Qt::DownArrow);
    h->addWidget(_ac);
    y->addWidget(baslik);
    // An open row's divider comes after its students.
    if (!acik || _sinif->ogrenciler.isEmpty())
        y->addWidget(EkranParcalari::ayrac());

    connect(_kutu, &QCheckBox::toggled, this, [this](bool secili) {
        OgrenciSecimController::sinifSec(*_sinif, secili);
        emit secimDegisti();
    });
    connect(_ac, &QToolButton::clicked, this, [this] { setAcik(!_acik); });
}

// The field and the arrow are updated before the signal, so a listener already sees the new state;
// asking for the present state sends nothing.
void SinifSecimWidget::setAcik(bool acik)
{
    if (acik == _acik)
        return;
    _acik = acik;
    _ac->setArrowType(acik ? Qt::UpArrow : Qt::DownArrow);
    emit acikDegisti(acik);
}

#include "moc_SinifSecimWidget.cpp"
