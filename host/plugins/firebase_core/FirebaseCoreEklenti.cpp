#include "host/plugins/firebase_core/FirebaseCoreEklenti.h"

#include "engine/channels/KanalAdlari.h"
#include "engine/channels/KanalKaydedici.h"

#include <QVariantMap>

void FirebaseCoreEklentiKaydet(KanalKaydedici* kaydedici)
{
    // The application's analytics and crash reports are off on the desktop;
    // the channel only answers so that a call is not an error.
    kaydedici->kanalKaydet(QString::fromLatin1(KanalAdi::firebaseCore),
                           [](const QString& metot, const QVariant&, const KanalYanit& yanit) {
        if (metot == QStringLiteral("baslat"))
            yanit(KanalSonuc::basari(QVariantMap{}));
        else
            yanit(KanalSonuc::metotYok(QString::fromLatin1(KanalAdi::firebaseCore), metot));
    });
}
