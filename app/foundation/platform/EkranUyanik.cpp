/*
 * Turns a wanted on/off state into an Inhibit request to the session's screen saver and gives it
 * back with the cookie from the reply. setUyanik stores the wish before _iste or _birak acts on
 * it, because the reply arrives later and its handler reads the wish again.
 */
#include "foundation/platform/EkranUyanik.h"

#ifdef VIRELSA_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace {

#ifdef VIRELSA_DBUS
const QString servis = QStringLiteral("org.freedesktop.ScreenSaver");
const QString yol = QStringLiteral("/org/freedesktop/ScreenSaver");

bool servisVar()
{
    QDBusConnection oturum = QDBusConnection::sessionBus();
    return oturum.isConnected() && oturum.interface() && oturum.interface()->isServiceRegistered(servis).value();
}
#endif

} // namespace

EkranUyanik& EkranUyanik::inst()
{
    static EkranUyanik uyanik;
    return uyanik;
}

void EkranUyanik::setUyanik(bool uyanik)
{
    if (_uyanik == uyanik)
        return;
    _uyanik = uyanik;
    if (uyanik)
        _iste();
    else
        _birak();
}

void EkranUyanik::_iste()
{
#ifdef VIRELSA_DBUS
    // A request under way or a cookie in hand already covers the wish, so off and on again before
    // the reply sends no second Inhibit.
    if (_bekleniyor || _cerez != 0 || !servisVar())
        return;
    QDBusMessage m = QDBusMessage::createMethodCall(servis, yol, servis, QStringLiteral("Inhibit"));
    m << QStringLiteral("Virelsa") << QStringLiteral("Exam plans are open");
    _bekleniyor = true;
    auto* izleyici = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(m, 2000), this);
    connect(izleyici, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        _bekleniyor = false;
        QDBusPendingReply<quint32> cevap = *w;
        // After an error the cookie stays 0, and the next attempt comes only when setUyanik goes
        // off and on again.
        if (cevap.isError())
            return;
        _cerez = cevap.value();
        // The screen closed while the request was on its way.
        if (!_uyanik)
            _birak();
    });
#endif
}

void EkranUyanik::_birak()
{
#ifdef VIRELSA_DBUS
    if (_cerez == 0)
        return;
    QDBusMessage m = QDBusMessage::createMethodCall(servis, yol, servis, QStringLiteral("UnInhibit"));
    m << _cerez;
    // Cleared without waiting for an answer, so a repeated _birak sends nothing and a later _iste
    // can ask afresh.
    _cerez = 0;
    QDBusConnection::sessionBus().asyncCall(m, 2000);
#endif
}

#include "moc_EkranUyanik.cpp"
