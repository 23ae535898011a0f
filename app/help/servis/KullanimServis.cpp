#include "help/servis/KullanimServis.h"

#include "foundation/files/FileHelper.h"
#include "foundation/log/LogHelper.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <exception>

KullanimServis& KullanimServis::inst()
{
    static KullanimServis servis;
    return servis;
}

bool KullanimServis::kontrolEt()
{
    // The cloud client is not part of this build, so the service is
    // unreachable whether an address is configured or not: answer at once.
    return false;
}

QString KullanimServis::getDosyaYol() const
{
    QString dil = dilMetni ? dilMetni() : QString();
    if (dil.isEmpty())
        dil = QStringLiteral("bilinmiyor");
    return QDir(FileHelper::getKlasor(FileHelper::kullanim)).filePath(QString::number(uygulamaId) + dil + QStringLiteral(".json"));
}

QList<KullanimData> KullanimServis::getKullanimListe()
{
    QList<KullanimData> liste;
    try {
        QFile dosya(getDosyaYol());
        if (dosya.exists() && dosya.open(QIODevice::ReadOnly)) {
            const QJsonDocument belge = QJsonDocument::fromJson(dosya.readAll());
            for (const QJsonValue& deger : belge.array())
                liste.append(KullanimData::fromJson(deger.toObject()));
        }
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("KullanimServis->getKullanimListe"));
    }
    const QList<KullanimData> kontrol = kullanimListesi ? kullanimListesi() : QList<KullanimData>{};
    if (liste.isEmpty())
        return kontrol;
    QHash<int, GerceklesmeDurumType> durumlar;
    for (const KullanimData& k : kontrol)
        durumlar.insert(k.id, k.durum);
    for (KullanimData& k : liste)
        k.durum = durumlar.value(k.id, GerceklesmeDurumType::bilinmiyor);
    return liste;
}
