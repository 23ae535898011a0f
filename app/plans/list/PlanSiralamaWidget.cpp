#include "plans/list/PlanSiralamaWidget.h"

#include "languages/DilGenel.h"

RadioListAyarWidget* PlanSiralamaWidget(int deger, std::function<void(int)> degisti)
{
    const DilGenel& g = DilGenel::inst();
    return new RadioListAyarWidget(deger, g.siralamaTuru(),
                                   {MenuEleman::yap(0, g.ad()), MenuEleman::yap(1, g.tarih()), MenuEleman::yap(2, g.saat())},
                                   std::move(degisti), Ikon::sirala);
}
