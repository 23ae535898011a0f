#pragma once

#include <QList>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

class QObject;
class AdDialogModel;
class AdedDialogModel;

// Thrown when a dialog, sheet or toast is asked for while the program has no
// navigation context (no screen to open it on).
class BaglamYokHatasi : public std::runtime_error
{
public:
    BaglamYokHatasi() : std::runtime_error("Context not implement") {}
};

// Makes a screen part for a dialog (the widget layer casts it to QWidget);
// the dialog takes ownership.
using ParcaFabrikasi = std::function<QObject*()>;

// One message or confirmation dialog as the presenter shows it.
struct MesajDialogIstegi
{
    QString baslik;
    QString mesaj;
    // Parts shown under the message, in order (the caller's detail, then the
    // notice of an extra confirmation).
    QList<ParcaFabrikasi> detaylar;
    // A text under the details, empty for none; it stays in view while a
    // long message scrolls.
    QString detayNotu;
    std::optional<QString> olumluYazi;
    std::optional<QString> olumsuzYazi;
    std::function<void()> olumluEylem; // set: the button runs it and the dialog stays open
    std::function<void()> olumsuzEylem;
    bool barrierDismissible = true;
    bool olumsuzVarsayilan = false; // Enter and the first focus go to the negative button
};

enum class ToastTuru { hata, uyari, olumlu, bilgi };

struct ToastIstegi
{
    quint32 renk = 0; // ARGB
    QString baslik;
    ToastTuru ikon = ToastTuru::bilgi;
    QString mesaj;
    int sureMs = 3000;
};

// The date picker's limits and texts.
struct TarihIstegi
{
    qint64 baslangicUtc = 0; // seconds
    qint64 ilkUtc = 0;
    qint64 sonUtc = 0;
    QString iptalYazi;
    QString tamamYazi;
};

// What really shows dialogs and toasts. The widget layer installs one that
// opens them on the engine's current navigation context; tests install one
// that answers from a script.
class DialogSunucu
{
public:
    virtual ~DialogSunucu() = default;

    // A navigation context to open dialogs on exists.
    virtual bool baglamVar() const = 0;
    // Shows the dialog modally; nothing when it was closed without an answer.
    virtual std::optional<bool> mesajGoster(const MesajDialogIstegi& istek) = 0;
    // Closes the top dialog opened by mesajGoster with the given answer (the
    // business of button actions that should close it).
    virtual void mesajKapat(std::optional<bool> sonuc) = 0;
    // Name and count input; the model holds the text, the checks and the answer.
    virtual std::optional<QString> adSor(AdDialogModel& model) = 0;
    virtual std::optional<int> adetSor(AdedDialogModel& model) = 0;
    virtual void toastGoster(const ToastIstegi& istek) = 0;
    virtual void toastlariKapat() = 0;
    // The picked date as local year, month and day; nothing when cancelled.
    virtual std::optional<QDate> tarihSec(const TarihIstegi& istek) = 0;

    // The installed presenter; before one is installed there is no context.
    static DialogSunucu& inst();
    // Installs a presenter (not owned); nullptr restores "no context".
    static void kur(DialogSunucu* sunucu);
};
