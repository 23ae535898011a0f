#include "plans/edit/PlanWidget.h"

#include "engine/state/Gozlemci.h"
#include "foundation/entities/UniqEntity.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "plans/edit/PlanEditController.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/parts/Tema.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The empty-field hint under a plan field: said once the user has left the
// field or tried to save, and never on a form that was just opened or reset.
// Its line keeps its space, so the fields do not move when it comes and goes.
class BosAlanUyarisi : public QLabel
{
public:
    BosAlanUyarisi(PlanEditController* c, QLineEdit* kutu, QWidget* parent)
        : QLabel(DilGenel::inst().bosBirakmayiniz(), parent), _kutu(kutu)
    {
        setObjectName(QStringLiteral("bosUyarisi"));
        setStyleSheet(QStringLiteral("color:%1;").arg(Tema::kirmizi().name()));
        QSizePolicy yer = sizePolicy();
        yer.setRetainSizeWhenHidden(true);
        setSizePolicy(yer);
        kutu->installEventFilter(this);
        QObject::connect(kutu, &QLineEdit::textChanged, this, [this] { _guncelle(); });
        new Gozlemci(this, [this, c] {
            if (c->formSurumu.deger() != _surum) {
                _surum = c->formSurumu.sessizDeger();
                _birakildi = false;
            }
            _denetlendi = c->alanlarDenetlendi.deger();
            _guncelle();
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == _kutu && e->type() == QEvent::FocusOut) {
            const auto neden = static_cast<QFocusEvent*>(e)->reason();
            if (neden != Qt::PopupFocusReason && neden != Qt::ActiveWindowFocusReason) {
                _birakildi = true;
                _guncelle();
            }
        }
        return QLabel::eventFilter(o, e);
    }

private:
    // Blanks or invisible characters alone fill no field, as they name no plan.
    void _guncelle() { setVisible((_birakildi || _denetlendi) && UniqEntity::adBos(_kutu->text())); }

    QLineEdit* _kutu;
    int _surum = -1;
    bool _birakildi = false;
    bool _denetlendi = false;
};

// A labelled field with the empty-field hint under it.
QWidget* alan(PlanEditController* c, const QString& etiket, QLineEdit* kutu, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* y = new QVBoxLayout(w);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(2);
    auto* l = new QLabel(etiket, w);
    l->setFont(Tema::yazi(10));
    y->addWidget(l);
    y->addWidget(kutu);
    y->addWidget(new BosAlanUyarisi(c, kutu, w));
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
    _duzen->addWidget(alan(_c, g.ad(), _ad, this));
    auto* satir = new QHBoxLayout;
    satir->addWidget(alan(_c, g.tarih(), _tarih, this), 2);
    satir->addWidget(alan(_c, Dil::inst().dersSaati(), _saat, this), 1);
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

// The date field opens the date picker on a click and, as a drop-down does,
// on Space, Enter, Alt+Down or F4.
bool PlanWidget::eventFilter(QObject* o, QEvent* e)
{
    if (o == _tarih && e->type() == QEvent::MouseButtonRelease) {
        _c->tarihSec();
        return true;
    }
    if (o == _tarih && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const auto kip = k->modifiers() & ~Qt::KeypadModifier;
        const bool ac = (kip == Qt::NoModifier && (k->key() == Qt::Key_Space || k->key() == Qt::Key_Return
                                                   || k->key() == Qt::Key_Enter || k->key() == Qt::Key_F4))
                        || (kip == Qt::AltModifier && k->key() == Qt::Key_Down);
        if (ac) {
            _c->tarihSec();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

#include "moc_PlanWidget.cpp"
