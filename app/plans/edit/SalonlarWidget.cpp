#include "plans/edit/SalonlarWidget.h"

#include "plans/edit/PlanEditController.h"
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
    y->addStretch();
}

#include "moc_SalonlarWidget.cpp"
