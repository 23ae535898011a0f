/*
 * Drives the sign-in form, the sign-out from its menu and the prompt that offers to sign in. A
 * sign-in passes the form check, raises the busy flag and waits for the service; on success the
 * app goes to the welcome screen. The prompt is static, so it works without a sign-in screen, and
 * its future lets a caller wait until the screen it opened has closed.
 */
#include "cloud/kullanici_ekran/KullaniciGirisController.h"

#include "cloud/kullanici/KullaniciServis.h"
#include "cloud/kullanici_ekran/HesapGezinti.h"
#include "cloud/kullanici_ekran/KullaniciGirisEkran.h"
#include "cloud/kullanici_ekran/KullaniciHesapOlusturEkran.h"
#include "cloud/kullanici_ekran/KullaniciSifremiUnuttumEkran.h"
#include "engine/state/Gezgin.h"
#include "foundation/log/LogHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "languages/DilGenel.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPromise>

KullaniciGirisController::KullaniciGirisController()
{
    // Sign-in only asks that both fields are filled; the form of the address is not checked here.
    alanEkle(email, &HesapFormController::bos);
    alanEkle(sifre, &HesapFormController::bos);
}

QFuture<bool> KullaniciGirisController::girisYap()
{
    if (!formuDogrula())
        return QtFuture::makeReadyFuture(false);
    mesgul.set(true);
    // The controller may be gone when the answer arrives, so only the busy flag depends on it; the
    // steps after a successful sign-in run either way.
    QPointer<KullaniciGirisController> ben(this);
    return KullaniciServis::inst()
        .girisYap(email.sessizDeger(), sifre.sessizDeger())
        .then(QCoreApplication::instance(), [ben](bool girdi) {
            if (ben)
                ben->mesgul.set(false);
            if (girdi) {
                GenelAyar::inst().ayarServis().setDeger(8, 0, -1);
                GenelAyar::inst().karsilamaEkraninaGit();
                Bildirim::olumlu(DilGenel::inst().girisYapildi());
            }
            return girdi;
        });
}

QFuture<bool> KullaniciGirisController::cikisYap()
{
    return KullaniciServis::inst()
        .cikisYap()
        .then(QCoreApplication::instance(),
              [](bool cikti) {
                  if (cikti)
                      Bildirim::bilgi(DilGenel::inst().cikisYapildi());
                  return cikti;
              })
        .onFailed(QCoreApplication::instance(), [](const std::exception& e) {
            return KullaniciServis::cikisHatasiniGoster(e, QStringLiteral("KullaniciGirisController->cikisYap"));
        });
}

// The new screen replaces this one, so moving back and forth between sign-in and account creation
// does not pile up screens.
void KullaniciGirisController::hesapOlustur() { HesapGezinti::yerineAc(new KullaniciHesapOlusturEkran); }

void KullaniciGirisController::sifremiUnuttum() { HesapGezinti::yerineAc(new KullaniciSifremiUnuttumEkran); }

QFuture<void> KullaniciGirisController::oturumAcmakIstermisiniz()
{
    const DilGenel& g = DilGenel::inst();
    DialogArgumanlari a;
    a.baslik = g.uyari();
    a.mesaj = g.oturumAcmanizGerekiyor() + QStringLiteral(". ") + g.simdiOturumAcmakIstermisiniz();
    a.olumsuzYazi = g.iptal();
    a.olumluYazi = g.evet();
    bool evet = false;
    try {
        evet = Dialoglar::goster(a);
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("KullaniciGirisController->oturumAcmakIstermisiniz"));
    }
    Gezgin* gezgin = Gezgin::aktif();
    // A refusal, a dialog that threw and a missing navigator all end here with a completed future,
    // so a waiting caller goes on at once.
    if (!evet || !gezgin)
        return QtFuture::makeReadyFuture();
    // The promise must outlive this function, and QPromise cannot be copied, so the slot below
    // shares ownership of it.
    auto soz = std::make_shared<QPromise<void>>();
    soz->start();
    auto* ekran = new KullaniciGirisEkran;
    // Connected before the push so the closing cannot be missed. The future completes however the
    // screen closed and carries no result, so it does not tell whether the user signed in.
    QObject::connect(ekran, &Sayfa::kapatildi, ekran, [soz] { soz->finish(); });
    gezgin->push(ekran);
    return soz->future();
}

#include "moc_KullaniciGirisController.cpp"
