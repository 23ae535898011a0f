/*
 * Offers the three plan sort choices as a radio list; the values 0, 1 and 2 are the ones
 * PlanListeController::_karsilastirma switches on, so they must stay matched.
 */
#include "plans/list/PlanSiralamaWidget.h"

#include "languages/DilGenel.h"

PlanSiralamaWidget::PlanSiralamaWidget(int deger, std::function<void(int)> degisti, QWidget* parent)
    : RadioListAyarWidget(deger, DilGenel::inst().siralamaTuru(),
                          {MenuEleman::yap(0, DilGenel::inst().ad()), MenuEleman::yap(1, DilGenel::inst().tarih()),
                           MenuEleman::yap(2, DilGenel::inst().saat())},
                          std::move(degisti), Ikon::sirala, false, parent)
{
}

#include "moc_PlanSiralamaWidget.cpp"
