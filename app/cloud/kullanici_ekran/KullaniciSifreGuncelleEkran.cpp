/*
 * Lays out the two password fields of the change form and passes the button press on to the
 * controller.
 */
#include "cloud/kullanici_ekran/KullaniciSifreGuncelleEkran.h"

#include "cloud/kullanici_ekran/KullaniciSifreGuncelleController.h"
#include "languages/DilGenel.h"

KullaniciSifreGuncelleEkran::KullaniciSifreGuncelleEkran()
    : HesapFormEkran(QStringLiteral("KullaniciSifreGuncelleEkran"), DilGenel::inst().itemGuncelle(DilGenel::inst().sifre()),
                     DilGenel::inst().itemBilgileri(DilGenel::inst().sifre()))
{
    const DilGenel& g = DilGenel::inst();
    // The controller has to exist first: the form binding, the hidden-text flag and both fields
    // below refer to it or its members.
    _c = controllerEkle(new KullaniciSifreGuncelleController);
    formBagla(_c);
    FormAlani::Secenekler sifre;
    sifre.gizli = &_c->sifreGizli;
    alanEkle(g.sifre(), _c->sifre, &HesapFormController::bos, sifre);
    alanEkle(g.sifreTekrar(), _c->sifreTekrar, &HesapFormController::bos, sifre);
    anaDugme(g.guncelle(), [c = _c] { c->guncelle(); });
}

#include "moc_KullaniciSifreGuncelleEkran.cpp"
