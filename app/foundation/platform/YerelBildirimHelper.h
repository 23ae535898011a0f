#pragma once

#include <QString>
#include <QStringList>

// The notification permission and local notifications (which the desktop
// shows nowhere).
class YerelBildirimHelper
{
public:
    static constexpr quint32 vurguRengi = 0xFF295ACD;
    static inline const QString izinSormaTercihi = QStringLiteral("yerel_bildirim_helper_izin_sorma");

    // Start-up: the accent colour, then the permission check with its defaults.
    static void init();
    static void izinKontrol(bool isReddedilmisDialogGoster = false);
    static void goster(const QString& baslik, const QString& metin);

    // The channel names registered so far ("izin" first), and the number of
    // the last notification (3 plus the channel's position).
    static const QStringList& kanallar();
    static int sonBildirimNo();
    static void sifirla(); // tests
};
