/*
 * Shows one flat button per editor page and, below a thin line, the counts of chosen students and
 * seats. A click does not restyle anything itself: it asks the controller for the page, and the
 * controller's sayfaSinyali leads back to yenile. A page change made by the controller, such as a
 * jump to a missing entry, therefore moves the highlight in the same way.
 */
#include "plans/edit/ButtonlarWidget.h"

#include "engine/state/Gozlemci.h"
#include "foundation/util/ListeExtension.h"
#include "foundation/util/SayiExtension.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "plans/edit/PlanEditController.h"
#include "shell/parts/Tema.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ButtonlarWidget::ButtonlarWidget(PlanEditController* c, QWidget* parent) : QWidget(parent), _c(c)
{
    setObjectName(QStringLiteral("sayfaDugmeleri"));
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(8, 4, 8, 4);
    y->setSpacing(2);
    auto* satir = new QHBoxLayout;
    const Dil& d = Dil::inst();
    const QStringList yazilar{d.plan(), d.ders(), d.salon(), d.gozetmen()};
    for (int i = 0; i < yazilar.size(); ++i) {
        auto* b = new QPushButton(yazilar.at(i), this);
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setObjectName(QStringLiteral("sayfa%1").arg(i));
        // The position in yazilar is the page number: 0 plan, 1 courses, 2 halls, 3 proctors.
        // _isGecerli jumps by the same numbers, so reordering the texts would send it to the wrong
        // page.
        connect(b, &QPushButton::clicked, this, [this, i] { _c->sayfayaGit(i); });
        satir->addWidget(b, 1);
        _dugmeler << b;
    }
    y->addLayout(satir);
    auto* ayrac = new QFrame(this);
    ayrac->setFixedHeight(1);
    ayrac->setStyleSheet(QStringLiteral("background:%1;").arg(Tema::bolucu().name()));
    y->addWidget(ayrac);
    auto* sayilar = new QHBoxLayout;
    _ogrenci = new QLabel(this);
    _kapasite = new QLabel(this);
    sayilar->addWidget(_ogrenci);
    sayilar->addStretch();
    sayilar->addWidget(_kapasite);
    y->addLayout(sayilar);
    // The lambda writes to both labels, so they have to be created before it.
    new Gozlemci(this, [this] {
        _ogrenci->setText(SayiExtension::toAdetDil(_c->secilenOgrenciSayisi.deger(), Dil::inst().adetOgrenci(),
                                                   Dil::inst().adetOgrenciCogul()));
        _kapasite->setText(ListeExtension::toDizDil({DilGenel::inst().kapasite(), Tema::sayi(_c->toplamYer.deger())}));
    });
    connect(_c, &PlanEditController::sayfaSinyali, this, &ButtonlarWidget::yenile);
    // The buttons get their first style here, without waiting for a page signal.
    yenile();
}

void ButtonlarWidget::yenile()
{
    const int secili = _c->sayfaController.sessizDeger();
    for (int i = 0; i < _dugmeler.size(); ++i) {
        const bool b = i == secili;
        _dugmeler[i]->setStyleSheet(QStringLiteral("QPushButton{border:none;padding:6px;color:%1;font-weight:%2;}")
                                        .arg((b ? Tema::ikincil() : Tema::yazi()).name(), b ? QStringLiteral("bold") : QStringLiteral("normal")));
    }
}

#include "moc_ButtonlarWidget.cpp"
