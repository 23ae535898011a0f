/*
 * Pairs the texts of an edited language with those of a reference language and hands the result to
 * the service for saving. A load runs in a fixed order: the reference is settled, its two maps are
 * filled, then the rows are built against them and the current search is applied. The rows are
 * shared pointers, so the full list, the shown list and the row widgets work on the same objects.
 * Loading and saving both hold isMesgul while they run, and callbacks that may come late guard the
 * controller with a QPointer.
 */
#include "languages/ayar/DilDuzenleController.h"

#include "foundation/util/StringExtension.h"

#include "languages/DilGenel.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"

#include <QPointer>

DilDuzenleController::DilDuzenleController() : baslik(DilGenel::inst().duzenle())
{
}

// Without an argument or its service nothing is loaded and the title stays the general one from
// the constructor. The copy is marked as edited before init(), because getDilMap() receives
// dilData and has to be asked for the edited tables, not the delivered ones.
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

void DilDuzenleController::kapatildi()
{
    aramaMetni.clear();
}

// The old rows are cleared before the reference is asked for, so the list stays empty while the
// picker is open. The rest runs in the callback, since the picker may answer much later or after
// this controller is gone. The general table is loaded first, so its rows stand before those of
// the app table.
void DilDuzenleController::init(bool isSectir, std::function<void()> bitti)
{
    isMesgul.set(true);
    tumSatirlar.clear();
    _goster({});
    QPointer<DilDuzenleController> ben(this);
    _referansDiliYukle(isSectir, [ben, bitti] {
        if (!ben)
            return;
        ben->_diliYukle(true);
        ben->_diliYukle(false);
        // A search still typed in the field keeps filtering the new rows.
        ben->onAra(ben->aramaMetni);
        ben->isMesgul.set(false);
        if (bitti)
            bitti();
    });
}

void DilDuzenleController::_referansDiliYukle(bool isSectir, std::function<void()> bitti)
{
    QPointer<DilDuzenleController> ben(this);
    // Shared ending of all the paths below. An empty answer leaves referansDil as it was, so a
    // cancelled picker keeps the earlier reference, or falls to the default if there was none.
    auto devam = [ben, bitti](const std::optional<DilData>& secilen) {
        if (!ben)
            return;
        if (secilen) {
            // The picked language's delivered tables are the reference.
            DilData referans = secilen->getKopya();
            referans.isDuzenlenmis = false;
            ben->referansDil = referans;
        }
        ben->_referansHaritalariniDoldur();
        if (bitti)
            bitti();
    };
    if (!isSectir) {
        devam(std::nullopt);
        return;
    }
    const DilGenel& g = DilGenel::inst();
    // The notice only explains the picker that follows; either answer opens it.
    Dialoglar::goster({.baslik = g.uyari(), .mesaj = g.kaynakDiliSecin(), .olumluYazi = g.tamam(), .olumsuzYazi = g.iptal()});
    if (!dilSecici) {
        devam(std::nullopt);
        return;
    }
    dilSecici(devam);
}

// Chooses a default only while no reference is set, so a language picked earlier survives later
// loads. A code in use such as "tr-TR" is lowered to "tr-tr", contains "tr" and gives Turkish;
// another code without "tr", or no code at all, gives English.
void DilDuzenleController::_referansHaritalariniDoldur()
{
    if (!referansDil) {
        const std::optional<QString> kod = GenelAyar::inst().kullanimdakiDilKodu();
        if (kod && kod->toLower().contains(QStringLiteral("tr")))
            referansDil = DilData(QStringLiteral("tr"), std::nullopt, std::nullopt, QStringLiteral("Türkçe"), std::nullopt);
        else
            referansDil = DilData(QStringLiteral("en"), std::nullopt, std::nullopt, QStringLiteral("English"), std::nullopt);
    }
    // Emptied before the service check, so texts of an earlier reference can't stay behind beside
    // the new one.
    _referansGenel.clear();
    _referansUygulama.clear();
    if (!dilDuzenlemeServis)
        return;
    for (bool isGenel : {true, false}) {
        const std::optional<DilHaritasi> harita = dilDuzenlemeServis->getDilMap(*referansDil, isGenel);
        if (!harita)
            continue;
        QHash<QString, QString>& hedef = isGenel ? _referansGenel : _referansUygulama;
        // Keys containing "__" are left out here and again in _diliYukle(), so they get no row and
        // are not among the rows given to the service on saving.
        for (const QString& anahtar : harita->anahtarlar()) {
            if (!anahtar.contains(QStringLiteral("__")))
                hedef.insert(anahtar, harita->value(anahtar).toString());
        }
    }
}

// Needs the reference maps filled first. A key missing from the reference still gets a row, with
// an empty reference text; a key that is present there with an empty text gets none.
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
        // Both texts start equal. yuklenenMetin then stays untouched as the value onKaydet() falls
        // back to, while edits go into duzenlenenMetin.
        satir->duzenlenenMetin = satir->yuklenenMetin;
        satir->isGenel = isGenel;
        tumSatirlar << satir;
    }
}

void DilDuzenleController::_goster(QList<DilEditPtr> satirlar)
{
    gosterilenler.guncelle([&](QList<DilEditPtr>& l) { l = std::move(satirlar); });
}

// Filters tumSatirlar anew on each call, so shortening the search brings rows back. Both sides go
// through adKatla() before they are compared. The match looks at the reference text and the loaded
// text, not at an edit that is still unsaved.
void DilDuzenleController::onAra(const QString& metin)
{
    aramaMetni = metin;
    if (metin.isEmpty()) {
        _goster(tumSatirlar);
        return;
    }
    const QString aranan = StringExtension::adKatla(metin);
    QList<DilEditPtr> sonuc;
    for (const DilEditPtr& satir : tumSatirlar) {
        if (StringExtension::adKatla(satir->referansMetni).contains(aranan)
            || StringExtension::adKatla(satir->yuklenenMetin).contains(aranan))
            sonuc << satir;
    }
    _goster(std::move(sonuc));
}

// Sends the rows of tumSatirlar, not just the shown ones, so edits hidden by a search are saved
// too.
void DilDuzenleController::onKaydet(std::function<void(bool)> bitti)
{
    QPointer<DilDuzenleController> ben(this);
    // The toast and the reload of the app's translations happen even if the editor has been closed
    // meanwhile; only the busy flag needs the controller alive. The flag is lowered before
    // `bitti`, so a callback that starts a new load can raise it again.
    auto bitir = [ben, bitti](bool tamam) {
        const DilGenel& g = DilGenel::inst();
        if (tamam) {
            Bildirim::olumlu(g.itemKaydedildi(g.dil()));
            GenelAyar::inst().dilCevirileriniYukle();
        } else {
            Bildirim::uyari(g.islemGerceklestirilemedi());
        }
        if (ben)
            ben->isMesgul.set(false);
        if (bitti)
            bitti(tamam);
    };
    isMesgul.set(true);
    if (!dilDuzenlemeServis) {
        bitir(false);
        return;
    }
    QList<DilDuzenlemeServis::Satir> satirlar;
    for (const DilEditPtr& satir : tumSatirlar) {
        // An emptied text, or one that lost its placeholders, goes back to what was loaded.
        if (satir->duzenlenenMetin.isEmpty()
            || (satir->yuklenenMetin.contains(u'_') && !satir->duzenlenenMetin.contains(u'_')))
            satir->duzenlenenMetin = satir->yuklenenMetin;
        satirlar.append({satir->anahtar, satir->duzenlenenMetin, satir->isGenel});
    }
    // The service may answer before it returns (nothing to upload) or later,
    // once the app table's upload has answered.
    auto sonuc = std::make_shared<std::optional<bool>>();
    auto yuklendiMi = std::make_shared<bool>(false);
    const bool tamam = dilDuzenlemeServis->onKaydet(dilData, satirlar, [sonuc, yuklendiMi, bitir] {
        *yuklendiMi = true;
        if (*sonuc)
            bitir(**sonuc);
    });
    *sonuc = tamam;
    if (*yuklendiMi)
        bitir(tamam);
}

// The new load waits for the save's answer, because init() reads the tables again through the
// service and drops the rows held here.
void DilDuzenleController::kaydetVeReferansSec()
{
    QPointer<DilDuzenleController> ben(this);
    onKaydet([ben](bool) {
        if (ben)
            ben->init(true);
    });
}

#include "moc_DilDuzenleController.cpp"
