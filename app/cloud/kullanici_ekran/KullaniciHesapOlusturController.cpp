/*
 * Checks the account creation form, sends it to the service and closes the screen once the account
 * exists. The other two ways out replace the screen with sign-in or with the forgotten password
 * page.
 */
#include "cloud/kullanici_ekran/KullaniciHesapOlusturController.h"

#include "cloud/kullanici/KullaniciServis.h"
#include "cloud/kullanici_ekran/HesapGezinti.h"
#include "cloud/kullanici_ekran/KullaniciGirisEkran.h"
#include "cloud/kullanici_ekran/KullaniciSifremiUnuttumEkran.h"
#include "foundation/ui/Bildirim.h"
#include "languages/DilGenel.h"

#include <QCoreApplication>

KullaniciHesapOlusturController::KullaniciHesapOlusturController()
{
    // The phone is not registered here, so the form check passes over it and it is sent as it
    // stands.
    alanEkle(ad, adKurali());
    alanEkle(email, emailKurali());
    alanEkle(sifre, &HesapFormController::bos);
    alanEkle(sifreTekrar, &HesapFormController::bos);
}

HesapFormController::Kural KullaniciHesapOlusturController::adKurali()
{
    return sirayla({&HesapFormController::bos, sinir(40)});
}

HesapFormController::Kural KullaniciHesapOlusturController::emailKurali()
{
    // The length rule comes before the form of the address.
    return sirayla({&HesapFormController::bos, sinir(50), &HesapFormController::email});
}

QFuture<bool> KullaniciHesapOlusturController::olustur()
{
    if (!formuDogrula())
        return QtFuture::makeReadyFuture(false);
    // Both passwords are known to be filled by now. The comparison is exact, so a difference in
    // case or a trailing blank is refused before anything is sent.
    if (sifre.sessizDeger() != sifreTekrar.sessizDeger()) {
        Bildirim::uyari(DilGenel::inst().sifrelerAyniDegil());
        return QtFuture::makeReadyFuture(false);
    }
    return KullaniciServis::inst()
        .ekle(ad.sessizDeger(), email.sessizDeger(), sifre.sessizDeger(), telefon.sessizDeger())
        .then(QCoreApplication::instance(), [](bool olustu) {
            // On failure the screen stays open with what was typed; the service has already told
            // the user why.
            if (olustu)
                HesapGezinti::kapat();
            return olustu;
        });
}

void KullaniciHesapOlusturController::girisYap() { HesapGezinti::yerineAc(new KullaniciGirisEkran); }

void KullaniciHesapOlusturController::sifremiUnuttum() { HesapGezinti::yerineAc(new KullaniciSifremiUnuttumEkran); }

#include "moc_KullaniciHesapOlusturController.cpp"
