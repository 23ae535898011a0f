/*
 * Picks the how-to list, downloaded entries before the app's own checklist, and publishes it.
 */
#include "help/ekran/KullanimController.h"

#include "help/servis/KullanimServis.h"

QList<KullanimData> KullanimController::getKullanimListe()
{
    KullanimServis& servis = KullanimServis::inst();
    const QList<KullanimData> indirilen = servis.getKullanimListe();
    if (!indirilen.isEmpty())
        return indirilen;
    return servis.kullanimListesi ? servis.kullanimListesi() : QList<KullanimData>{};
}

void KullanimController::yuklendi()
{
    // Set before yukleniyor drops, so a finished load already has its list.
    liste.set(getKullanimListe());
    yukleniyor.set(false);
}

#include "moc_KullanimController.cpp"
