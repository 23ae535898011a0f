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
    // The desktop grants storage and notifications (which show nothing there).
    IzinDurumu izinDurumu(Izin) override { return IzinDurumu::verildi; }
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
