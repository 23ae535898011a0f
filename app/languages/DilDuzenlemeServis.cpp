#include "languages/DilDuzenlemeServis.h"

#include "languages/DilBase.h"
#include "languages/DilOrtam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

std::optional<DilHaritasi> DilDuzenlemeServis::getDilMap(const DilData& dil, bool isGenel) const
{
    const std::optional<QString> localeMetni = dil.getLocaleMetni();
    if (!localeMetni)
        return std::nullopt;
    if (dil.isDuzenlenmis.value_or(false))
        return getDilMapDuzenlenmisFromDilKod(*localeMetni, isGenel);
    return DilBase::getDosyaIcerik(*localeMetni, isGenel ? DilType::genel : DilType::uygulama);
}

std::optional<DilData> DilDuzenlemeServis::getFromDosyaAd(const QString& dosyaAdi)
{
    QString ad = QFileInfo(dosyaAdi).completeBaseName();
    ad.replace(u'-', u'_');
    const QStringList parcalar = ad.split(u'_');
    const QString dilKodu = parcalar.at(0);
    if (dilKodu.isEmpty())
        return std::nullopt;
    const QString yazi = parcalar.size() == 3 ? parcalar.at(1) : QString();
    const QString ulke = parcalar.size() == 3 ? parcalar.at(2) : (parcalar.size() == 2 ? parcalar.at(1) : QString());

    DilData dil(dilKodu, yazi, ulke, QString(), QString());
    // Names from the language list: the row with the same script, else the
    // first row of the language.
    const DilData* ayniDil = nullptr;
    const DilData* ayniYazi = nullptr;
    for (const DilData& satir : dilDataListe()) {
        if (satir.languageCode != dilKodu)
            continue;
        if (!ayniDil)
            ayniDil = &satir;
        if (!ayniYazi && satir.scriptCode == std::optional<QString>(yazi))
            ayniYazi = &satir;
    }
    if (const DilData* satir = ayniYazi ? ayniYazi : ayniDil) {
        dil.yerelAd = satir->yerelAd;
        dil.ingilizceAd = satir->ingilizceAd;
    }
    dil.isDuzenlenmis = true;
    return dil;
}

const QList<DilData>& DilDuzenlemeServis::getListe()
{
    _liste.clear();
    const QDir klasor(_getDuzenlenmisKlasorYol(false));
    for (const QFileInfo& bilgi : klasor.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort)) {
        if (const std::optional<DilData> dil = getFromDosyaAd(bilgi.fileName()))
            _liste << *dil;
    }
    return _liste;
}

std::optional<DilData> DilDuzenlemeServis::getMevcutDil(const DilData& dil) const
{
    const std::optional<QString> aranan = dil.getLocaleMetni();
    for (const DilData& mevcut : _liste) {
        if (mevcut.getLocaleMetni() == aranan)
            return mevcut;
    }
    return std::nullopt;
}
