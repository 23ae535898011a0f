/*
 * Assembles the profile page on the shared form frame: three fields, the update button and the
 * busy overlay, each bound to the controller.
 */
#include "cloud/kullanici_ekran/KullaniciGuncelleEkran.h"

#include "cloud/kullanici_ekran/KullaniciGuncelleController.h"
#include "languages/DilGenel.h"

KullaniciGuncelleEkran::KullaniciGuncelleEkran()
    : HesapFormEkran(QStringLiteral("KullaniciGuncelleEkran"), DilGenel::inst().itemBilgileri(DilGenel::inst().kullanici()),
                     DilGenel::inst().itemBilgileri(DilGenel::inst().kullanici()))
{
    const DilGenel& g = DilGenel::inst();
    _c = controllerEkle(new KullaniciGuncelleController);
    formBagla(_c);
    // Each rule comes from the same function the controller registered for that text, so a field's
    // own message and the whole-form check cannot disagree.
    alanEkle(g.adSoyad(), _c->ad, KullaniciGuncelleController::adKurali());
    FormAlani::Secenekler rakam;
    rakam.rakam = true;
    alanEkle(g.telefon(), _c->telefon, KullaniciGuncelleController::telefonKurali(), rakam);
    alanEkle(g.email(), _c->email, KullaniciGuncelleController::emailKurali());
    anaDugme(g.guncelle(), [c = _c] { c->guncelle(); });
    mesgulBagla(_c->mesgul);
}

#include "moc_KullaniciGuncelleEkran.cpp"
