#include "foundation/platform/PlatformServis.h"

namespace {

// Answers without a user: what a program started without a screen can do.
class BasitPlatform final : public PlatformServis
{
public:
    std::optional<QString> klasorSec() override { return std::nullopt; }
    QStringList dosyaSec(DosyaType, bool, const QStringList&) override { return {}; }
    AcmaCevabi dosyaAc(const QString&) override { return {AcmaSonucu::uygulamaYok, {}}; }
    bool urlAcilabilir(const QUrl&) override { return false; }
    bool urlAc(const QUrl&) override { return false; }
    bool baglantiVar() override { return true; }
    // The desktop grants storage; it has no notification service.
    IzinDurumu izinDurumu(Izin izin) override
    {
        return izin == Izin::depolama ? IzinDurumu::verildi : IzinDurumu::reddedildi;
    }
    IzinDurumu izinIste(Izin izin) override { return izinDurumu(izin); }
    bool sistemCubuklari(bool) override { return true; }
};

BasitPlatform& basit()
{
    static BasitPlatform b;
    return b;
}

PlatformServis* g_kurulu = nullptr;

} // namespace

PlatformServis& PlatformServis::inst()
{
    return g_kurulu ? *g_kurulu : basit();
}

void PlatformServis::kur(PlatformServis* servis)
{
    g_kurulu = servis;
}
