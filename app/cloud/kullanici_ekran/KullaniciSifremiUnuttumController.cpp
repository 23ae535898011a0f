/*
 * Resets a forgotten password in two steps that share the e-mail value: one asks the service for a
 * code, the other sends address, code and new password. Each checks its input first and, when that
 * fails, warns and returns a ready false without calling the service. Nothing here records that a
 * code was requested; the second step just needs the code field filled.
 */
#include "cloud/kullanici_ekran/KullaniciSifremiUnuttumController.h"

#include "cloud/kullanici/KullaniciServis.h"
#include "cloud/kullanici_ekran/HesapGezinti.h"
#include "cloud/kullanici_ekran/KullaniciGirisEkran.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/ui/Bildirim.h"
#include "languages/DilGenel.h"

#include <QCoreApplication>

QFuture<bool> KullaniciSifremiUnuttumController::sifirlamaKoduGonder()
{
    const DilGenel& g = DilGenel::inst();
    if (!InternetHelper::isEmailGecerli(email.sessizDeger())) {
        Bildirim::uyari(g.itemGecersiz(g.email()));
        return QtFuture::makeReadyFuture(false);
    }
    return KullaniciServis::inst().sifreSifirlamaKoduGonder(email.sessizDeger());
}

QFuture<bool> KullaniciSifremiUnuttumController::sifreSifirla()
{
    // Its own checks in order, only the first that fails is told.
    const DilGenel& g = DilGenel::inst();
    std::optional<QString> hata;
    // With a valid address, an empty code and two different passwords, the code alone is reported.
    // The comparison comes last, so the new password is known not to be empty there.
    if (!InternetHelper::isEmailGecerli(email.sessizDeger()))
        hata = g.itemGecersiz(g.email());
    else if (kod.sessizDeger().isEmpty())
        hata = g.itemGecersiz(g.sifirlamaKodu());
    else if (sifre.sessizDeger().isEmpty())
        hata = g.itemGecersiz(g.sifre());
    else if (sifre.sessizDeger() != sifreTekrar.sessizDeger())
        hata = g.sifrelerAyniDegil();
    if (hata) {
        Bildirim::uyari(*hata);
        return QtFuture::makeReadyFuture(false);
    }
    return KullaniciServis::inst()
        .sifreSifirla(email.sessizDeger(), kod.sessizDeger(), sifre.sessizDeger())
        .then(QCoreApplication::instance(), [](bool tamam) {
            if (tamam) {
                HesapGezinti::yerineAc(new KullaniciGirisEkran);
                const DilGenel& g = DilGenel::inst();
                Bildirim::olumlu(g.itemGuncellendi(g.sifre()));
            }
            return tamam;
        });
}

#include "moc_KullaniciSifremiUnuttumController.cpp"
