/*
 * Supplies the signed-in address and runs the account deletion: confirmation, the service call,
 * then the return to the welcome screen. Declining, a failed dialog and a failed deletion all
 * answer false.
 */
#include "cloud/kullanici_ekran/KullaniciAyarController.h"

#include "cloud/kullanici/KullaniciServis.h"
#include "foundation/log/LogHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "languages/DilGenel.h"

#include <QCoreApplication>

void KullaniciAyarController::yuklendi() { email.set(KullaniciServis::inst().getKullaniciData().d); }

QFuture<bool> KullaniciAyarController::hesabimiSil()
{
    const DilGenel& g = DilGenel::inst();
    DialogArgumanlari a;
    a.baslik = g.uyari();
    a.mesaj = g.hesabimiSilAciklama();
    a.olumsuzYazi = g.iptal();
    a.olumluYazi = g.sil();
    // These come on top of the first confirmation: 1 + 10 makes eleven in all.
    a.ekOnaySayisi = 10;
    a.olumsuzVarsayilan = true;
    // Stays false when the dialog throws, so an error while asking counts as a refusal and nothing
    // is deleted.
    bool onay = false;
    try {
        onay = Dialoglar::goster(a);
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("KullaniciAyarController->hesabimiSil"));
    }
    if (!onay) {
        Bildirim::bilgi(g.iptalEdildi());
        return QtFuture::makeReadyFuture(false);
    }
    return KullaniciServis::inst()
        .hesabimiSil()
        .then(QCoreApplication::instance(),
              [](bool silindi) {
                  if (silindi)
                      GenelAyar::inst().karsilamaEkraninaGit();
                  return silindi;
              })
        // The account was deleted but the sign-out that follows failed: told.
        .onFailed(QCoreApplication::instance(), [](const std::exception& e) {
            return KullaniciServis::cikisHatasiniGoster(e, QStringLiteral("KullaniciAyarController->hesabimiSil"));
        });
}

#include "moc_KullaniciAyarController.cpp"
