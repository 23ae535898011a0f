/*
 * Gives the status query and the permission request the same fixed answer, "verildi"; the argument
 * is left unnamed because it is not looked at, so the answer does not depend on which permission
 * was asked about.
 */
#include "host/plugins/izinler/IzinlerEklenti.h"

#include "engine/channels/KanalAdlari.h"
#include "engine/channels/KanalKaydedici.h"
#include "host/plugins/EklentiGirisi.h"

void IzinlerEklentiKaydet(KanalKaydedici* kaydedici)
{
    kaydedici->kanalKaydet(QString::fromLatin1(KanalAdi::izinler),
                           [](const QString& metot, const QVariant&, const KanalYanit& yanit) {
        // A desktop program has the user's rights; nothing is asked.
        if (metot == QStringLiteral("durum") || metot == QStringLiteral("iste"))
            yanit(KanalSonuc::basari(QStringLiteral("verildi")));
        else
            yanit(KanalSonuc::metotYok(QString::fromLatin1(KanalAdi::izinler), metot));
    });
}

VIRELSA_EKLENTI_GIRISI(IzinlerEklentiKaydet)
