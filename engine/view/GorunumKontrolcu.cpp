#include "engine/view/GorunumKontrolcu.h"

#include "engine/view/Motor.h"
#include "engine/state/Gezgin.h"
#include "engine/view/MotorGorunum.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

#include <cstdio>

GorunumKontrolcu::GorunumKontrolcu(int genislik, int yukseklik, const MotorProje& proje)
{
    _gorunum = new MotorGorunum;
    const qreal oran = _gorunum->devicePixelRatioF() > 0 ? _gorunum->devicePixelRatioF() : 1.0;
    _gorunum->resize(qMax(1, int(genislik / oran)), qMax(1, int(yukseklik / oran)));

    _motor = std::make_unique<Motor>(proje);
    if (!_motor->baslat(_gorunum, &_hata)) {
        std::fprintf(stderr, "virelsa: %s\nFailed to create view controller.\n", qUtf8Printable(_hata));
        std::fflush(stderr);
        _motor.reset();
        delete _gorunum.data();
    }
}

GorunumKontrolcu::~GorunumKontrolcu()
{
    // The engine first: it removes the plug-ins' channels; then the view with
    // the application's screens, whose controllers are disposed.
    _motor.reset();
    delete _gorunum.data();
}

MotorGorunum* GorunumKontrolcu::gorunum() const
{
    return _gorunum.data();
}

std::optional<MesajSonucu> GorunumKontrolcu::mesajIsle(PencereTutamaci pencere, const PencereMesaji& mesaj)
{
    // The view draws and takes input through Qt itself; only the close asks
    // the application first, so that typed work is not lost unasked.
    Q_UNUSED(pencere);
    if (mesaj.tur != MesajTuru::Kapat || !_gorunum || !_gorunum->gezgin())
        return std::nullopt;
    // A close that comes while the question is open is refused: the window
    // and the question stay for the user's answer.
    if (_kapanisSoruluyor)
        return 0;
    _kapanisSoruluyor = true;
    const QPointer<MotorGorunum> gorunum = _gorunum;
    const bool kapanir = gorunum->gezgin()->kapanabilir();
    _kapanisSoruluyor = false;
    if (!kapanir)
        return 0;
    return std::nullopt;
}

int GorunumKontrolcu::monitorDpi(const QPoint& nokta)
{
    QScreen* ekran = QGuiApplication::screenAt(nokta);
    if (!ekran)
        ekran = QGuiApplication::primaryScreen();
    if (!ekran)
        return 96;
    return qRound(96.0 * ekran->devicePixelRatio());
}
