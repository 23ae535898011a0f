#pragma once

#include "foundation/ui/DialogSunucu.h"

#include <QObject>
#include <QPointer>

class QWidget;
class ToastKatmani;

// Shows the standard dialogs and toasts as screen parts on the current
// navigation context of the engine (Gezgin::baglam()). Installed by
// ArayuzKurulumu::kur at start-up.
class WidgetDialogSunucu : public QObject, public DialogSunucu
{
    Q_OBJECT
public:
    bool baglamVar() const override;
    std::optional<bool> mesajGoster(const MesajDialogIstegi& istek) override;
    void mesajKapat(std::optional<bool> sonuc) override;
    std::optional<QString> adSor(AdDialogModel& model) override;
    std::optional<int> adetSor(AdedDialogModel& model) override;
    void toastGoster(const ToastIstegi& istek) override;
    void toastlariKapat() override;
    std::optional<QDate> tarihSec(const TarihIstegi& istek) override;

    // The window part dialogs open on; tests may set one without a navigator.
    static QWidget* baglam();
    static void setBaglam(QWidget* w);

signals:
    // A dialog was opened (its card is shown): GUI tests answer it from here.
    void dialogAcildi(QWidget* dialog);
};
