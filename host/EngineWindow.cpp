#include "host/EngineWindow.h"

#include "engine/view/GorunumKontrolcu.h"
#include "engine/view/Motor.h"
#include "engine/view/MotorGorunum.h"
#include "host/EklentiKayit.h"
#include "host/platform/Platform.h"

EngineWindow::EngineWindow(const MotorProje& project) : _proje(project) {}

EngineWindow::~EngineWindow() = default;

bool EngineWindow::OnCreate()
{
    if (!Win32Window::OnCreate())
        return false;

    const QRect alan = GetClientArea();
    _gorunumKontrolcu.reset();
    _gorunumKontrolcu = std::make_unique<GorunumKontrolcu>(alan.width(), alan.height(), _proje);
    Motor* motor = _gorunumKontrolcu->motor();
    MotorGorunum* gorunum = _gorunumKontrolcu->gorunum();
    if (!motor || !gorunum)
        return false;

    RegisterPlugins(motor);
    SetChildContent(gorunum->yerelPencere());
    motor->sonrakiKaredenSonra([this] { Show(); });
    motor->zorlaCiz();
    return true;
}

void EngineWindow::OnDestroy()
{
    // The engine and the application's screens go before the window; not
    // under a question of theirs that is still open (the window's close
    // question, or one a screen opened itself, whose loop runs on the stack).
    if (_gorunumKontrolcu && (_gorunumKontrolcu->isKapanisSoruluyor() || Platform::icIceDonguVar())) {
        _kontrolcuGidecek = true;
        Platform::icIceDongulerdenSonra([this, canli = std::weak_ptr<int>(_canli)] {
            if (!canli.expired())
                _bekleyenKontrolcuyuBirak();
        });
    } else {
        _gorunumKontrolcu.reset();
    }
    Win32Window::OnDestroy();
}

bool EngineWindow::_bekleyenKontrolcuyuBirak()
{
    if (!_kontrolcuGidecek || !_gorunumKontrolcu || _gorunumKontrolcu->isKapanisSoruluyor() ||
        Platform::icIceDonguVar())
        return false;
    _kontrolcuGidecek = false;
    _gorunumKontrolcu.reset();
    return true;
}

MesajSonucu EngineWindow::MessageHandler(PencereTutamaci window, const PencereMesaji& message)
{
    if (_gorunumKontrolcu) {
        const auto sonuc = _gorunumKontrolcu->mesajIsle(window, message);
        // The window was destroyed while its close was asked.
        if (_bekleyenKontrolcuyuBirak())
            return 0;
        if (sonuc)
            return *sonuc;
    }
    if (message.tur == MesajTuru::FontDegisti && _gorunumKontrolcu && _gorunumKontrolcu->motor())
        _gorunumKontrolcu->motor()->sistemFontlariniYenidenYukle();
    return Win32Window::MessageHandler(window, message);
}
