#include "plans/edit/PlanWidget.h"

#include "engine/state/Gozlemci.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "plans/edit/PlanEditController.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/parts/Tema.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// A labelled field with the empty-field hint under it.
QWidget* alan(const QString& etiket, QLineEdit* kutu, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* y = new QVBoxLayout(w);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(2);
    auto* l = new QLabel(etiket, w);
    l->setFont(Tema::yazi(10));
    y->addWidget(l);
    y->addWidget(kutu);
    auto* uyari = new QLabel(DilGenel::inst().bosBirakmayiniz(), w);
    uyari->setStyleSheet(QStringLiteral("color:#D32F2F;"));
    y->addWidget(uyari);
    QObject::connect(kutu, &QLineEdit::textChanged, uyari, [uyari](const QString& t) { uyari->setVisible(t.isEmpty()); });
    uyari->setVisible(kutu->text().isEmpty());
    return w;
}

} // namespace

PlanWidget::PlanWidget(PlanEditController* c, QWidget* parent) : QWidget(parent), _c(c)
{
    const DilGenel& g = DilGenel::inst();
    _duzen = new QVBoxLayout(this);
    _duzen->setContentsMargins(16, 16, 16, 16);
    _ad = new QLineEdit(this);
    _ad->setObjectName(QStringLiteral("adAlani"));
    _tarih = new QLineEdit(this);
    _tarih->setObjectName(QStringLiteral("tarihAlani"));
    _tarih->setReadOnly(true);
    _tarih->setCursor(Qt::PointingHandCursor);
    _tarih->installEventFilter(this);
    _saat = new QLineEdit(this);
    _saat->setObjectName(QStringLiteral("saatAlani"));
    _saat->setValidator(new QIntValidator(0, 99, _saat));
    _duzen->addWidget(alan(g.ad(), _ad, this));
    auto* satir = new QHBoxLayout;
    satir->addWidget(alan(g.tarih(), _tarih, this), 2);
    satir->addWidget(alan(Dil::inst().dersSaati(), _saat, this), 1);
    _duzen->addLayout(satir);
    _duzen->addStretch();

    connect(_ad, &QLineEdit::textEdited, this, [this](const QString& t) { _c->adDegisti(t); });
    connect(_saat, &QLineEdit::textEdited, this, [this](const QString& t) { _c->saatDegisti(t); });
    new Gozlemci(this, [this] {
        const QString ad = _c->adController.deger();
        if (_ad->text() != ad)
            _ad->setText(ad);
        _tarih->setText(_c->tarihController.deger());
        const QString saat = _c->saatController.deger();
        if (_saat->text() != saat)
            _saat->setText(saat);
    });
    connect(_c, &PlanEditController::planDegisti, this, &PlanWidget::_secenekleriKur);
    _secenekleriKur();
}

// Made again whenever the plan changes, so the switches show its options.
void PlanWidget::_secenekleriKur()
{
    // Deferred: the old switch may be the one whose change runs this.
    if (_secenekler) {
        _secenekler->hide();
        _secenekler->deleteLater();
    }
    _secenekler = new QWidget(this);
    auto* y = new QVBoxLayout(_secenekler);
    y->setContentsMargins(0, 0, 0, 0);
    const Dil& d = Dil::inst();
    auto* k = new SwitchAyarWidget(_c->plan.isKizErkekYanyanaGelmesin(), d.kizErkekYanyanaGelmesin(), std::nullopt,
                                   [this](bool v) { _c->setKizErkekYanyanaGelmesin(v); });
    k->setObjectName(QStringLiteral("kizErkek"));
    auto* m = new SwitchAyarWidget(_c->plan.isOgretmenMasasinaOgrenciYerlestir(), d.ogretmenMasasinaOgrenciYerlestir(),
                                   std::nullopt, [this](bool v) { _c->setOgretmenMasasinaOgrenciYerlestir(v); });
    m->setObjectName(QStringLiteral("ogretmenMasasi"));
    y->addWidget(k);
    y->addWidget(m);
    _duzen->insertWidget(2, _secenekler);
}

bool PlanWidget::eventFilter(QObject* o, QEvent* e)
{
    if (o == _tarih && e->type() == QEvent::MouseButtonRelease) {
        _c->tarihSec();
        return true;
    }
    return QWidget::eventFilter(o, e);
}
