#include "cloud/cihaz/CihazServis.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/device/CihazData.h"
#include "foundation/log/LogHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/util/Sifreleme.h"
#include "foundation/util/UniqIdHelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRandomGenerator>

namespace {

constexpr auto YER_INIT = "CihazServis->init";

qint64 kayitliCihazId(const std::shared_ptr<Cihaz>& cihaz)
{
    if (!cihaz)
        return 0;
    try {
        bool tamam = false;
        const qint64 id = Sifreleme::sifreCozAES(cihaz->sifreliCihazId).toLongLong(&tamam);
        return tamam && id > 0 ? id : 0;
    } catch (const SifrelemeHatasi&) {
        return 0;
    }
}

} // namespace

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
        data.cihazType = CihazType::windows; // every desktop takes the Windows branch
        data.uid = CihazData::getCihazId();
        data.platformDil = CihazData::getCihazDil();
        const auto locale = GenelAyar::inst().locale();
        data.dil = locale ? locale->toLanguageTag(QStringLiteral("_")) : data.platformDil;
        data.surum = QCoreApplication::applicationVersion();
        data.cihazDetay = CihazData::getCihazDetay();

        const auto cihaz = GenelKutuServis::inst().cihaz.ilk();
        data.id = kayitliCihazId(cihaz);
        data.yerelNo = cihaz ? cihaz->yerelCihazNo.value_or(0) : 0;
        _yerelNoHazirla();
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QString::fromLatin1(YER_INIT));
    }
    kontrolEt();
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

void CihazServis::kontrolEt()
{
    // No address is this build's normal state: nothing to report.
    if (Yapilandirma::inst().metin(QStringLiteral("bulut.adres")).isEmpty()) {
        qDebug("CihazServis->kontrolEt: no cloud service address is configured");
        return;
    }
    if (!_istemci) {
        LogHelper::inst().ekle(QStringLiteral("The cloud service is unreachable"), QStringLiteral("CihazServis->kontrolEt"));
        return;
    }
    _istemci([this](std::optional<qint64> cihazId) {
        if (cihazId && *cihazId > 0 && *cihazId != CihazData::inst().id)
            cihazIdKaydet(*cihazId);
    });
}

void CihazServis::cihazIdKaydet(qint64 cihazId)
{
    try {
        const QString sifreli = Sifreleme::sifreleAES(QString::number(cihazId));
        auto& kutu = GenelKutuServis::inst().cihaz;
        if (auto cihaz = kutu.ilk()) {
            cihaz->sifreliCihazId = sifreli;
            cihaz->uid = CihazData::inst().uid;
            cihaz->kaydet();
        } else {
            kutu.ekle(std::make_shared<Cihaz>(sifreli, CihazData::inst().uid));
        }
        CihazData::inst().id = cihazId;
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("CihazServis->cihazIdKaydet"));
    }
}

void CihazServis::dildosyasiGonder(const QString& ad, const QByteArray& icerik, std::function<void(bool)> bitti)
{
    if (Yapilandirma::inst().metin(QStringLiteral("bulut.adres")).isEmpty() || !_dosyaIstemcisi) {
        qDebug("CihazServis->dildosyasiGonder: no cloud service, the file stays local");
        if (bitti)
            bitti(false);
        return;
    }
    _dosyaIstemcisi(ad, icerik, std::move(bitti));
}
