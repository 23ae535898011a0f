/*
 * Builds the answers; both ready-made errors go through hata, which leaves `basarili` at its
 * default false and `deger` invalid.
 */
#include "engine/channels/KanalSonuc.h"

KanalSonuc KanalSonuc::basari(const QVariant& deger)
{
    KanalSonuc s;
    s.basarili = true;
    s.deger = deger;
    return s;
}

KanalSonuc KanalSonuc::hata(const QString& kod, const QString& mesaj)
{
    KanalSonuc s;
    s.hataKodu = kod;
    s.hataMesaji = mesaj;
    return s;
}

KanalSonuc KanalSonuc::kanalYok(const QString& kanal, const QString& metot)
{
    // Both names are filled in by one arg call, so a "%2" inside a channel name is not taken for a
    // place marker.
    return hata(QStringLiteral("kanal_yok"),
                QStringLiteral("No handler is registered for the channel \"%1\" (method \"%2\"); "
                               "is its plug-in registered?")
                    .arg(kanal, metot));
}

KanalSonuc KanalSonuc::metotYok(const QString& kanal, const QString& metot)
{
    return hata(QStringLiteral("metot_yok"),
                QStringLiteral("The channel \"%1\" has no method \"%2\".").arg(kanal, metot));
}
