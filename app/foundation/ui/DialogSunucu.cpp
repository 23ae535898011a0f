/*
 * Keeps the one presenter that dialogs and toasts go through, with a fallback for the time when
 * none is installed.
 */
#include "foundation/ui/DialogSunucu.h"

namespace {

// No screen: every dialog fails, toasts go nowhere.
class BaglamsizSunucu final : public DialogSunucu
{
public:
    bool baglamVar() const override { return false; }
    std::optional<bool> mesajGoster(const MesajDialogIstegi&) override { throw BaglamYokHatasi(); }
    void mesajKapat(std::optional<bool>) override {}
    std::optional<QString> adSor(AdDialogModel&) override { throw BaglamYokHatasi(); }
    std::optional<int> adetSor(AdedDialogModel&) override { throw BaglamYokHatasi(); }
    void toastGoster(const ToastIstegi&) override {}
    void toastlariKapat() override {}
    std::optional<QDate> tarihSec(const TarihIstegi&) override { throw BaglamYokHatasi(); }
};

DialogSunucu* g_sunucu = nullptr;

} // namespace

DialogSunucu& DialogSunucu::inst()
{
    static BaglamsizSunucu baglamsiz;
    return g_sunucu ? *g_sunucu : baglamsiz;
}

void DialogSunucu::kur(DialogSunucu* sunucu)
{
    // Only the pointer is kept, so the presenter must outlive its installation: install nullptr or
    // another one before destroying it, or inst() returns a dangling reference.
    g_sunucu = sunucu;
}
