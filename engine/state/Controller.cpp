/*
 * Two one-way flags let the load and dispose steps each run at most once; disposing first rules
 * out loading.
 */
#include "engine/state/Controller.h"

#include "engine/state/ControllerKayit.h"

Controller::Controller(QObject* parent) : QObject(parent) {}

Controller::~Controller()
{
    // A controller deleted without kapat() must not stay findable.
    ControllerKayit::inst().kaldir(this);
}

void Controller::yukle()
{
    if (_yuklendi || _kapatildi)
        return;
    // Set before the hook, so a nested yukle() from yuklendi() returns at once.
    _yuklendi = true;
    yuklendi();
    emit yuklemeBitti();
}

void Controller::kapat()
{
    if (_kapatildi)
        return;
    _kapatildi = true;
    ControllerKayit::inst().kaldir(this);
    kapatildi();
    emit kapandi();
}

#include "moc_Controller.cpp"
