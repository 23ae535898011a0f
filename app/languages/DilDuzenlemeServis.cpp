#include "languages/DilDuzenlemeServis.h"

#include "languages/DilBase.h"
#include "languages/DilGenel.h"
#include "languages/DilOrtam.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

namespace {
DilDuzenlemeServis::Yukleyici& yukleyici()
{
    static DilDuzenlemeServis::Yukleyici y;
    return y;
}
} // namespace

void DilDuzenlemeServis::setYukleyici(Yukleyici y)
{
    yukleyici() = std::move(y);
}

bool DilDuzenlemeServis::_yaz(const QString& yol, const QByteArray& icerik)
{
    // Written beside and renamed, so a crash leaves the old table or the new.
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(icerik) != icerik.size() || !dosya.commit()) {
        DilOrtam::logEkle(yol + QStringLiteral(": ") + dosya.errorString(), QStringLiteral("DilDuzenlemeServis->_yaz"));
        return false;
    }
    return true;
}

std::optional<DilData> DilDuzenlemeServis::dilEkle(const std::optional<DilData>& secilen)
{
    if (!secilen)
        return std::nullopt;
    const std::optional<QString> localeMetni = secilen->getLocaleMetni();
    if (!localeMetni)
        return std::nullopt;
    if (getMevcutDil(*secilen)) {
        const DilGenel& g = DilGenel::inst();
        Bildirim::uyari(g.itemZatenMevcut(g.dil()));
        return std::nullopt;
    }
    DilData kaynak = secilen->getKopya();
    kaynak.isDuzenlenmis = false;
    const std::optional<DilHaritasi> genel = getDilMap(kaynak, true);
    if (!genel || !_yaz(_getDuzenlenmisDildosyaYol(*localeMetni, true), genel->toJson()))
        return std::nullopt;
    const std::optional<DilHaritasi> uygulama = getDilMap(kaynak, false);
    if (!uygulama || !_yaz(_getDuzenlenmisDildosyaYol(*localeMetni, false), uygulama->toJson()))
        return std::nullopt;
    DilData eklenen = secilen->getKopya();
    eklenen.isDuzenlenmis = true;
    eklenen.isSistem = false;
    _liste << eklenen;
    return eklenen;
}

bool DilDuzenlemeServis::dilSil(const DilData& dil)
{
    const DilGenel& g = DilGenel::inst();
    const QString mesaj = g.itemSilinecek(g.dil()) + QStringLiteral(". ") + g.devamEtmekIstediginizdenEminMisiniz();
    if (!Dialoglar::goster({.baslik = g.uyari(), .mesaj = mesaj, .olumluYazi = g.sil(), .olumsuzYazi = g.iptal(),
                            .ekOnaySayisi = 10}))
        return false;
    const std::optional<QString> localeMetni = dil.getLocaleMetni();
    if (!localeMetni)
        return false;
    for (bool isGenel : {true, false}) {
        QFile dosya(_getDuzenlenmisDildosyaYol(*localeMetni, isGenel));
        if (!dosya.remove()) {
            DilOrtam::logEkle(dosya.fileName() + QStringLiteral(": ") + dosya.errorString(),
                              QStringLiteral("DilDuzenlemeServis->dilSil"));
            return false;
        }
    }
    _liste.removeIf([&](const DilData& d) { return d.getLocaleMetni() == localeMetni; });
    return true;
}

bool DilDuzenlemeServis::onKaydet(const DilData& dil, const QList<Satir>& satirlar, std::function<void()> bitti)
{
    const std::optional<QString> localeMetni = dil.getLocaleMetni();
    if (!localeMetni) {
        if (bitti)
            bitti();
        return false;
    }
    DilHaritasi genel;
    DilHaritasi uygulama;
    for (const Satir& satir : satirlar)
        (satir.isGenel ? genel : uygulama).ekle(satir.anahtar, satir.metin);
    const QByteArray genelJson = genel.toJson();
    const QByteArray uygulamaJson = uygulama.toJson();
    // Failing to write is reported to the caller; nothing is sent then.
    if (!_yaz(_getDuzenlenmisDildosyaYol(*localeMetni, true), genelJson)
        || !_yaz(_getDuzenlenmisDildosyaYol(*localeMetni, false), uygulamaJson)) {
        if (bitti)
            bitti();
        return false;
    }
    const Yukleyici& y = yukleyici();
    if (!y) {
        // Without a cloud client the local save is all there is.
        if (bitti)
            bitti();
        return true;
    }
    y(QStringLiteral("genel_") + *localeMetni, genelJson, [](bool) {});
    y(QStringLiteral("uygulama_") + *localeMetni, uygulamaJson, [bitti](bool) {
        if (bitti)
            bitti();
    });
    return true;
}
