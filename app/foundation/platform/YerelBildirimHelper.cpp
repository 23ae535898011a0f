/*
 * Asks for the notification permission at start-up and records the notification channels and the
 * last number without showing anything. The check reads the current permission first, may put a
 * dialog before the request, and keeps the user's wish not to see that dialog again in Tercihler.
 * The channel list and the number are shared by the whole program and last until sifirla.
 */
#include "foundation/platform/YerelBildirimHelper.h"

#include "foundation/log/LogHelper.h"
#include "foundation/platform/PlatformServis.h"
#include "foundation/platform/Tercihler.h"
#include "foundation/ui/Dialoglar.h"
#include "languages/DilGenel.h"

namespace {
QStringList g_kanallar;
// -1 means that no notification was made yet; goster sets 3 or more.
int g_sonNo = -1;
}

void YerelBildirimHelper::init()
{
    izinKontrol();
}

const QStringList& YerelBildirimHelper::kanallar()
{
    return g_kanallar;
}

int YerelBildirimHelper::sonBildirimNo()
{
    return g_sonNo;
}

void YerelBildirimHelper::sifirla()
{
    g_kanallar.clear();
    g_sonNo = -1;
}

void YerelBildirimHelper::goster(const QString& baslik, const QString& metin)
{
    const QString kanal = QStringLiteral("izin");
    if (!g_kanallar.contains(kanal))
        g_kanallar.append(kanal);
    // "izin" sits at position 0 when it is the first channel, which gives 3 + 0 = 3, and repeated
    // calls give the same number.
    g_sonNo = 3 + int(g_kanallar.indexOf(kanal));
    // The desktop's notification service shows nothing.
    Q_UNUSED(baslik);
    Q_UNUSED(metin);
}

void YerelBildirimHelper::izinKontrol(bool isReddedilmisDialogGoster)
{
    using Izin = PlatformServis::Izin;
    using Durum = PlatformServis::IzinDurumu;
    // An exception is only logged, so a failed permission check does not stop start-up.
    try {
        auto& p = PlatformServis::inst();
        const Durum durum = p.izinDurumu(Izin::bildirim);
        if (durum == Durum::verildi)
            return;
        // With the default argument a plain refusal skips the dialog and goes straight to the
        // request.
        if (durum == Durum::kaliciReddedildi || isReddedilmisDialogGoster) {
            if (Tercihler::flag(izinSormaTercihi))
                return;
            const auto& d = DilGenel::inst();
            const bool birdaha = Dialoglar::goster({.baslik = d.uyari(),
                                                    .mesaj = d.bildirimIzinleriniCihazdanVerUyari(),
                                                    .olumluYazi = d.birdahaGosterme(),
                                                    .olumsuzYazi = d.iptal()});
            // A true answer stores the flag and ends the check; false still goes on to the request
            // below.
            if (birdaha) {
                Tercihler::setFlag(izinSormaTercihi, true);
                return;
            }
        }
        if (p.izinIste(Izin::bildirim) == Durum::verildi)
            return;
        goster(DilGenel::inst().yardim(), DilGenel::inst().yardimMenusuOgretici());
        p.izinIste(Izin::bildirim);
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromStdString(e.what()), QStringLiteral("YerelBildirimHelper->_izinIslemleri"));
    }
}
