#pragma once

#include "engine/core/PencereMesaji.h"
#include "engine/view/MotorProje.h"

#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class Motor;
class MotorGorunum;

// The view controller the host makes for its main window: it creates the
// engine's view at a size in physical pixels, and the engine, which loads and
// starts the project's application. When either cannot be made, `motor()` or
// `gorunum()` is null and the reason went to standard error.
class GorunumKontrolcu
{
public:
    GorunumKontrolcu(int genislik, int yukseklik, const MotorProje& proje);
    ~GorunumKontrolcu();
    GorunumKontrolcu(const GorunumKontrolcu&) = delete;
    GorunumKontrolcu& operator=(const GorunumKontrolcu&) = delete;

    Motor* motor() const { return _motor.get(); }
    MotorGorunum* gorunum() const;
    // Why the engine could not be made; empty when it was.
    const QString& hata() const { return _hata; }

    // Lets the engine handle a message of the top-level window first; a value
    // means it was handled and is the answer. A close is handled (the window
    // stays) when a screen of the application keeps it open.
    std::optional<MesajSonucu> mesajIsle(PencereTutamaci pencere, const PencereMesaji& mesaj);
    // A screen is asking whether the window may close: the controller is
    // in use further up the stack and must outlive the answer.
    bool isKapanisSoruluyor() const { return _kapanisSoruluyor; }

    // The DPI of the monitor nearest to a point in the desktop's logical
    // coordinates: 96 times the monitor's scale.
    static int monitorDpi(const QPoint& nokta);

private:
    std::unique_ptr<Motor> _motor;
    // Owned, but parented into the host's window, which may delete it first.
    QPointer<MotorGorunum> _gorunum;
    QString _hata;
    bool _kapanisSoruluyor = false;
};
