/*
 * Deletes all data after a confirmation, then reports the outcome as a notice. The data base and
 * the synchronisation step are reached through the shared environment object, which has to be
 * filled in beforehand.
 */
#include "shell/settings/DataIslemleriController.h"

#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/StringExtension.h"
#include "languages/DilGenel.h"
#include "shell/backup/VeriIslemleriOrtami.h"
#include "shell/backup/YedekGunluk.h"
#include "shell/backup/YedekVeritabani.h"

#include <exception>

void DataIslemleriController::tumVerileriSil()
{
    const DilGenel& g = DilGenel::inst();
    DialogArgumanlari soru;
    soru.baslik = g.uyari();
    soru.mesaj = StringExtension::cumleleriBirlestir(g.tumVerilerSilinecek(), g.devamEtmekIstediginizdenEminMisiniz());
    soru.olumluYazi = g.sil();
    soru.olumsuzYazi = g.iptal();
    soru.ekOnaySayisi = 10;
    soru.olumsuzVarsayilan = true;
    if (!Dialoglar::goster(soru)) {
        Bildirim::uyari(g.iptalEdildi());
        return;
    }

    // Set only once the user has agreed, so a cancelled question never shows the busy state.
    mesgul.set(true);
    const VeriIslemleriOrtami& ortam = VeriIslemleriOrtami::inst();
    bool silindi = false;
    try {
        // An unbound data base, a false answer and a caught exception all leave this false and end
        // in the same "could not delete" notice.
        silindi = ortam.veritabani && ortam.veritabani->tumVerileriSil();
    } catch (const std::exception& e) {
        YedekGunluk::ekle(QString::fromUtf8(e.what()), QStringLiteral("DataIslemleriController->tumVerileriSil"));
    }
    if (silindi) {
        // The synchronisation side is cleared only after the local deletion succeeded, and only if
        // a step is bound.
        if (ortam.esitlemeTumVerileriSil)
            ortam.esitlemeTumVerileriSil();
        Bildirim::olumlu(g.silindi());
    } else {
        Bildirim::uyari(g.silinemedi());
    }
    mesgul.set(false);
}

#include "moc_DataIslemleriController.cpp"
