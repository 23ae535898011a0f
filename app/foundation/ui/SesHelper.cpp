/*
 * Passes a sound asset to the installed player and stays silent when the switch is off or no
 * player is installed.
 */
#include "foundation/ui/SesHelper.h"

#include "foundation/ui/UiOrtam.h"

namespace {
SesCalici* g_calici = nullptr;
}

void SesHelper::cal(const QString& varlik, std::optional<bool> sesAcik)
{
    // A value given by the caller overrides the setting.
    const bool acik = sesAcik.has_value() ? *sesAcik : UiOrtam::sesAcik();
    if (!acik || !g_calici)
        return;
    g_calici->cal(varlik);
}

void SesHelper::uyari()
{
    cal(QStringLiteral("assets/_standart/ses/uyari.mp3"));
}

void SesHelper::ekranAlintisi()
{
    cal(QStringLiteral("assets/_standart/ses/ekran_alinti.mp3"));
}

void SesHelper::kur(SesCalici* calici)
{
    g_calici = calici;
}
