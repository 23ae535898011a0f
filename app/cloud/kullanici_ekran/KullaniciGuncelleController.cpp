/*
 * Fills the profile form from the stored account and sends the edited values back through the
 * service. The rules are static functions, so the page gives its fields the same ones the
 * whole-form check uses.
 */
#include "cloud/kullanici_ekran/KullaniciGuncelleController.h"

#include "cloud/kullanici/KullaniciServis.h"
#include "foundation/ui/Bildirim.h"
#include "languages/DilGenel.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
QObject* anaIs() { return QCoreApplication::instance(); }
} // namespace

KullaniciGuncelleController::KullaniciGuncelleController()
{
    alanEkle(ad, adKurali());
    alanEkle(telefon, telefonKurali());
    alanEkle(email, emailKurali());
}

// An empty name gets the "do not leave empty" message, and one of 41 characters the length
// message.
HesapFormController::Kural KullaniciGuncelleController::adKurali() { return sirayla({&HesapFormController::bos, sinir(40)}); }
// The phone is optional: an empty text passes, and so does anything up to 10 characters.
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
    // The service takes name, e-mail, phone, while the form's order is name, phone, e-mail. All
    // three are strings, so a swap would still compile.
    return KullaniciServis::inst()
        .bilgiGuncelle(ad.sessizDeger(), email.sessizDeger(), telefon.sessizDeger())
        .then(anaIs(), [ben](bool tamam) {
            // The page may have closed while the request ran; the success message is shown even
            // then.
            if (ben)
                ben->mesgul.set(false);
            if (tamam) {
                const DilGenel& g = DilGenel::inst();
                Bildirim::olumlu(g.itemGuncellendi(g.itemBilgileri(g.kullanici())));
            }
            return tamam;
        });
}

#include "moc_KullaniciGuncelleController.cpp"
