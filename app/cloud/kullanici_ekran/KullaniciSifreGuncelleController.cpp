/*
 * Checks a new password typed twice, hands it to the account service and, on success, closes the
 * screen before the notice is shown.
 */
#include "cloud/kullanici_ekran/KullaniciSifreGuncelleController.h"

#include "cloud/kullanici/KullaniciServis.h"
#include "cloud/kullanici_ekran/HesapGezinti.h"
#include "foundation/ui/Bildirim.h"
#include "languages/DilGenel.h"

#include <QCoreApplication>

KullaniciSifreGuncelleController::KullaniciSifreGuncelleController()
{
    alanEkle(sifre, &HesapFormController::bos);
    alanEkle(sifreTekrar, &HesapFormController::bos);
}

QFuture<bool> KullaniciSifreGuncelleController::guncelle()
{
    if (!formuDogrula())
        return QtFuture::makeReadyFuture(false);
    // As typed: blanks and case count.
    if (sifre.sessizDeger() != sifreTekrar.sessizDeger()) {
        Bildirim::uyari(DilGenel::inst().sifrelerAyniDegil());
        return QtFuture::makeReadyFuture(false);
    }
    // The lambda captures nothing of this controller, so it does not depend on the controller
    // outliving kapat(). A failed future skips it and reaches the caller as a failure.
    return KullaniciServis::inst().sifreGuncelle(sifre.sessizDeger()).then(QCoreApplication::instance(), [](bool tamam) {
        if (tamam) {
            HesapGezinti::kapat();
            const DilGenel& g = DilGenel::inst();
            Bildirim::olumlu(g.itemGuncellendi(g.sifre()));
        }
        return tamam;
    });
}

#include "moc_KullaniciSifreGuncelleController.cpp"
