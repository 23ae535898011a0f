#pragma once

#include "foundation/ui/DialogSunucu.h"

#include <QList>

// A presenter that records the toasts and the message dialogs the code under
// test shows; a dialog is answered as closed.
class ToastKaydedici : public DialogSunucu
{
public:
    ToastKaydedici() { DialogSunucu::kur(this); }
    ~ToastKaydedici() override { DialogSunucu::kur(nullptr); }

    bool baglamVar() const override { return true; }
    std::optional<bool> mesajGoster(const MesajDialogIstegi& istek) override
    {
        dialoglar.append(istek);
        return std::nullopt;
    }
    void mesajKapat(std::optional<bool>) override {}
    std::optional<QString> adSor(AdDialogModel&) override { return std::nullopt; }
    std::optional<int> adetSor(AdedDialogModel&) override { return std::nullopt; }
    void toastGoster(const ToastIstegi& istek) override { toastlar.append(istek); }
    void toastlariKapat() override {}
    std::optional<QDate> tarihSec(const TarihIstegi&) override { return std::nullopt; }

    QList<ToastIstegi> toastlar;
    QList<MesajDialogIstegi> dialoglar;
};
