/*
 * Adds a subscription to the base controller's load and close: each event of the settings object
 * starts a fetch, and the sound follows once it succeeds.
 */
#include "cloud/mesaj_ekran/MesajController.h"

#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/SesHelper.h"

#include <QPointer>

MesajController::MesajController() = default;

void MesajController::yuklendi()
{
    MesajControllerBase::yuklendi();
    if (!GenelAyar::inst().isInit())
        return;
    QPointer<MesajController> ben(this);
    _abonelik = GenelAyar::inst().mesajOlayinaAboneOl([ben](bool) {
        if (!ben)
            return;
        ben->esitle().then(QtFuture::Launch::Sync,
                           [] { SesHelper::cal(QStringLiteral("assets/_standart/ses/mesaj_gonder.mp3")); });
    });
}

void MesajController::kapatildi()
{
    // 0 means no subscription was made, as when the settings were not ready at load.
    if (_abonelik != 0 && GenelAyar::inst().isInit())
        GenelAyar::inst().mesajOlayiAboneligiBitir(_abonelik);
    _abonelik = 0;
    MesajControllerBase::kapatildi();
}

#include "moc_MesajController.cpp"
