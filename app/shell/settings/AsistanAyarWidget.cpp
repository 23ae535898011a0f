/*
 * Finds the assistant's row in the shared settings list and offers its choices in a radio dialog,
 * so storing and follow-up stay in the row's own code.
 */
#include "shell/settings/AsistanAyarWidget.h"

#include "shell/parts/ListeDialog.h"
#include "shell/settings/AyarlarSatirlari.h"

bool AsistanAyarWidget::ayarDialog()
{
    for (const AyarlarSatiri& satir : AyarlarSatirlari::liste()) {
        if (satir.anahtar != AyarServis::Anahtar::asistan)
            continue;
        MenuElemanListe secenekler;
        MenuElemanPtr secili;
        const int deger = satir.deger();
        for (const AyarSecenegi& s : satir.secenekler) {
            MenuElemanPtr e = MenuEleman::yap(s.deger, s.yazi);
            // When no choice equals the stored value this stays null, and whichever choice is
            // picked goes on to be stored.
            if (s.deger == deger)
                secili = e;
            secenekler.append(e);
        }
        const MenuElemanPtr secilen = ListeDialog::radioDialog(satir.baslik, secenekler, std::nullopt, false, secili);
        // A dismissed dialog answers the preselected choice: nothing changes.
        if (!secilen || secilen == secili)
            return false;
        return satir.sec(secilen->deger.toInt());
    }
    // Reached only when the list holds no assistant row.
    return false;
}
