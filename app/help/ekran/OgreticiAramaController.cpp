/*
 * Reads tutorials and topics through the subclass, filters the tutorials by search text and
 * version, and signals the screen; the first listing runs on load, later ones on each text change.
 */
#include "help/ekran/OgreticiAramaController.h"

#include "foundation/device/CihazData.h"
#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/HataMetni.h"

#include <exception>

void OgreticiAramaController::listele()
{
    if (mesgul.sessizDeger())
        return;
    mesgul.set(true);
    const QString arama = aramaMetni.sessizDeger();
    _liste = {};
    _gruplar.clear();
    try {
        _liste = OgreticiListeleme::ogreticiler(_ogreticileriOku(), arama, CihazData::inst().surum);
        _gruplar = _gruplariOku();
    } catch (const std::exception& e) {
        // A data base error clears the busy marker and says so, so the screen
        // can list again on the next change.
        mesgul.set(false);
        HataMetni::goster(e, _yer());
        return;
    }
    // Sent while still marked busy, so a directly connected slot that calls listele() again is
    // dropped instead of recursing.
    emit degisti(true);
    mesgul.set(false);
}

void OgreticiAramaController::yuklendi()
{
    listele();
    aramaMetni.dinle(this, [this](const QString& metin) {
        listele();
        if (!metin.isEmpty())
            _aramaBildir(metin);
    });
}

void OgreticiAramaController::kapatildi()
{
    // Ends the listening, so a later text change starts no listing.
    disconnect(&aramaMetni, nullptr, this, nullptr);
}

#include "moc_OgreticiAramaController.cpp"
