/*
 * Fetches a small JSON manifest, compares its version with the running one and asks the user
 * before a browser page is opened. kontrolEt applies the daily limit and starts the request,
 * cevapIsle checks the reply step by step, and teklifEt shows the dialog. The only state kept
 * between runs is the time stamp in the general settings, so that must be readable before anything
 * else happens.
 */
#include "help/servis/MasaustuGuncelleme.h"

#include "foundation/device/CihazData.h"
#include "foundation/log/LogHelper.h"
#include "foundation/net/HttpIstemci.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "help/servis/MasaustuGuncellemeDurumDto.h"
#include "help/servis/SurumData.h"
#include "help/servis/YardimAgi.h"
#include "languages/DilGenel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>

#include <exception>
#include <memory>

namespace {

const QString KONUM = QStringLiteral("MasaustuGuncelleme->kontrolEt");

// A short limit: the check must never hold anything up.
constexpr int ZAMAN_ASIMI_MS = 15000;

// Built on first use and kept until the program ends, so the client outlives the request that
// kontrolEt leaves running when it returns.
HttpIstemci& istemci()
{
    static HttpIstemci i;
    return i;
}

void teklifEt(const QString& mevcut, const MasaustuGuncellemeDurumDto& dto)
{
    const DilGenel& g = DilGenel::inst();
    DialogArgumanlari a;
    a.baslik = g.guncellemeBulunuyor();
    a.mesaj = g.uygulamayiGuncellemekIstermisiniz() + QStringLiteral("\n\n") + g.mevcutSurum() + QStringLiteral(" : ")
              + mevcut + QStringLiteral("\n") + g.yeniSurum() + QStringLiteral(" : ") + dto.a;
    a.olumsuzYazi = g.iptal();
    a.olumluYazi = g.guncelle();
    if (!Dialoglar::goster(a))
        return;
    // The manifest only points at a page; an address that is not https is
    // not followed.
    if (!MasaustuGuncelleme::isGuvenliIndirmeAdresi(dto.b)) {
        LogHelper::inst().ekle(QStringLiteral("download address is not https: ") + dto.b, KONUM);
        Bildirim::uyari(g.islemGerceklestirilemedi());
        return;
    }
    InternetHelper::webSayfasiniAc(dto.b);
}

void cevapIsle(const HttpCevap& c)
{
    try {
        if (!c.isBasarili()) {
            LogHelper::inst().ekle(c.hataMetni(), KONUM);
            return;
        }
        QJsonParseError hata;
        const QJsonDocument belge = QJsonDocument::fromJson(c.govde, &hata);
        if (hata.error != QJsonParseError::NoError) {
            LogHelper::inst().ekle(hata.errorString(), KONUM);
            return;
        }
        // Valid JSON of another shape, such as an array, ends the check without a log entry; a
        // wrong field type inside the object throws and is logged below.
        if (!belge.isObject())
            return;
        const MasaustuGuncellemeDurumDto dto = MasaustuGuncellemeDurumDto::fromJson(belge.object());
        const QString mevcut = MasaustuGuncelleme::mevcutSurum();
        if (!SurumData::isYeniSurumVar(mevcut, dto.a))
            return;
        teklifEt(mevcut, dto);
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), KONUM);
    }
}

} // namespace

QUrl MasaustuGuncelleme::manifestAdresi()
{
    QString taban = YardimAgi::surumManifesti();
    if (taban.isEmpty())
        return {};
    // The path added below starts with its own slash, so a base ending in "//" loses both. App 6
    // then asks for "son_surum_uygulama_type_6.json".
    while (taban.endsWith(u'/'))
        taban.chop(1);
    const int id = GenelAyar::inst().uygulamaId();
    return QUrl(taban + QStringLiteral("/app/indir/son_surum_uygulama_type_%1.json").arg(id));
}

bool MasaustuGuncelleme::isGuvenliIndirmeAdresi(const QString& adres)
{
    // Strict mode rejects a malformed address instead of repairing it. QUrl lowers the case of the
    // scheme, so "HTTPS" passes as well, while an address without a host is refused.
    const QUrl url(adres, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

QString MasaustuGuncelleme::mevcutSurum()
{
    return CihazData::inst().surum;
}

QFuture<void> MasaustuGuncelleme::kontrolEt(qint64 simdi)
{
    try {
        AyarServis& ayar = GenelAyar::inst().ayarServis();
        // Both times are in seconds. With a stored 1000000, a call at 1086399 returns at once and
        // one at 1086400 goes on. A stored time ahead of the clock blocks the check until a day
        // after it.
        if (simdi < ayar.guncellemeDialogSonUtc() + 86400)
            return QtFuture::makeReadyFuture();
        // Stored before the address is looked up too, so a run without a configured site also uses
        // up the day.
        ayar.setGuncellemeDialogSonUtc(simdi);
        const QUrl adres = manifestAdresi();
        if (adres.isEmpty()) {
            // No site configured: unreachable, quietly.
            qDebug().noquote() << KONUM << "no version manifest address configured";
            return QtFuture::makeReadyFuture();
        }
        HttpIstemci::Secenekler s;
        s.zamanAsimiMs = ZAMAN_ASIMI_MS;
        // The whole request may take 60000 ms, four times the single limit of 15000.
        s.toplamSureMs = 4 * ZAMAN_ASIMI_MS;
        s.enFazlaBoyut = HttpIstemci::JSON_SINIRI;
        // The context object moves cevapIsle to the application's thread, where its dialog has to
        // run.
        return istemci().get(adres, s).then(QCoreApplication::instance(), [](const HttpCevap& c) { cevapIsle(c); });
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), KONUM);
        return QtFuture::makeReadyFuture();
    }
}
