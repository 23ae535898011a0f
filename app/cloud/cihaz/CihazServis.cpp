#include "cloud/cihaz/CihazServis.h"

#include "cloud/cihaz/CihazDto.h"
#include "cloud/cihaz/CihazKontrolCevapDto.h"
#include "cloud/cihaz/CihazKontrolTalepDto.h"
#include "cloud/servis/HalvorenServis.h"
#include "cloud/servis/JsonOku.h"
#include "foundation/device/CihazData.h"
#include "foundation/log/LogHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/ui/HataMetni.h"
#include "foundation/util/Gelecek.h"
#include "foundation/util/Sifreleme.h"
#include "foundation/util/UniqIdHelper.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace {

constexpr auto YER_INIT = "CihazServis->init";
constexpr int SERVIS = 1;
constexpr int KAYIT = 1;
constexpr int KONTROL = 2;
constexpr int DIL_DOSYASI = 12;

QObject* anaIs() { return QCoreApplication::instance(); }

} // namespace

QString CihazServis::cihazDili(const Locale& locale)
{
    // The device record's form, as the platform's locale names have it:
    // language and country only ("tr_TR"), never the script.
    QString dil = locale.languageCode();
    if (const auto ulke = locale.countryCode(); ulke && !ulke->isEmpty())
        dil += QLatin1Char('_') + *ulke;
    return dil;
}

CihazServis& CihazServis::inst()
{
    static CihazServis servis;
    return servis;
}

void CihazServis::init(int uygulamaId)
{
    CihazData& data = CihazData::inst();
    // Ids made from now on carry the device's number, whichever it is then.
    UniqIdHelper::setCihazNoKaynagi([] { return CihazData::inst().cihazNo(); });
    try {
        data.uygulamaId = uygulamaId;
        data.uid = CihazData::getCihazId();
        data.platformDil = CihazData::getCihazDil();
        const auto locale = GenelAyar::inst().locale();
        data.dil = locale ? cihazDili(*locale) : data.platformDil;
        data.surum = QCoreApplication::applicationVersion();
        // The desktop has no push-messaging service to ask for a token.
        LogHelper::inst().ekle(QStringLiteral("No push-messaging token on the desktop"), QString::fromLatin1(YER_INIT));
        data.cihazType = CihazType::windows; // every desktop takes the Windows branch
        data.cihazDetay = CihazData::getCihazDetay();
        data.id = _getLocaldeKayitliCihazId();

        const auto cihaz = GenelKutuServis::inst().cihaz.ilk();
        data.yerelNo = cihaz ? cihaz->yerelCihazNo.value_or(0) : 0;
        _yerelNoHazirla();
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QString::fromLatin1(YER_INIT));
    }
    _baslangicKontrolu = kontrolEt();
    // Not awaited by the start-up: a check that fails (the device box
    // unreadable) is logged and told here.
    _baslangicKontrolu.onFailed(anaIs(), [](const std::exception& e) {
        HataMetni::goster(e, QString::fromLatin1(YER_INIT));
        return false;
    });
}

void CihazServis::_yerelNoHazirla()
{
    CihazData& data = CihazData::inst();
    if (data.cihazNo() > 0)
        return;
    // No number from the service yet: take a local one and keep it, so the
    // school can add records offline from the first start.
    const qint64 no = _rastgele ? _rastgele() : QRandomGenerator::system()->bounded(qint64(1), EN_BUYUK_YEREL_NO + 1);
    auto& kutu = GenelKutuServis::inst().cihaz;
    if (auto cihaz = kutu.ilk()) {
        cihaz->yerelCihazNo = no;
        cihaz->kaydet();
    } else {
        kutu.ekle(std::make_shared<Cihaz>(QString(), CihazData::inst().uid, no));
    }
    data.yerelNo = no;
}

qint64 CihazServis::_getLocaldeKayitliCihazId() const
{
    const auto cihaz = GenelKutuServis::inst().cihaz.ilk();
    if (!cihaz)
        return 0;
    try {
        bool tamam = false;
        const qint64 id = Sifreleme::sifreCozAES(cihaz->sifreliCihazId).toLongLong(&tamam);
        return tamam ? id : 0;
    } catch (const SifrelemeHatasi&) {
        return 0;
    }
}

std::optional<QString> CihazServis::getLocaldeKayitliCihazUid() const
{
    const auto cihaz = GenelKutuServis::inst().cihaz.ilk();
    if (!cihaz)
        return std::nullopt;
    return cihaz->uid;
}

QFuture<bool> CihazServis::kontrolEt()
{
    // The device box may be unreadable: that fails the future too.
    try {
        const CihazData& data = CihazData::inst();
        if (data.id <= 0 || getLocaldeKayitliCihazUid() != data.uid)
            return _cihaziEkle();

        BulutJsonSecenekleri s;
        s.data = CihazKontrolTalepDto::getCihazKontrolDto().getJson();
        return HalvorenServis::inst()
            .postJson(KONTROL, SERVIS, s)
            .then(anaIs(), [this](const std::optional<Cevap>& c) {
                if (c && c->d) {
                    if (c->m == 11) {
                        // The service ended this device's session: sign out and start over.
                        auto cikis = _hesap.cikisYapVeriAktarmadan ? _hesap.cikisYapVeriAktarmadan() : QtFuture::makeReadyFuture();
                        return cikis.then(anaIs(), [] {
                            GenelAyar::inst().karsilamaEkraninaGit();
                            return true;
                        });
                    }
                    if (c->m != 10)
                        return QtFuture::makeReadyFuture(true);
                }
                return _cihaziEkle();
            })
            .unwrap();
    } catch (...) {
        return Gelecek::hatali<bool>();
    }
}

QFuture<bool> CihazServis::_cihaziEkle()
{
    BulutJsonSecenekleri s;
    s.data = CihazDto::getLocalCihazDto().getJson();
    return HalvorenServis::inst().postJson(KAYIT, SERVIS, s).then(anaIs(), [this](const std::optional<Cevap>& c) {
        if (!c || !c->d)
            return false;
        try {
            const CihazKontrolCevapDto cevap = CihazKontrolCevapDto::getFromMap(JsonOku::nesne(*c->d));
            CihazData::inst().id = cevap.a;
            _kaydetLocal();
            return true;
        } catch (const std::exception& e) {
            LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("CihazServis->_cihaziEkle"));
            return false;
        }
    });
}

void CihazServis::_kaydetLocal()
{
    const QString sifreli = Sifreleme::sifreleAES(QString::number(CihazData::inst().id));
    auto& kutu = GenelKutuServis::inst().cihaz;
    if (auto cihaz = kutu.ilk()) {
        cihaz->sifreliCihazId = sifreli;
        cihaz->uid = CihazData::inst().uid;
        cihaz->kaydet();
    } else {
        kutu.ekle(std::make_shared<Cihaz>(sifreli, CihazData::inst().uid));
    }
}

QFuture<bool> CihazServis::dildosyasiGonder(const QString& ad, const QByteArray& bytes)
{
    // The device box may be unreadable: that fails the future too.
    try {
        CihazDto dto = CihazDto::getLocalCihazDto();
        dto.a = CihazData::inst().id;
        return HalvorenServis::inst()
            .postDosya(ad, DIL_DOSYASI, SERVIS, dto.getJson(), bytes)
            .then(anaIs(), [](const std::optional<Cevap>& c) { return c && c->d && c->m == 1; });
    } catch (...) {
        return Gelecek::hatali<bool>();
    }
}

void CihazServis::dildosyasiGonder(const QString& ad, const QByteArray& bytes, std::function<void(bool)> bitti)
{
    dildosyasiGonder(ad, bytes)
        .then(anaIs(),
              [bitti](bool sonuc) {
                  if (bitti)
                      bitti(sonuc);
              })
        // A failure answers as a failed send, which the caller tells.
        .onFailed(anaIs(), [bitti](const std::exception& e) {
            LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("CihazServis->dildosyasiGonder"));
            if (bitti)
                bitti(false);
        });
}
