#include "shell/settings/ManuelYedeklemeController.h"

#include "foundation/files/FileHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "shell/backup/VeriIslemleriOrtami.h"
#include "shell/backup/YedekGunluk.h"
#include "shell/backup/YedekVeritabani.h"
#include "shell/backup/YedeklemeHelper.h"

#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <exception>

namespace {

using Sonuc = ManuelYedeklemeController::Sonuc;

void sonucuBildir(Sonuc sonuc)
{
    switch (sonuc) {
    case Sonuc::tamam:
        Bildirim::olumlu(DilGenel::inst().islemTamamlandi());
        break;
    case Sonuc::iptal:
        break;
    case Sonuc::basarisiz:
        Bildirim::uyari(DilGenel::inst().islemGerceklestirilemedi());
        break;
    case Sonuc::yedekDegil:
        Bildirim::uyari(Dil::inst().dosyaYedekDegil());
        break;
    }
}

// Whether a restore failed on what the chosen file holds rather than on this
// computer.
bool yedekDegilMi(YedekHata hata)
{
    switch (hata) {
    case YedekHata::arsivOkunamadi:
    case YedekHata::tehlikeliGiris:
    case YedekHata::veritabaniBulunamadi:
    case YedekHata::birdenFazlaVeritabani:
    case YedekHata::veritabaniGecersiz:
    case YedekHata::tablolarEksik:
        return true;
    default:
        return false;
    }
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
        Sonuc sonuc = Sonuc::basarisiz;
        try {
            sonuc = yedekOlusturDialog();
        } catch (const std::exception& e) {
            YedekGunluk::ekle(QString::fromUtf8(e.what()), QStringLiteral("ManuelYedeklemeController->yedekle"));
        }
        sonucuBildir(sonuc);
        ben->mesgul.set(false);
        if (bitti)
            bitti();
    });
}

void ManuelYedeklemeController::yedegiGeriYukle()
{
    mesgul.set(true);
    Sonuc sonuc = Sonuc::basarisiz;
    try {
        sonuc = yedekGeriYukleDialog();
    } catch (const std::exception& e) {
        YedekGunluk::ekle(QString::fromUtf8(e.what()), QStringLiteral("ManuelYedeklemeController->yedegiGeriYukle"));
    }
    sonucuBildir(sonuc);
    mesgul.set(false);
}

ManuelYedeklemeController::Sonuc ManuelYedeklemeController::yedekOlusturDialog()
{
    YedekVeritabani* vt = VeriIslemleriOrtami::inst().veritabani;
    if (!vt)
        return Sonuc::basarisiz;
    const YedekSonuc yedek = YedeklemeHelper(*vt).yedekOlustur();
    if (!yedek.basarili())
        return Sonuc::basarisiz;
    // Saving fails by throwing; false means no folder was chosen.
    return FileHelper::paylas({yedek.dosya}) ? Sonuc::tamam : Sonuc::iptal;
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
    soru.olumsuzVarsayilan = true;
    return Dialoglar::goster(soru);
}

ManuelYedeklemeController::Sonuc ManuelYedeklemeController::yedekGeriYukleDialog()
{
    if (!yedekGeriYukleOnay())
        return Sonuc::iptal;
    const QStringList secilen = FileHelper::dosyaSecDialog(DosyaType::any, false);
    if (secilen.isEmpty())
        return Sonuc::iptal;
    VeriIslemleriOrtami& ortam = VeriIslemleriOrtami::inst();
    if (!ortam.veritabani)
        return Sonuc::basarisiz;
    YedeklemeHelper helper(*ortam.veritabani);
    helper.geriYuklendi = [&ortam] {
        if (ortam.silinenleriBosalt)
            ortam.silinenleriBosalt();
        if (ortam.esitlemeTumVerileriSil)
            ortam.esitlemeTumVerileriSil();
    };
    const YedekSonuc sonuc = helper.yedekGeriYukle(secilen.first());
    if (sonuc.basarili()) {
        // The data base is reopened in place and every list reads it anew,
        // so nothing asks for a restart.
        return Sonuc::tamam;
    }
    return QFileInfo(secilen.first()).isFile() && yedekDegilMi(sonuc.hata) ? Sonuc::yedekDegil : Sonuc::basarisiz;
}

#include "moc_ManuelYedeklemeController.cpp"
