/*
 * Shows or hides the system bars through PlatformServis, on demand or by the stored full-screen
 * setting. The three entry points go through calistir, which turns a false answer into an
 * exception, so a refusal and a thrown failure are reported the same way.
 */
#include "foundation/platform/SistemHelper.h"

#include "foundation/log/LogHelper.h"
#include "foundation/platform/PlatformServis.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/HataMetni.h"

#include <stdexcept>

namespace {

void calistir(bool goster, const char* konum)
{
    try {
        if (!PlatformServis::inst().sistemCubuklari(goster))
            throw std::runtime_error("The system bars could not be changed");
    } catch (const std::exception& e) {
        HataMetni::goster(e, QString::fromLatin1(konum));
    }
}

} // namespace

void SistemHelper::kaplamalariSifirla()
{
    try {
        // isInit comes first because the settings cannot be read before it; until then the bars
        // are shown.
        const bool tamEkran = GenelAyar::inst().isInit() && GenelAyar::inst().ayarServis().isTamEkranAktif();
        calistir(!tamEkran, "SistemHelper->kaplamalariSifirla");
    } catch (const std::exception& e) {
        HataMetni::goster(e, QStringLiteral("SistemHelper->kaplamalariSifirla"));
    }
}

void SistemHelper::kaplamalariGoster()
{
    calistir(true, "SistemHelper->kaplamalariGoster");
}

void SistemHelper::kaplamalariGizle()
{
    calistir(false, "SistemHelper->kaplamalariGizle");
}
