#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <functional>
#include <optional>

// The image viewer's route argument: the picture's title (also its name when
// saved) and its bytes.
struct ResimGostericiControllerArgument
{
    QString baslik;
    QByteArray bytes;
};
Q_DECLARE_METATYPE(ResimGostericiControllerArgument)

class ResimGostericiController : public Controller
{
    Q_OBJECT
public:
    ResimGostericiController();

    Gozlenebilir<bool> mesgul{true};
    Gozlenebilir<QString> baslik;
    QByteArray uint8List;

    // Set by the screen before the load step.
    std::optional<ResimGostericiControllerArgument> arguman;
    // Leaves the screen (set by the screen).
    std::function<void()> ekraniKapat;

    // Saves the picture as "<title>.png" into a folder the user picks.
    void paylas();

signals:
    // The stream of pictures the screen draws.
    void resimGeldi(const QByteArray& bytes);

protected:
    void yuklendi() override;
};
