#include "reports/screens/RaporAyarController.h"

#include "foundation/ui/Bildirim.h"

void RaporAyarController::yuklendi()
{
    if (!arguman.canConvert<RaporAyarControllerArgument>())
        return;
    const auto a = arguman.value<RaporAyarControllerArgument>();
    if (!a.plan)
        return;
    plan.set(*a.plan);
    isTekPlan.set(true);
}

void RaporAyarController::onKapat(bool sonuc)
{
    Bildirim::hepsiniKapat();
    if (kapatici)
        kapatici(sonuc ? QVariant(true) : QVariant());
}
