/*
 * Builds the hall selection page from the controller's hall groups, once on construction and again
 * on each salonlarSinyali. Every run of yenile fills a fresh body instead of patching the old one.
 */
#include "plans/edit/SalonlarWidget.h"

#include "languages/Dil.h"
#include "plans/edit/PlanEditController.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "shell/parts/SecimGrupWidget.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

SalonlarWidget::SalonlarWidget(PlanEditController* c, QWidget* parent) : KaydirmaliSayfa(parent), _c(c)
{
    connect(_c, &PlanEditController::salonlarSinyali, this, &SalonlarWidget::yenile);
    yenile();
}

void SalonlarWidget::yenile()
{
    QVBoxLayout* y = _yeniGovde();
    QWidget* govde = y->parentWidget();
    for (const SecimGrupPtr& g : std::as_const(_c->salonGruplari))
        y->addWidget(new SecimListeWidget(g, govde));
    // A school without halls has nothing to choose: the page says where they are added.
    if (_c->salonlar.isEmpty()) {
        // The stretch factor 1 lets the notice take the spare height, so no trailing stretch is
        // added.
        y->addWidget(new KayitBulunmuyor(Dil::inst().salonYokSalonEkleyin(), govde), 1);
        return;
    }
    y->addStretch();
}

#include "moc_SalonlarWidget.cpp"
