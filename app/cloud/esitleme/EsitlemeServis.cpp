/*
 * Records when local data changed and which records were deleted, and sends the request that
 * deletes all cloud data. The table layer calls in as a listener, installed while the program
 * loads; the cloud client is reached only through the callbacks in _bulut. Failures of the
 * settings or the box are logged.
 */
#include "cloud/esitleme/EsitlemeServis.h"

#include "cloud/esitleme/EsitlemeOlayType.h"
#include "foundation/log/LogHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"

#include <QDateTime>

namespace {
qint64 simdi() { return QDateTime::currentSecsSinceEpoch(); }

// The service installs itself as the table layer's listener as soon as the
// program that holds it is loaded; `kur` does the same explicitly.
const bool kendiniKurdu = [] {
    EsitlemeServis::inst().kur();
    return true;
}();
} // namespace

EsitlemeServis& EsitlemeServis::inst()
{
    // Built on first use, so the initialiser of kendiniKurdu can call it whatever the order in
    // which other globals are set up.
    static EsitlemeServis servis;
    return servis;
}

void EsitlemeServis::kur() { DegisiklikKaydi::kur(this); }

void EsitlemeServis::setSonKayitUtc()
{
    try {
        GenelAyar::inst().ayarServis().setEsitlemeSonKayitUtc(simdi());
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("EsitlemeServis->setSonKayitUtc"));
    }
}

void EsitlemeServis::silinenEkle(const QString& tablo, qint64 uid)
{
    auto silinen = std::make_shared<Silinen>(uid, tablo, simdi());
    // This catches its own failure, so an unsaved change time does not keep the deletion entry
    // from being written.
    setSonKayitUtc();
    try {
        GenelKutuServis::inst().silinen.ekle(silinen);
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("EsitlemeServis->silinenEkle"));
    }
}

void EsitlemeServis::setSonEsitlemeUtc() { GenelAyar::inst().ayarServis().setEsitlemeSonKontrolUtc(); }

qint64 EsitlemeServis::getSonEsitlemeUtc() const { return GenelAyar::inst().ayarServis().esitlemeSonKontrolUtc(); }

// Without an internetVar callback the connection check is skipped, and without a session nothing
// is sent.
void EsitlemeServis::tumVerileriSil(std::function<void(bool)> bitti)
{
    auto cevapla = [bitti](bool sonuc) {
        if (bitti)
            bitti(sonuc);
    };
    if (_bulut.internetVar && !_bulut.internetVar())
        return cevapla(false);
    const QString oturum = _bulut.oturum ? _bulut.oturum() : QString();
    if (oturum.isEmpty())
        return cevapla(false);
    if (!_bulut.gonder) {
        LogHelper::inst().ekle(QStringLiteral("The cloud service is unreachable"), QStringLiteral("EsitlemeServis->tumVerileriSil"));
        return cevapla(false);
    }
    _bulut.gonder(SayfaType::uygulama(), 2, [this, cevapla](std::optional<int> kod) {
        // An empty kod equals no number, so an unreached service ends at the last line with false,
        // as any other code does. Code 10 also signs out first.
        if (kod == 1) {
            if (_bulut.webUzaktanCikis)
                _bulut.webUzaktanCikis();
            setSonEsitlemeUtc();
            return cevapla(true);
        }
        if (kod == 10 && _bulut.cikisYap)
            _bulut.cikisYap();
        cevapla(false);
    });
}
