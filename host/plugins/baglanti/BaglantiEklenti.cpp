/*
 * Answers the method "durum" with one word for the network state, read anew from
 * QNetworkInformation on each call. The registration routine binds the channel to a lambda, which
 * passes the result of durum() to the reply callback. The macro at the end exports that routine
 * under the symbol the host looks up.
 */
#include "host/plugins/baglanti/BaglantiEklenti.h"

#include "engine/channels/KanalAdlari.h"
#include "engine/channels/KanalKaydedici.h"
#include "host/plugins/EklentiGirisi.h"

#include <QNetworkInformation>

namespace {

QString durum()
{
    // The instance is shared by the whole process, so a backend is loaded only while none exists;
    // the pointer below relies on this check.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return QStringLiteral("bilinmiyor");
    const QNetworkInformation* bilgi = QNetworkInformation::instance();
    switch (bilgi->reachability()) {
    case QNetworkInformation::Reachability::Unknown:
        return QStringLiteral("bilinmiyor");
    case QNetworkInformation::Reachability::Disconnected:
        return QStringLiteral("yok");
    // Local, Site and Online all go on to the medium, so a link without internet access is still
    // reported as "wifi" or "ethernet".
    default:
        break;
    }
    switch (bilgi->transportMedium()) {
    case QNetworkInformation::TransportMedium::WiFi:
        return QStringLiteral("wifi");
    case QNetworkInformation::TransportMedium::Ethernet:
        return QStringLiteral("ethernet");
    case QNetworkInformation::TransportMedium::Cellular:
        return QStringLiteral("mobil");
    default:
        return QStringLiteral("diger");
    }
}

} // namespace

void BaglantiEklentiKaydet(KanalKaydedici* kaydedici)
{
    kaydedici->kanalKaydet(QString::fromLatin1(KanalAdi::baglanti),
                           [](const QString& metot, const QVariant&, const KanalYanit& yanit) {
        if (metot == QStringLiteral("durum"))
            yanit(KanalSonuc::basari(durum()));
        else
            yanit(KanalSonuc::metotYok(QString::fromLatin1(KanalAdi::baglanti), metot));
    });
}

VIRELSA_EKLENTI_GIRISI(BaglantiEklentiKaydet)
