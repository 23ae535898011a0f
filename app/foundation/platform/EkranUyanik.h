#pragma once

#include <QObject>

// Keeps the screen from going dark while a screen that asks for it is open
// (the plan list on the morning of an exam). On the Linux desktop it asks
// the session's screen saver through D-Bus; where there is no session bus
// or no screen saver service it does nothing.
class EkranUyanik : public QObject
{
    Q_OBJECT
public:
    static EkranUyanik& inst();

    void setUyanik(bool uyanik);
    bool isUyanik() const { return _uyanik; }

private:
    EkranUyanik() = default;
    void _iste();
    void _birak();

    bool _uyanik = false;
    quint32 _cerez = 0;      // the screen saver's cookie for our request
    bool _bekleniyor = false; // a request is on its way
};
