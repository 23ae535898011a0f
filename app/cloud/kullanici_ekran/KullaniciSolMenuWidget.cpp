/*
 * Fills the account block of the side menu from the current account and carries out sign-out.
 * olustur() reads the account once and picks one of two entry lists; each entry holds a function
 * that receives the menu's closing function. Sign-out runs as a chain: question, menu closed,
 * service call, then the welcome screen or an error notice.
 */
#include "cloud/kullanici_ekran/KullaniciSolMenuWidget.h"

#include "cloud/kullanici/KullaniciServis.h"
#include "cloud/kullanici_ekran/HesapGezinti.h"
#include "cloud/kullanici_ekran/KullaniciAyarEkran.h"
#include "cloud/kullanici_ekran/KullaniciGirisEkran.h"
#include "cloud/kullanici_ekran/KullaniciGuncelleEkran.h"
#include "cloud/kullanici_ekran/KullaniciSifreGuncelleEkran.h"
#include "cloud/kullanici_ekran/KullaniciHesapOlusturEkran.h"
#include "foundation/log/LogHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/StringExtension.h"
#include "languages/DilGenel.h"

#include <QCoreApplication>

namespace KullaniciSolMenuWidget {

namespace {
// Makes the action for screen T. The screen is created when the entry runs, not when the menu is
// built, and the closing function is ignored because these entries keep menuyuOnceKapat true.
template<typename T>
std::function<void(std::function<void()>)> ac()
{
    return [](std::function<void()>) { HesapGezinti::ac(new T); };
}
} // namespace

Blok olustur()
{
    const DilGenel& g = DilGenel::inst();
    const KullaniciData& k = KullaniciServis::inst().getKullaniciData();
    Blok b;
    b.girisli = k.isGecerli();
    if (!b.girisli) {
        b.baslik = StringExtension::kelimelerinIlkHarfiniBuyut(g.itemBilgileri(g.hesap()));
        b.girdiler = {{g.girisYap(), Ikon::giris, QStringLiteral("girisYap"), ac<KullaniciGirisEkran>()},
                      {g.hesapOlustur(), Ikon::arti, QStringLiteral("hesapOlustur"), ac<KullaniciHesapOlusturEkran>()}};
        return b;
    }
    b.baslik = k.e;
    // The trailing false of the last entry sets menuyuOnceKapat, so the menu stays open while the
    // sign-out question is asked.
    b.girdiler = {
        {StringExtension::kelimelerinIlkHarfiniBuyut(g.itemBilgileri(g.kullanici())), Ikon::hesap, QStringLiteral("profil"),
         ac<KullaniciGuncelleEkran>()},
        {g.itemGuncelle(g.sifre()), Ikon::anahtar, QStringLiteral("sifre"), ac<KullaniciSifreGuncelleEkran>()},
        {g.itemAyarlari(g.kullanici()), Ikon::ayar, QStringLiteral("hesapAyarlari"), ac<KullaniciAyarEkran>()},
        {g.cikisYap(), Ikon::cikis, QStringLiteral("cikisYap"), [](std::function<void()> kapat) { cikisYap(std::move(kapat)); },
         false},
    };
    return b;
}

QFuture<bool> cikisYap(std::function<void()> menuyuKapat)
{
    const DilGenel& g = DilGenel::inst();
    DialogArgumanlari a;
    a.baslik = g.uyari();
    a.mesaj = g.cikisYapmakIstediginizdenEminMisiniz();
    a.olumluYazi = g.evet();
    a.olumsuzYazi = g.iptal();
    bool evet = false;
    // A dialog that throws is logged and counts as a no, because evet keeps its false.
    try {
        evet = Dialoglar::goster(a);
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("KullaniciSolMenuWidget->cikisYap"));
    }
    if (!evet)
        return QtFuture::makeReadyFuture(false);
    // An empty function is accepted; calling it unchecked would throw std::bad_function_call.
    if (menuyuKapat)
        menuyuKapat();
    // Open notices go before the sign-out starts, so that those reporting its outcome are not
    // swept away with them.
    Bildirim::hepsiniKapat();
    return KullaniciServis::inst()
        .cikisYap()
        .then(QCoreApplication::instance(),
              [](bool cikti) {
                  if (cikti) {
                      GenelAyar::inst().karsilamaEkraninaGit();
                      Bildirim::bilgi(DilGenel::inst().cikisYapildi());
                  }
                  return cikti;
              })
        .onFailed(QCoreApplication::instance(), [](const std::exception& e) {
            // Reached by a std::exception from the service call or from the step above, since the
            // handler is attached after both. The helper's answer becomes the result of the
            // future.
            return KullaniciServis::cikisHatasiniGoster(e, QStringLiteral("KullaniciSolMenuWidget->cikisYap"));
        });
}

} // namespace KullaniciSolMenuWidget
