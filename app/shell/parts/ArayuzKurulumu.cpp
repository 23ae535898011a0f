/*
 * Registers one instance of each presenter; as function-local statics they are built on the first
 * call and the pointers handed over stay valid until the program exits.
 */
#include "shell/parts/ArayuzKurulumu.h"

#include "shell/parts/MasaustuPlatform.h"
#include "shell/parts/OdakCercevesi.h"
#include "shell/parts/QtSesCalici.h"
#include "shell/parts/Tema.h"
#include "shell/parts/WidgetDialogSunucu.h"

namespace ArayuzKurulumu {

void kur()
{
    static WidgetDialogSunucu sunucu;
    static QtSesCalici ses;
    static MasaustuPlatform platform;
    DialogSunucu::kur(&sunucu);
    SesHelper::kur(&ses);
    PlatformServis::kur(&platform);
    Tema::paletiUygula();
    OdakCercevesi::kur();
}

} // namespace ArayuzKurulumu
