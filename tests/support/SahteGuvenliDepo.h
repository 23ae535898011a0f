/*
 * Registers one handler on the host channel, which reads or changes a shared hash by method name
 * and answers before it returns. Tests can fill or inspect that hash directly between calls.
 */
#pragma once

#include "engine/channels/KanalAdlari.h"
#include "engine/channels/Kanallar.h"

#include <QHash>
#include <QVariantMap>

// The credential store as a table in memory, on the host's channel, for as
// long as the object lives. `bozuk` makes every call fail.
class SahteGuvenliDepo
{
public:
    SahteGuvenliDepo()
    {
        // The handler captures `this`, so the object has to stay in place until the destructor
        // removes the channel.
        Kanallar::inst().kaydet(QString::fromLatin1(KanalAdi::guvenliDepo),
                                [this](const QString& metot, const QVariant& arguman, const KanalYanit& yanit) {
                                    const QVariantMap a = arguman.toMap();
                                    const QString anahtar = a.value(QStringLiteral("anahtar")).toString();
                                    // Checked before the method name, so a failed write or delete
                                    // leaves the table as it was.
                                    if (bozuk)
                                        return yanit(KanalSonuc::hata(QStringLiteral("depo_hatasi"), QStringLiteral("The store is locked")));
                                    // A read answers by itself: a missing key gives an invalid
                                    // QVariant, distinct from a stored empty string.
                                    if (metot == QStringLiteral("yaz"))
                                        degerler.insert(anahtar, a.value(QStringLiteral("deger")).toString());
                                    else if (metot == QStringLiteral("sil"))
                                        degerler.remove(anahtar);
                                    else if (metot == QStringLiteral("oku"))
                                        return yanit(KanalSonuc::basari(degerler.contains(anahtar) ? QVariant(degerler.value(anahtar)) : QVariant()));
                                    // Writes, deletes (even of an absent key) and unknown method
                                    // names all end here.
                                    yanit(KanalSonuc::basari(true));
                                });
    }
    ~SahteGuvenliDepo() { Kanallar::inst().kaldir(QString::fromLatin1(KanalAdi::guvenliDepo)); }

    QHash<QString, QString> degerler;
    bool bozuk = false;
};
