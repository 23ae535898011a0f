/*
 * Drives a top-level window through the platform layer. Create registers the window class if
 * needed and asks for the window; the platform sends messages to WndProc, which finds the object
 * in the window's user data and hands them to MessageHandler. Teardown meets in Destroy, whether
 * the owner calls it or the destroyed message does. The count of live objects decides when the
 * class registration goes.
 */
#include "host/Win32Window.h"

#include "engine/view/GorunumKontrolcu.h"
#include "host/platform/PencereGeometrisi.h"
#include "host/platform/Platform.h"

int Win32Window::_canliPencereSayisi = 0;
bool Win32Window::_sinifKayitli = false;

const QString& Win32Window::SinifAdi()
{
    static const QString ad = QStringLiteral("HOST_RUNNER_WIN32_WINDOW");
    return ad;
}

Win32Window::Win32Window()
{
    ++_canliPencereSayisi;
}

Win32Window::~Win32Window()
{
    // Counted down first, so that Destroy sees zero for the last object and unregisters the class.
    // A subclass's OnDestroy is no longer reached from here.
    --_canliPencereSayisi;
    Destroy();
}

bool Win32Window::Create(const QString& title, const QPoint& origin, const QSize& size)
{
    Destroy();

    if (!_sinifKayitli) {
        Platform::sinifKaydet(SinifAdi(), &Win32Window::WndProc);
        _sinifKayitli = true;
    }

    const int dpi = GorunumKontrolcu::monitorDpi(origin);
    // Where it fits on the screen; a small screen shows every control.
    const QRect alan = ekranaSigdir(pencereGeometrisi(origin, size, dpi), Platform::kullanilabilirAlan(origin));
    // The pre-creation message arrives during this call and WndProc stores the handle then, so
    // _pencere is set before OnCreate needs it.
    PencereTutamaci pencere = Platform::pencereOlustur(SinifAdi(), title, alan, this);
    if (!pencere)
        return false;

    UpdateTheme(pencere);
    return OnCreate();
}

bool Win32Window::Show()
{
    return Platform::pencereyiGoster(_pencere);
}

void Win32Window::Destroy()
{
    OnDestroy();
    if (_pencere) {
        PencereTutamaci pencere = _pencere;
        // Cleared before the platform call, which sends the destroyed message back at once:
        // MessageHandler runs Destroy again, and the null handle stops it there. OnDestroy can
        // thus run more than once for one window.
        _pencere = nullptr;
        Platform::pencereyiYokEt(pencere);
    }
    if (_canliPencereSayisi == 0 && _sinifKayitli) {
        Platform::sinifKaydiniSil(SinifAdi());
        _sinifKayitli = false;
    }
}

void Win32Window::SetChildContent(PencereTutamaci content)
{
    _cocukIcerik = content;
    if (!content)
        return;
    // Parented first, because the client area starts at (0, 0) relative to the parent.
    Platform::ebeveynAyarla(content, _pencere);
    Platform::pencereyiTasi(content, GetClientArea());
    Platform::odakVer(content);
}

QRect Win32Window::GetClientArea() const
{
    return Platform::istemciAlani(_pencere);
}

void Win32Window::UpdateTheme(PencereTutamaci window)
{
    // Asked, not read: the desktop's answer must not hold the first frame.
    Platform::temaDegeriniIste(window, [window](std::optional<quint32> acikTema) {
        // 0 means dark, 1 light; no value leaves the title bar as it is.
        if (acikTema)
            Platform::koyuBaslikAyarla(window, *acikTema == 0);
    });
}

MesajSonucu Win32Window::WndProc(PencereTutamaci window, const PencereMesaji& message)
{
    if (message.tur == MesajTuru::OlusturmaOncesi) {
        auto* nesne = static_cast<Win32Window*>(message.olusturmaParametresi);
        Platform::kullaniciVerisiAyarla(window, nesne);
        Platform::cerceveDpiOlceklemesiniAc(window);
        if (nesne)
            nesne->_pencere = window;
        return Platform::varsayilanPencereIslemi(window, message);
    }
    if (auto* nesne = static_cast<Win32Window*>(Platform::kullaniciVerisi(window)))
        return nesne->MessageHandler(window, message);
    return Platform::varsayilanPencereIslemi(window, message);
}

MesajSonucu Win32Window::MessageHandler(PencereTutamaci window, const PencereMesaji& message)
{
    switch (message.tur) {
    case MesajTuru::YokEdildi:
        _pencere = nullptr;
        Destroy();
        if (_kapanincaCik)
            Platform::cikisMesajiGonder(0);
        return 0;
    case MesajTuru::DpiDegisti:
        Platform::pencereyiTasi(window, message.onerilenAlan);
        return 0;
    case MesajTuru::Boyut:
        if (_cocukIcerik)
            Platform::pencereyiTasi(_cocukIcerik, GetClientArea());
        return 0;
    case MesajTuru::Etkinlestirildi:
        if (_cocukIcerik)
            Platform::odakVer(_cocukIcerik);
        return 0;
    case MesajTuru::RenkDegisti:
        UpdateTheme(window);
        return 0;
    default:
        return Platform::varsayilanPencereIslemi(window, message);
    }
}

bool Win32Window::OnCreate()
{
    return true;
}

void Win32Window::OnDestroy() {}
