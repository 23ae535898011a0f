#pragma once

#include "engine/core/PencereMesaji.h"

#include <QWidget>

class Gezgin;

// The engine's view: the widget the host embeds in its main window. It holds
// the application's navigator, on which the application puts its screens.
class MotorGorunum : public QWidget
{
    Q_OBJECT
public:
    explicit MotorGorunum(QWidget* parent = nullptr);

    Gezgin* gezgin() const { return _gezgin; }

    // The view's window handle, for the host's SetChildContent.
    PencereTutamaci yerelPencere() { return this; }

private:
    Gezgin* _gezgin = nullptr;
};
