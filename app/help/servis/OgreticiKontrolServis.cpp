/*
 * Asks the cloud service for tutorial changes, hands them to the database and keeps the count of
 * novelties the user has not seen; it also supplies tutorial pictures, from the cache first. Both
 * kinds of request go through replaceable functions, and _bulutIstemcisi tells whether the cloud
 * ones are in place. A check runs from kontrolEt through the client to cevabiIsle, which recounts
 * the novelties and so may emit the change signal. Results come back through callbacks, which can
 * run before the call returns.
 */
#include "help/servis/OgreticiKontrolServis.h"

#include "cloud/servis/HalvorenServis.h"
#include "foundation/device/CihazData.h"
#include "foundation/log/LogHelper.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/platform/Tercihler.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/util/ZamanHelper.h"
#include "help/sistem/VeritabaniSistem.h"
#include "languages/DilGenel.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPointer>

#include <exception>

namespace {
const QString YER = QStringLiteral("OgreticiKontrolServis->kontrolEt");
}

OgreticiKontrolServis& OgreticiKontrolServis::inst()
{
    static OgreticiKontrolServis servis;
    return servis;
}

OgreticiKontrolServis::OgreticiKontrolServis()
{
    varsayilanIstemciler();
}

bool OgreticiKontrolServis::_erisilemez() const
{
    // Other clients do not use the cloud endpoint, so an empty one must not stop them.
    if (!_bulutIstemcisi)
        return false;
    HalvorenServis::inst().setBaglantiNoktasi();
    return HalvorenServis::inst().baglantiNoktasi().isEmpty();
}

bool OgreticiKontrolServis::isUlasilamadi() const
{
    // What counts is that some answer came: a refusal (m other than 1) still leaves the service
    // reached.
    return !_sonKontrolUlasti || !InternetHelper::internetVar(false);
}

void OgreticiKontrolServis::varsayilanIstemciler()
{
    _bulutIstemcisi = true;
    // No check has been answered yet, so isUlasilamadi answers true until one has.
    _sonKontrolUlasti = false;
    _kontrolIstemcisi = [](const QByteArray& talep, std::function<void(std::optional<Cevap>)> bitti) {
        BulutJsonSecenekleri s;
        s.data = QString::fromUtf8(talep);
        // cevabiIsle shows the message for a failed check itself; leaving this on could show the
        // user two.
        s.isHataGoster = false;
        HalvorenServis::inst().postJson(KONTROL_ISLEM, SERVIS, s).then(qApp, [bitti](const std::optional<Cevap>& c) { bitti(c); });
    };
    _resimIstemcisi = [](const QByteArray& talep, std::function<void(std::optional<QByteArray>)> bitti) {
        HalvorenServis::inst().dosyaIndir(QString::fromUtf8(talep), RESIM_ISLEM, SERVIS, {}, {}, HttpIstemci::RESIM_SINIRI)
            .then(qApp, [bitti](const std::optional<QByteArray>& b) { bitti(b); });
    };
}

void OgreticiKontrolServis::setYenilikSayisi(int sayi)
{
    if (sayi == _yenilikSayisi)
        return;
    // Stored before the signal, so a slot that reads the count finds the new value. An unchanged
    // count emits nothing.
    _yenilikSayisi = sayi;
    emit yenilikSayisiDegisti(sayi);
}

OgreticiKontrolTalepDto OgreticiKontrolServis::getOgreticiKontrolTalepDto(bool isTumunuGetir) const
{
    OgreticiKontrolTalepDto t;
    GenelAyar& ayar = GenelAyar::inst();
    // Time 0 asks for everything. It also stands in while the settings are not open, because
    // ayarServis is touched only after isInit.
    t.sonKontrol = isTumunuGetir || !ayar.isInit() ? 0 : ayar.ayarServis().ogreticiSonKontrolUtc();
    t.uygulamaId = ayar.uygulamaId();
    const CihazData& cihaz = CihazData::inst();
    t.platform = cihaz.cihazType;
    t.dil = cihaz.dil;
    t.surum = cihaz.surum;
    return t;
}

void OgreticiKontrolServis::kontrolEt(bool isTumunuGetir, std::function<void(bool)> bitti)
{
    auto bitir = [bitti](bool sonuc) {
        if (bitti)
            bitti(sonuc);
    };
    // These cases answer false without a message to the user, unlike a request that was sent and
    // came back with nothing.
    if (!_kontrolIstemcisi || _erisilemez() || !InternetHelper::internetVar(false)) {
        _sonKontrolUlasti = false;
        return bitir(false);
    }
    QByteArray talep;
    try {
        talep = getOgreticiKontrolTalepDto(isTumunuGetir).getJson();
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), YER);
        return bitir(false);
    }
    // The answer may come after the service is gone. The guarded pointer is then null, and the
    // caller still gets its callback, with false.
    QPointer<OgreticiKontrolServis> ben(this);
    _kontrolIstemcisi(talep, [ben, bitir](std::optional<Cevap> cevap) {
        if (ben)
            ben->_sonKontrolUlasti = cevap.has_value();
        bitir(ben && ben->cevabiIsle(cevap));
    });
}

bool OgreticiKontrolServis::cevabiIsle(const std::optional<Cevap>& yanit)
{
    if (!yanit || yanit->m != 1) {
        const DilGenel& g = DilGenel::inst();
        // No reply gives the unreachable text, a refusal with "d" shows the service's own words,
        // and a refusal without it the general failure text.
        const QString mesaj = !yanit ? g.servisUlasilamiyor() : yanit->d ? *yanit->d : g.islemGerceklestirilemedi();
        Bildirim::hata(mesaj);
        return false;
    }
    bool sonuc = false;
    try {
        const OgreticiKontrolCevapDto cevap = OgreticiKontrolCevapDto::getFromJson(yanit->d);
        sonuc = VeritabaniSistem::inst().ogreticileriEsitle(cevap);
        // The time moves on only after the database has taken the changes; otherwise the next
        // check starts from the old time and asks for the same changes again.
        if (sonuc && GenelAyar::inst().isInit())
            GenelAyar::inst().ayarServis().setOgreticiSonKontrolUtc(ZamanHelper::getTimeStamp());
        // Runs even when the database reported false, since the count is taken from what the
        // database holds now.
        gorulmeUyarilariniKontrolEt();
    } catch (const std::exception& e) {
        // An unreadable payload: setting 20 and the count stay as they were.
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), YER);
        return false;
    }
    return sonuc;
}

void OgreticiKontrolServis::gorulmeUyarilariniKontrolEt()
{
    const QString surum = CihazData::inst().surum;
    // Once the user has seen this version's novelties, they are not counted again until the
    // version text changes.
    if (Tercihler::metin(QString::fromLatin1(YENILIK_GORULEN_SURUM)) == surum)
        return;
    const qsizetype adet = VeritabaniSistem::inst().ogretici().listeleFromSurum(surum).size();
    // A result of 0 leaves an earlier count standing; yeniliklerGoruldu is what brings it back to
    // 0.
    if (adet > 0)
        setYenilikSayisi(int(adet));
}

void OgreticiKontrolServis::yeniliklerGoruldu()
{
    // The version is saved before the count changes, so a slot that triggers a recount already
    // finds it marked as seen.
    Tercihler::setMetin(QString::fromLatin1(YENILIK_GORULEN_SURUM), CihazData::inst().surum);
    setYenilikSayisi(0);
}

namespace {

// The cached picture, or none (also when the cache is not open).
std::optional<QByteArray> onbellekten(const QString& anahtar)
{
    try {
        const TipliKutu<OgreticiResim>& kutu = GenelKutuServis::inst().ogreticiResim;
        if (!kutu.isAcik())
            return std::nullopt;
        if (const auto kayit = kutu.getir(anahtar))
            return kayit->veri;
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("OgreticiKontrolServis->getOgreticiResim"));
    }
    return std::nullopt;
}

// Downloaded bytes are kept only when they are a picture the program can
// read, so an error page is fetched again next time instead of kept for ever.
bool isResim(const QByteArray& bytes)
{
    QBuffer tampon;
    tampon.setData(bytes);
    tampon.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&tampon);
    // canRead is a quick test for a known format and does not decode the picture, so a file cut
    // short can still pass.
    return okuyucu.canRead();
}

} // namespace

void OgreticiKontrolServis::getOgreticiResim(qint64 uid, std::function<void(std::optional<QByteArray>)> bitti)
{
    const QString dil = CihazData::inst().dil;
    // The language is part of the key, so the same tutorial has a separate cached picture per
    // language.
    const QString anahtar = OgreticiResim::getHivId(dil, uid);
    // Tested before the endpoint, so cached pictures are answered at once, even without a
    // connection.
    if (auto bytes = onbellekten(anahtar))
        return bitti(bytes);
    if (!_resimIstemcisi || _erisilemez())
        return bitti(std::nullopt);
    OgreticiResimDosyaDto talep;
    talep.uid = uid;
    talep.dil = dil;
    // Captures the key and the callback by value and not the service, so the answer can be
    // delivered and cached without it.
    _resimIstemcisi(talep.getJson(), [anahtar, bitti](std::optional<QByteArray> bytes) {
        if (!bytes || bytes->isEmpty() || !isResim(*bytes))
            return bitti(std::nullopt);
        // A failure to cache is only logged; the caller gets the picture all the same, and the
        // next request downloads it again.
        try {
            const TipliKutu<OgreticiResim>& kutu = GenelKutuServis::inst().ogreticiResim;
            if (kutu.isAcik())
                kutu.koy(anahtar, std::make_shared<OgreticiResim>(*bytes));
        } catch (const std::exception& e) {
            LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("OgreticiKontrolServis->getOgreticiResim"));
        }
        bitti(bytes);
    });
}

#include "moc_OgreticiKontrolServis.cpp"
