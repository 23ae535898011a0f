/*
 * Takes over a browser's e-Okul session. An id typed into a dialog or delivered by the scanning
 * hook goes down one shared path that trims it, checks its form, stores it and then tests whether
 * it is signed in. Success goes out as a signal, failure as a warning. The help addresses and the
 * tool name are read from the configuration on each call.
 */
#include "eokul/web/BilgisayardanController.h"

#include "eokul/web/EokulAdresleri.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "languages/DilGenel.h"

namespace {

const QString acilamadi = QStringLiteral("E-okula oturumu açılamadı");

} // namespace

BilgisayardanController::BilgisayardanController(QObject* parent)
    : Controller(parent), _oturum(new EokulBaseController(this))
{
}

Gorev<> BilgisayardanController::oturumuManuelKaydet()
{
    const std::optional<QString> onceki = co_await _oturum->getEokulSessionId();
    const std::optional<QString> id = Dialoglar::adDialog(QStringLiteral("ASP.NET_SessionId"),
                                                          QStringLiteral("SessionId Değerini Giriniz"),
                                                          DilGenel::inst().iptal(), onceki.value_or(QString()));
    co_await _kaydet(id);
}

Gorev<> BilgisayardanController::oturumuQrDanKaydet()
{
    // Calling an empty std::function would throw, so without a hook the coroutine ends quietly.
    if (!qrEkraniAc)
        co_return;
    const std::optional<QString> id = co_await bekle(this, qrEkraniAc(), [this] { return !isKapatildi(); });
    co_await _kaydet(id);
}

Gorev<> BilgisayardanController::_kaydet(std::optional<QString> id)
{
    // A missing or blank id ends here without a warning, and the session id set earlier stays as
    // it was.
    if (!id || id->trimmed().isEmpty())
        co_return;
    const QString temiz = id->trimmed();
    // An id that would break the Cookie header is refused before it is
    // stored or sent.
    if (!EokulBaseController::isGecerliSessionId(temiz)) {
        Bildirim::uyari(acilamadi);
        co_return;
    }
    isYukleniyor.set(true);
    // Stays false when either call below throws, so an exception ends in the same warning as a
    // session that is not signed in.
    bool acik = false;
    try {
        // The check takes no id of its own, so the new one must be set first.
        co_await _oturum->setEokulSessionId(temiz);
        acik = co_await _oturum->isGirisYapilmis();
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromStdString(e.what()), QStringLiteral("BilgisayardanController->_kaydet"));
    }
    isYukleniyor.set(false);
    if (acik) {
        emit oturumAcildi();
        co_return;
    }
    Bildirim::uyari(acilamadi);
}

QString BilgisayardanController::yardimBelgesi(bool isQr)
{
    const QString site = Yapilandirma::inst().metin(QStringLiteral("site.adres")).trimmed();
    // Without a site the join would yield only a path, "/app/...", so an empty string is returned
    // instead.
    if (site.isEmpty())
        return {};
    return EokulAdresleri::birlestir(site, isQr ? QStringLiteral("app/bilgi/eokul_oturum_uygulamadan_nasil_alinir.pdf")
                                               : QStringLiteral("app/bilgi/eokul_oturum_degiskeni_nasil_alinir.pdf"));
}

QString BilgisayardanController::yardimVideosu(bool isQr)
{
    return Yapilandirma::inst().metin(isQr ? QStringLiteral("eokul.yardim.qrVideo") : QStringLiteral("eokul.yardim.elleVideo"));
}

QString BilgisayardanController::aracAdi()
{
    return Yapilandirma::inst().metin(QStringLiteral("eokul.oturumAraciAdi"));
}

#include "moc_BilgisayardanController.cpp"
