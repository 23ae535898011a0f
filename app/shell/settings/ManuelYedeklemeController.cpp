/*
 * Carries out backup and restore and tells the user how they ended. Both entry points raise the
 * busy flag, call a static step that does the work and returns a `Cevap`, turn that answer into at
 * most one toast, and lower the flag again. Failures arrive in two ways, as a result from the
 * backup helper or as an exception, and both are folded into a `Cevap` so the reporting has one
 * place.
 */
#include "shell/settings/ManuelYedeklemeController.h"

#include "foundation/files/DosyaHatasi.h"
#include "foundation/files/FileHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/ui/HataMetni.h"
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
using Cevap = ManuelYedeklemeController::Cevap;

// Only `diskHatasi` reads `cevap.metin`; the other outcomes use fixed texts, so a step may leave
// it empty for them. A cancel is silent because the user already knows.
void sonucuBildir(const Cevap& cevap)
{
    switch (cevap.sonuc) {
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
    case Sonuc::diskHatasi:
        Bildirim::hata(cevap.metin);
        break;
    }
}

// A failed write on this computer, in the words the forms use: a full disk
// says so and asks for space, any other says the data could not be saved.
Cevap diskHatasi(const std::exception& e)
{
    return {Sonuc::diskHatasi, HataMetni::metin(e, true)};
}

// Packs a returned failure into the exception type that thrown ones use, so both get their wording
// from the overload above.
Cevap diskHatasi(const YedekSonuc& sonuc)
{
    return diskHatasi(DosyaHatasi(sonuc.aciklama, sonuc.hataKodu, true));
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
    // A code not listed here, including one added to the enum later, is not blamed on the chosen
    // file.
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
        // Starts as `basarisiz`, so an exception caught below still ends in the general failure
        // toast.
        Cevap cevap;
        try {
            cevap = yedekOlusturDialog();
        } catch (const std::exception& e) {
            YedekGunluk::ekle(QString::fromUtf8(e.what()), QStringLiteral("ManuelYedeklemeController->yedekle"));
        }
        sonucuBildir(cevap);
        ben->mesgul.set(false);
        // Runs after a failure or a cancel too, once the flag is down; it is not told which it
        // was.
        if (bitti)
            bitti();
    });
}

// No timer here, unlike `yedekle`: the flag is up from before the confirmation question until
// after the toast, and the call returns only then.
void ManuelYedeklemeController::yedegiGeriYukle()
{
    mesgul.set(true);
    Cevap cevap;
    try {
        cevap = yedekGeriYukleDialog();
    } catch (const std::exception& e) {
        YedekGunluk::ekle(QString::fromUtf8(e.what()), QStringLiteral("ManuelYedeklemeController->yedegiGeriYukle"));
    }
    sonucuBildir(cevap);
    mesgul.set(false);
}

ManuelYedeklemeController::Cevap ManuelYedeklemeController::yedekOlusturDialog()
{
    YedekVeritabani* vt = VeriIslemleriOrtami::inst().veritabani;
    // The default answer is `basarisiz`, so a missing data base is reported as a general failure.
    if (!vt)
        return {};
    const YedekSonuc yedek = YedeklemeHelper(*vt).yedekOlustur();
    if (!yedek.basarili())
        return yedek.isDiskHatasi() ? diskHatasi(yedek) : Cevap{};
    // Saving fails by throwing; false means no folder was chosen.
    try {
        return {FileHelper::paylas({yedek.dosya}) ? Sonuc::tamam : Sonuc::iptal, {}};
    } catch (const DosyaHatasi& e) {
        // Caught here although the caller also catches: there the error would lose its own wording
        // and end as the general failure.
        YedekGunluk::ekle(e.mesaj(), QStringLiteral("ManuelYedeklemeController->yedekOlusturDialog"));
        return diskHatasi(e);
    }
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

ManuelYedeklemeController::Cevap ManuelYedeklemeController::yedekGeriYukleDialog()
{
    // Confirmation comes before the file choice, and saying no to either ends as a cancel. The
    // data base is looked at only after both.
    if (!yedekGeriYukleOnay())
        return {Sonuc::iptal, {}};
    const QStringList secilen = FileHelper::dosyaSecDialog(DosyaType::any, false);
    if (secilen.isEmpty())
        return {Sonuc::iptal, {}};
    VeriIslemleriOrtami& ortam = VeriIslemleriOrtami::inst();
    if (!ortam.veritabani)
        return {};
    YedeklemeHelper helper(*ortam.veritabani);
    // Set before the restore starts, because the helper is what calls it. Both follow-ups are
    // optional, and the deleted items are emptied before the sync data is cleared.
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
        return {Sonuc::tamam, {}};
    }
    // Checked before the file is judged, so a failed write on this computer is not told as a bad
    // backup.
    if (sonuc.isDiskHatasi())
        return diskHatasi(sonuc);
    // The file must exist to be called "not a backup". With `arsivOkunamadi`, an existing file
    // gives `yedekDegil`, while one that has vanished since it was picked gives `basarisiz`.
    return {QFileInfo(secilen.first()).isFile() && yedekDegilMi(sonuc.hata) ? Sonuc::yedekDegil : Sonuc::basarisiz, {}};
}

#include "moc_ManuelYedeklemeController.cpp"
