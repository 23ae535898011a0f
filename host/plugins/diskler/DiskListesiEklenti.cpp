/*
 * Answers "listele" with one map per usable mounted volume, collected afresh on each call, so
 * disks mounted since the last call appear. The registration routine binds this to the channel,
 * and the macro at the end exports it for the host.
 */
#include "host/plugins/diskler/DiskListesiEklenti.h"

#include "engine/channels/KanalAdlari.h"
#include "engine/channels/KanalKaydedici.h"
#include "host/plugins/EklentiGirisi.h"

#include <QStorageInfo>
#include <QVariantList>

void DiskListesiEklentiKaydet(KanalKaydedici* kaydedici)
{
    kaydedici->kanalKaydet(QString::fromLatin1(KanalAdi::diskler),
                           [](const QString& metot, const QVariant&, const KanalYanit& yanit) {
        if (metot != QStringLiteral("listele")) {
            yanit(KanalSonuc::metotYok(QString::fromLatin1(KanalAdi::diskler), metot));
            return;
        }
        QVariantList liste;
        for (const QStorageInfo& disk : QStorageInfo::mountedVolumes()) {
            // Volumes that cannot be used yet, such as a drive without a medium, would have no
            // meaningful sizes.
            if (!disk.isValid() || !disk.isReady())
                continue;
            // Sizes are in bytes; "bos" is what the current user may fill, which can be less than
            // the free space.
            liste << QVariantMap{
                {QStringLiteral("yol"), disk.rootPath()},
                {QStringLiteral("ad"), disk.displayName()},
                {QStringLiteral("toplam"), disk.bytesTotal()},
                {QStringLiteral("bos"), disk.bytesAvailable()},
                {QStringLiteral("saltOkunur"), disk.isReadOnly()},
            };
        }
        yanit(KanalSonuc::basari(liste));
    });
}

VIRELSA_EKLENTI_GIRISI(DiskListesiEklentiKaydet)
