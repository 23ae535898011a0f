#pragma once

#include "engine/view/MotorProje.h"
#include "host/Win32Window.h"

#include <memory>

class GorunumKontrolcu;

// The main window: a Win32Window that hosts the engine's view running the
// project's application, registers the plug-ins, and shows itself once the
// engine has drawn its first frame.
class EngineWindow : public Win32Window
{
public:
    explicit EngineWindow(const MotorProje& project);
    ~EngineWindow() override;

    GorunumKontrolcu* Controller() const { return _gorunumKontrolcu.get(); }

protected:
    bool OnCreate() override;
    void OnDestroy() override;
    MesajSonucu MessageHandler(PencereTutamaci window, const PencereMesaji& message) override;

private:
    MotorProje _proje;
    std::unique_ptr<GorunumKontrolcu> _gorunumKontrolcu;
    // The window went while a question was open: the engine goes once that
    // question has its answer.
    bool _kontrolcuGidecek = false;
    // Tells work left for later whether this window object is still there.
    std::shared_ptr<int> _canli = std::make_shared<int>();
    // Lets the engine go when it waited for a question and none is open now.
    bool _bekleyenKontrolcuyuBirak();
};
