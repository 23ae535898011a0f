/*
 * Marks the news as seen when the screen loads, then reads the tutorials grouped by version and
 * announces them with degisti.
 */
#include "help/ekran/YeniliklerController.h"

#include "foundation/device/CihazData.h"
#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/HataMetni.h"
#include "help/servis/OgreticiKontrolServis.h"
#include "help/sistem/OgreticiListeleme.h"
#include "help/sistem/VeritabaniSistem.h"

#include <exception>

void YeniliklerController::yuklendi()
{
    OgreticiKontrolServis::inst().yeniliklerGoruldu();
    listele();
}

void YeniliklerController::listele()
{
    // Emptied first, so a failed read leaves no old groups behind. The failure is shown to the
    // user and degisti is not sent.
    _gruplar.clear();
    try {
        _gruplar = OgreticiListeleme::surumGruplari(VeritabaniSistem::inst().ogretici().listele(false), CihazData::inst().surum);
    } catch (const std::exception& e) {
        HataMetni::goster(e, QStringLiteral("YeniliklerController->listele"));
        return;
    }
    emit degisti(true);
}

#include "moc_YeniliklerController.cpp"
