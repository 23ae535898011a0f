#include "plans/edit/SalonlarWidget.h"

#include "plans/edit/PlanEditController.h"
#include "shell/parts/SecimGrupWidget.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

SalonlarWidget::SalonlarWidget(PlanEditController* c, QWidget* parent) : QWidget(parent), _c(c)
{
    _duzen = new QVBoxLayout(this);
    _duzen->setContentsMargins(0, 0, 0, 0);
    connect(_c, &PlanEditController::salonlarSinyali, this, &SalonlarWidget::yenile);
    yenile();
}

void SalonlarWidget::yenile()
{
    if (_icerik) {
        _icerik->hide();
        _icerik->deleteLater();
    }
    auto* alan = new QScrollArea(this);
    alan->setWidgetResizable(true);
    alan->setFrameShape(QFrame::NoFrame);
    _icerik = alan;
    auto* govde = new QWidget;
    auto* y = new QVBoxLayout(govde);
    for (const SecimGrupPtr& g : std::as_const(_c->salonGruplari))
        y->addWidget(new SecimListeWidget(g, govde));
    y->addStretch();
    alan->setWidget(govde);
    _duzen->addWidget(alan);
}
