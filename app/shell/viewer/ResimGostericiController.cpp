/*
 * Hands the picture from the route argument to the screen and offers it for saving. The load step
 * publishes title and bytes, then clears the busy flag; sharing later reads those same two values.
 */
#include "shell/viewer/ResimGostericiController.h"

#include "foundation/files/FileHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/HataMetni.h"
#include "languages/DilGenel.h"

#include <exception>

ResimGostericiController::ResimGostericiController()
    : baslik(DilGenel::inst().resim())
{
}

void ResimGostericiController::yuklendi()
{
    if (!arguman) {
        if (ekraniKapat)
            ekraniKapat();
        // Shown after the screen is left, because leaving it closes every open notice and would
        // take this one along.
        Bildirim::uyari(DilGenel::inst().itemSecmediniz(DilGenel::inst().resim()));
        return;
    }
    baslik.set(arguman->baslik);
    uint8List = arguman->bytes;
    emit resimGeldi(uint8List);
    mesgul.set(false);
}

void ResimGostericiController::paylas()
{
    // Saved as "png" whatever the picture's own encoding is.
    try {
        FileHelper::paylasVeyaIndir({DosyaData::fromByteArray(baslik.sessizDeger(), uint8List, QStringLiteral("png"))});
    } catch (const std::exception& e) {
        HataMetni::goster(e, QStringLiteral("ResimGostericiController->paylas"));
    }
}

#include "moc_ResimGostericiController.cpp"
