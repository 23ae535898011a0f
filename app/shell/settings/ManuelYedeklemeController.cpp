#include "shell/settings/ManuelYedeklemeController.h"

#include "foundation/files/FileHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/StringExtension.h"
#include "languages/DilGenel.h"
#include "shell/backup/VeriIslemleriOrtami.h"
#include "shell/backup/YedekGunluk.h"
#include "shell/backup/YedekVeritabani.h"
#include "shell/backup/YedeklemeHelper.h"

#include <QPointer>
#include <QTimer>

#include <exception>

namespace {

void sonucuBildir(bool basarili)
{
    if (basarili)
        Bildirim::olumlu(DilGenel::inst().islemTamamlandi());
    else
        Bildirim::uyari(DilGenel::inst().islemGerceklestirilemedi());
}

} // namespace

void ManuelYedeklemeController::yedekle(std::function<void()> bitti)
{
    mesgul.set(true);
    // One turn of the event loop first, so the busy overlay is drawn.
    QPointer<ManuelYedeklemeController> ben(this);
    QTimer::singleShot(0, this, [ben, bitti] {
        if (!ben)
            return;
        bool basarili = false;
        try {
            basarili = yedekOlusturDialog();
        } catch (const std::exception& e) {
            YedekGunluk::ekle(QString::fromUtf8(e.what()), QStringLiteral("ManuelYedeklemeController->yedekle"));
        }
        sonucuBildir(basarili);
        ben->mesgul.set(false);
        if (bitti)
            bitti();
    });
}

void ManuelYedeklemeController::yedegiGeriYukle()
{
    mesgul.set(true);
    bool basarili = false;
    try {
        basarili = yedekGeriYukleDialog();
    } catch (const std::exception& e) {
        YedekGunluk::ekle(QString::fromUtf8(e.what()), QStringLiteral("ManuelYedeklemeController->yedegiGeriYukle"));
    }
    sonucuBildir(basarili);
    mesgul.set(false);
}

bool ManuelYedeklemeController::yedekOlusturDialog()
{
    YedekVeritabani* vt = VeriIslemleriOrtami::inst().veritabani;
    if (!vt)
        return false;
    const YedekSonuc yedek = YedeklemeHelper(*vt).yedekOlustur();
    if (!yedek.basarili())
        return false;
    return FileHelper::paylas({yedek.dosya});
}

bool ManuelYedeklemeController::yedekGeriYukleOnay()
{
    const DilGenel& g = DilGenel::inst();
    DialogArgumanlari soru;
    soru.baslik = g.yedegiGeriYukle();
    soru.mesaj = StringExtension::cumleleriBirlestir(g.yedekGeriYukleAciklama(), g.devamEtmekIstediginizdenEminMisiniz());
    soru.olumluYazi = g.devamEt();
    soru.olumsuzYazi = g.iptal();
    soru.ekOnaySayisi = 10;
    return Dialoglar::goster(soru);
}

bool ManuelYedeklemeController::yedekGeriYukleDialog()
{
    if (!yedekGeriYukleOnay())
        return false;
    const QStringList secilen = FileHelper::dosyaSecDialog(DosyaType::any, false);
    if (secilen.isEmpty())
        return false;
    VeriIslemleriOrtami& ortam = VeriIslemleriOrtami::inst();
    if (!ortam.veritabani)
        return false;
    YedeklemeHelper helper(*ortam.veritabani);
    helper.geriYuklendi = [&ortam] {
        if (ortam.silinenleriBosalt)
            ortam.silinenleriBosalt();
        if (ortam.esitlemeTumVerileriSil)
            ortam.esitlemeTumVerileriSil();
    };
    if (!helper.yedekGeriYukle(secilen.first()).basarili())
        return false;
    const DilGenel& g = DilGenel::inst();
    DialogArgumanlari bilgi;
    bilgi.baslik = g.uyari();
    bilgi.mesaj = g.uygulamayiYenidenBaslatin();
    bilgi.olumluYazi = g.tamam();
    Dialoglar::goster(bilgi);
    return true;
}
