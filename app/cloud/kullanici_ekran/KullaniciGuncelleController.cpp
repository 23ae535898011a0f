#include "cloud/kullanici_ekran/KullaniciGuncelleController.h"

#include "cloud/kullanici/KullaniciServis.h"
#include "cloud/kullanici_ekran/HesapGezinti.h"
#include "cloud/kullanici_ekran/KullaniciGirisEkran.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/ui/Bildirim.h"
#include "languages/DilGenel.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
QObject* anaIs() { return QCoreApplication::instance(); }

bool sifrelerAyni(const QString& a, const QString& b)
{
    // As typed: blanks and case count.
    if (a == b)
        return true;
    Bildirim::uyari(DilGenel::inst().sifrelerAyniDegil());
    return false;
}
} // namespace

KullaniciGuncelleController::KullaniciGuncelleController()
{
    alanEkle(ad, adKurali());
    alanEkle(telefon, telefonKurali());
    alanEkle(email, emailKurali());
}

HesapFormController::Kural KullaniciGuncelleController::adKurali() { return sirayla({&HesapFormController::bos, sinir(40)}); }
HesapFormController::Kural KullaniciGuncelleController::telefonKurali() { return sinir(10); }
HesapFormController::Kural KullaniciGuncelleController::emailKurali() { return sirayla({&HesapFormController::bos, sinir(50)}); }

void KullaniciGuncelleController::yuklendi()
{
    kayit = KullaniciServis::inst().getKullaniciData();
    ad.set(kayit.e);
    telefon.set(kayit.c);
    email.set(kayit.d);
}

QFuture<bool> KullaniciGuncelleController::guncelle()
{
    if (!formuDogrula())
        return QtFuture::makeReadyFuture(false);
    mesgul.set(true);
    QPointer<KullaniciGuncelleController> ben(this);
    return KullaniciServis::inst()
        .bilgiGuncelle(ad.sessizDeger(), email.sessizDeger(), telefon.sessizDeger())
        .then(anaIs(), [ben](bool tamam) {
            if (ben)
                ben->mesgul.set(false);
            if (tamam) {
                const DilGenel& g = DilGenel::inst();
                Bildirim::olumlu(g.itemGuncellendi(g.itemBilgileri(g.kullanici())));
            }
            return tamam;
        });
}

KullaniciSifreGuncelleController::KullaniciSifreGuncelleController()
{
    alanEkle(sifre, &HesapFormController::bos);
    alanEkle(sifreTekrar, &HesapFormController::bos);
}

QFuture<bool> KullaniciSifreGuncelleController::guncelle()
{
    if (!formuDogrula() || !sifrelerAyni(sifre.sessizDeger(), sifreTekrar.sessizDeger()))
        return QtFuture::makeReadyFuture(false);
    return KullaniciServis::inst().sifreGuncelle(sifre.sessizDeger()).then(anaIs(), [](bool tamam) {
        if (tamam) {
            HesapGezinti::kapat();
            const DilGenel& g = DilGenel::inst();
            Bildirim::olumlu(g.itemGuncellendi(g.sifre()));
        }
        return tamam;
    });
}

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
        .then(anaIs(), [](bool tamam) {
            if (tamam) {
                HesapGezinti::yerineAc(new KullaniciGirisEkran);
                const DilGenel& g = DilGenel::inst();
                Bildirim::olumlu(g.itemGuncellendi(g.sifre()));
            }
            return tamam;
        });
}
