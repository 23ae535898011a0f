/*
 * Turns the callers' arguments into requests for the installed presenter and its answers into
 * plain results. The dialogs that open something fetch the presenter through baglam() first, so a
 * missing context throws before anything is shown; kapat() goes to the presenter without that
 * check. The calls wait for the answer, which lets the name and count dialogs lend the presenter a
 * model that lives on the stack.
 */
#include "foundation/ui/Dialoglar.h"

#include "foundation/ui/AdDialogModel.h"
#include "foundation/ui/AdedDialogModel.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/UiOrtam.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/DilGenel.h"

#include <QDateTime>

namespace {

DialogSunucu& baglam()
{
    DialogSunucu& s = DialogSunucu::inst();
    if (!s.baglamVar())
        throw BaglamYokHatasi();
    return s;
}

} // namespace

bool Dialoglar::goster(const DialogArgumanlari& a)
{
    DialogSunucu& s = baglam();

    MesajDialogIstegi ilk;
    ilk.baslik = a.baslik;
    ilk.mesaj = a.mesaj;
    if (a.mesajDetay)
        ilk.detaylar.append(a.mesajDetay);
    ilk.olumluYazi = a.olumluYazi;
    ilk.olumsuzYazi = a.olumsuzYazi;
    ilk.olumluEylem = a.olumluEylem;
    ilk.olumsuzEylem = a.olumsuzEylem;
    ilk.detayNotu = a.sonNot;
    ilk.barrierDismissible = a.barrierDismissible;
    ilk.olumsuzVarsayilan = a.olumsuzVarsayilan;
    // Closing without an answer gives an empty optional, which differs from true just as false
    // does, so both count as a no.
    if (s.mesajGoster(ilk) != std::optional<bool>(true))
        return false;

    // `k` is the number of confirmations still needed, this one included: with ekOnaySayisi 2 the
    // notices say 2 and then 1, and with 0 the loop is skipped.
    for (int k = a.ekOnaySayisi; k >= 1; --k) {
        const QString not_ = UiOrtam::cumleninIlkHarfiniBuyut(
            QString(DilGenel::inst().adetKezDahaOnaylamalisiniz()).replace(QStringLiteral("_adet"), UiOrtam::sayi(k)));
        // The button actions are not copied, so an extra confirmation never runs the caller's
        // olumluEylem again. Its negative button reads as cancel, whatever text the first dialog
        // had.
        MesajDialogIstegi ek;
        ek.baslik = a.baslik;
        ek.olumluYazi = a.olumluYazi;
        ek.olumsuzYazi = DilGenel::inst().iptal();
        ek.barrierDismissible = a.barrierDismissible;
        ek.olumsuzVarsayilan = a.olumsuzVarsayilan;
        // With a detail part or a closing note the countdown goes into detayNotu, below the
        // details; otherwise it is appended to the message itself.
        if (a.mesajDetay || !a.sonNot.isEmpty()) {
            ek.mesaj = a.mesaj;
            if (a.mesajDetay)
                ek.detaylar.append(a.mesajDetay);
            ek.detayNotu = a.sonNot.isEmpty() ? QStringLiteral("\n\n") + not_ : a.sonNot + QStringLiteral("\n\n") + not_;
        } else {
            ek.mesaj = a.mesaj.isEmpty() ? QStringLiteral("\n\n") + not_ : a.mesaj + QStringLiteral("\n\n") + not_;
        }
        if (s.mesajGoster(ek) != std::optional<bool>(true))
            return false;
    }
    return true;
}

void Dialoglar::kapat(std::optional<bool> sonuc)
{
    DialogSunucu::inst().mesajKapat(sonuc);
}

std::optional<QString> Dialoglar::adDialog(const QString& etiket, const QString& baslik,
                                           std::optional<QString> iptalButonText, const QString& seciliDeger)
{
    DialogSunucu& s = baglam();
    AdDialogModel model(etiket, baslik, iptalButonText.value_or(DilGenel::inst().atla()), seciliDeger);
    const auto sonuc = s.adSor(model);
    // Toasts still on screen go away with the dialog, whether it was confirmed or cancelled.
    Bildirim::hepsiniKapat();
    return sonuc;
}

std::optional<int> Dialoglar::adedDialog(const QString& etiket, const QString& baslik, bool barrierDismissible,
                                         std::optional<int> seciliDeger)
{
    DialogSunucu& s = baglam();
    AdedDialogModel model(etiket, baslik, barrierDismissible, seciliDeger);
    const auto sonuc = s.adetSor(model);
    Bildirim::hepsiniKapat();
    return sonuc;
}

std::optional<qint64> Dialoglar::tarihSec(qint64 saniye)
{
    DialogSunucu& s = baglam();
    TarihIstegi istek;
    istek.baslangicUtc = ZamanHelper::tarihSecBaslangic(saniye).toSecsSinceEpoch();
    // Both limits are local midnights converted to epoch seconds, so they depend on the time zone
    // of the machine.
    istek.ilkUtc = QDateTime(ZamanHelper::tarihSecIlkTarih(), QTime(0, 0)).toSecsSinceEpoch();
    istek.sonUtc = QDateTime(ZamanHelper::tarihSecSonTarih(), QTime(0, 0)).toSecsSinceEpoch();
    istek.iptalYazi = DilGenel::inst().iptal();
    istek.tamamYazi = DilGenel::inst().tamam();
    const auto gun = s.tarihSec(istek);
    if (!gun)
        return std::nullopt;
    // The picked day at the local hour and minute of the confirmation.
    return ZamanHelper::tarihSecSonucu(*gun);
}
