/*
 * Fetches a font over HTTP, tests it and stores it as the report font. The order matters: the
 * address is built first, then the answer is checked for success, then its body is loaded as a
 * font, and only after that is the stored record replaced. Each step that fails ends the chain
 * with false before the store is touched.
 */
#include "reports/fonts/FontIndirici.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/log/LogHelper.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/HataMetni.h"
#include "languages/DilGenel.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <exception>

QString FontIndirici::tabanAdres()
{
    return Yapilandirma::inst().metin(QStringLiteral("font.adres")).trimmed();
}

bool FontIndirici::isFont(const QByteArray& baytlar)
{
    if (baytlar.isEmpty())
        return false;
    // Registering is only a trial: the font is removed again below, so the check leaves nothing
    // behind in the application's font database. A negative id means Qt could not load the bytes.
    const int id = QFontDatabase::addApplicationFontFromData(baytlar);
    if (id < 0)
        return false;
    const bool aileVar = !QFontDatabase::applicationFontFamilies(id).isEmpty();
    QFontDatabase::removeApplicationFont(id);
    return aileVar;
}

void FontIndirici::kaydet(const QString& aile, const QByteArray& baytlar)
{
    const auto& kutu = GenelKutuServis::inst().raporFont;
    auto kayit = std::make_shared<RaporFont>(aile, baytlar);
    if (kutu.isBos()) {
        kutu.ekle(kayit);
        return;
    }
    // Writing under the existing first key replaces that record instead of adding a second one, so
    // the new font is the one found first.
    kutu.koy(kutu.kutu().anahtarlar().first(), kayit);
}

QFuture<bool> FontIndirici::_fontIndir(const FontAileData& aile)
{
    const QString adres = aile.adres(tabanAdres());
    if (adres.isEmpty()) {
        Bildirim::hata(DilGenel::inst().islemGerceklestirilemedi());
        return QtFuture::makeReadyFuture(false);
    }
    HttpIstemci::Secenekler s;
    s.enFazlaBoyut = HttpIstemci::FONT_SINIRI;
    // In milliseconds: 10 * 60000 = 600000, ten minutes for the whole download.
    s.toplamSureMs = 10 * 60000;
    // The application object as context makes the continuation run on its thread, where the toasts
    // and the font store are used. The family is captured by copy because the caller's reference
    // may be gone by then.
    return _istemci.get(QUrl(adres), s).then(QCoreApplication::instance(), [aile](const HttpCevap& cevap) {
        try {
            if (!cevap.isBasarili()) {
                // The network's own text (an HTTP status, Qt's reason) goes to the log.
                LogHelper::inst().ekle(cevap.hataMetni(), QStringLiteral("FontIndirici->_fontIndir"));
                Bildirim::hata(DilGenel::inst().servisUlasilamiyor());
                return false;
            }
            // Whatever the address answered must be a font before it replaces ours.
            if (!isFont(cevap.govde)) {
                Bildirim::hata(DilGenel::inst().islemGerceklestirilemedi());
                return false;
            }
            kaydet(aile.ad, cevap.govde);
            return true;
        } catch (const std::exception& e) {
            HataMetni::goster(e, QStringLiteral("FontIndirici->_fontIndir"));
            return false;
        }
    });
}
