#include "languages/ayar/DilDuzenleController.h"

#include "languages/DilGenel.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Bildirim.h"

DilDuzenleController::DilDuzenleController() : baslik(DilGenel::inst().duzenle())
{
}

void DilDuzenleController::yuklendi()
{
    if (!arguman || !arguman->dilDuzenlemeServis)
        return;
    dilData = arguman->dilData.getKopya();
    dilData.isDuzenlenmis = true;
    dilDuzenlemeServis = arguman->dilDuzenlemeServis;
    baslik.set(dilData.yerelAd);
    init();
}

void DilDuzenleController::init()
{
    isMesgul.set(true);
    tumSatirlar.clear();
    _referansDiliYukle();
    _diliYukle(true);
    _diliYukle(false);
    gosterilenler.set(tumSatirlar);
    isMesgul.set(false);
}

void DilDuzenleController::_referansDiliYukle()
{
    if (!referansDil) {
        const std::optional<QString> kod = GenelAyar::inst().kullanimdakiDilKodu();
        if (kod && kod->toLower().contains(QStringLiteral("tr")))
            referansDil = DilData(QStringLiteral("tr"), std::nullopt, std::nullopt, QStringLiteral("Türkçe"), std::nullopt);
        else
            referansDil = DilData(QStringLiteral("en"), std::nullopt, std::nullopt, QStringLiteral("English"), std::nullopt);
    }
    _referansGenel.clear();
    _referansUygulama.clear();
    if (!dilDuzenlemeServis)
        return;
    for (bool isGenel : {true, false}) {
        const std::optional<DilHaritasi> harita = dilDuzenlemeServis->getDilMap(*referansDil, isGenel);
        if (!harita)
            continue;
        QHash<QString, QString>& hedef = isGenel ? _referansGenel : _referansUygulama;
        for (const QString& anahtar : harita->anahtarlar()) {
            if (!anahtar.contains(QStringLiteral("__")))
                hedef.insert(anahtar, harita->value(anahtar).toString());
        }
    }
}

void DilDuzenleController::_diliYukle(bool isGenel)
{
    if (!dilDuzenlemeServis)
        return;
    const std::optional<DilHaritasi> harita = dilDuzenlemeServis->getDilMap(dilData, isGenel);
    if (!harita)
        return;
    const QHash<QString, QString>& referans = isGenel ? _referansGenel : _referansUygulama;
    for (const QString& anahtar : harita->anahtarlar()) {
        if (anahtar.contains(QStringLiteral("__")))
            continue;
        const auto bulunan = referans.constFind(anahtar);
        // A key the reference leaves empty is not for translating.
        if (bulunan != referans.constEnd() && bulunan->isEmpty())
            continue;
        auto satir = std::make_shared<DilEditData>();
        satir->anahtar = anahtar;
        satir->referansMetni = bulunan != referans.constEnd() ? *bulunan : QString();
        satir->yuklenenMetin = harita->value(anahtar).toString();
        satir->duzenlenenMetin = satir->yuklenenMetin;
        satir->isGenel = isGenel;
        tumSatirlar << satir;
    }
}

void DilDuzenleController::onAra(const QString& metin)
{
    if (metin.isEmpty()) {
        gosterilenler.set(tumSatirlar);
        return;
    }
    const QString aranan = metin.toLower();
    QList<DilEditPtr> sonuc;
    for (const DilEditPtr& satir : tumSatirlar) {
        if (satir->referansMetni.toLower().contains(aranan) || satir->yuklenenMetin.toLower().contains(aranan))
            sonuc << satir;
    }
    gosterilenler.set(sonuc);
}

bool DilDuzenleController::onKaydet()
{
    if (!dilDuzenlemeServis)
        return false;
    isMesgul.set(true);
    QList<DilDuzenlemeServis::Satir> satirlar;
    for (const DilEditPtr& satir : tumSatirlar) {
        // An emptied text, or one that lost its placeholders, goes back to what was loaded.
        if (satir->duzenlenenMetin.isEmpty()
            || (satir->yuklenenMetin.contains(u'_') && !satir->duzenlenenMetin.contains(u'_')))
            satir->duzenlenenMetin = satir->yuklenenMetin;
        satirlar.append({satir->anahtar, satir->duzenlenenMetin, satir->isGenel});
    }
    const bool tamam = dilDuzenlemeServis->onKaydet(dilData, satirlar);
    const DilGenel& g = DilGenel::inst();
    if (tamam) {
        Bildirim::olumlu(g.itemKaydedildi(g.dil()));
        GenelAyar::inst().dilCevirileriniYukle();
    } else {
        Bildirim::uyari(g.islemGerceklestirilemedi());
    }
    isMesgul.set(false);
    return tamam;
}
