/*
 * Pushes the tutorial screens onto the active navigator, passing the group or tutorial along as
 * the route argument. Without a navigator nothing opens.
 */
#include "help/ekran/OgreticiEkranlari.h"

#include "engine/state/Gezgin.h"
#include "help/ekran/OgreticiDetayController.h"
#include "help/ekran/OgreticiDetayEkran.h"
#include "help/ekran/OgreticilerController.h"
#include "help/ekran/OgreticilerEkran.h"
#include "help/ekran/YeniliklerEkran.h"

namespace OgreticiEkranlari {

void ogreticilerEkraniAc()
{
    if (Gezgin* g = Gezgin::aktif())
        g->push(new OgreticilerEkran);
}

void grupEkraniAc(const OgreticiGrupEntity& grup)
{
    if (Gezgin* g = Gezgin::aktif())
        g->push(new GrupOgreticileriEkran, QVariant::fromValue(GrupOgreticileriControllerArgument{grup}));
}

void detayEkraniAc(const OgreticiEntity& ogretici, int sayfa, std::function<void()> kapandi)
{
    Gezgin* g = Gezgin::aktif();
    // The callback still runs here, so a caller waiting for the screen to close is not left
    // hanging.
    if (!g) {
        if (kapandi)
            kapandi();
        return;
    }
    // The controller compares the argument's type exactly, so the variant has to hold this very
    // struct.
    g->push(new OgreticiDetayEkran, QVariant::fromValue(OgreticiDetayControllerArgument{ogretici, sayfa}),
            [kapandi](const QVariant&) {
                if (kapandi)
                    kapandi();
            });
}

void yeniliklerEkraniAc()
{
    if (Gezgin* g = Gezgin::aktif())
        g->push(new YeniliklerEkran);
}

} // namespace OgreticiEkranlari
