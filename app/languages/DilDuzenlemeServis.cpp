#include "languages/DilDuzenlemeServis.h"

#include "languages/DilOrtam.h"

#include <QFile>
#include <QtDebug>

#include <exception>

DilDuzenlemeServis& DilDuzenlemeServis::inst()
{
    static DilDuzenlemeServis servis;
    return servis;
}

QString DilDuzenlemeServis::_getDuzenlenmisKlasorYol(bool isGenel)
{
    return DilOrtam::belgeKlasoru(isGenel ? QStringLiteral("ozel_dil/genel") : QStringLiteral("ozel_dil"));
}

QString DilDuzenlemeServis::_getDuzenlenmisDildosyaYol(const QString& ad, bool isGenel)
{
    return _getDuzenlenmisKlasorYol(isGenel) + u'/' + ad + QStringLiteral(".json");
}

QStringList DilDuzenlemeServis::dosyaAdaylari(const QString& dilKod)
{
    QString kod = dilKod;
    kod.replace(u'-', u'_');
    const QStringList parcalar = kod.split(u'_');
    if (parcalar.size() == 3) {
        const QString yazi = parcalar.at(1);
        return {parcalar.at(0).toLower() + u'_' + yazi.left(1).toUpper() + yazi.mid(1).toLower(),
                parcalar.at(0).toLower(), kod};
    }
    if (parcalar.size() == 2)
        return {parcalar.at(0).toLower(), kod};
    return {kod};
}

std::optional<DilHaritasi> DilDuzenlemeServis::getDilMapDuzenlenmisFromDilKod(const QString& dilKod, bool isGenel) const
{
    try {
        for (const QString& aday : dosyaAdaylari(dilKod)) {
            QFile dosya(_getDuzenlenmisDildosyaYol(aday, isGenel));
            if (!dosya.open(QIODevice::ReadOnly)) {
                qDebug().noquote() << "DilDuzenlemeServis->_getDilMap " << dosya.fileName() << dosya.errorString();
                continue;
            }
            DilHaritasi harita;
            QString hata;
            if (!DilHaritasi::fromJson(dosya.readAll(), harita, &hata)) {
                qDebug().noquote() << "DilDuzenlemeServis->_getDilMap " << dosya.fileName() << hata;
                continue;
            }
            return harita;
        }
    } catch (const std::exception& e) {
        DilOrtam::logEkle(QString::fromUtf8(e.what()), QStringLiteral("DilDuzenlemeServis->_getDilMap"));
    }
    return std::nullopt;
}
