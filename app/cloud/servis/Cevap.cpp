/*
 * Turns a decoded reply object into the code and payload envelope, and reduces its code to a yes
 * or no, raising a warning toast on the way to a no. The sign-out that code 4 runs sits in one
 * function-local static shared by the whole process, so it must be installed before such a reply
 * can end the session.
 */
#include "cloud/servis/Cevap.h"

#include "cloud/servis/JsonOku.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/HataMetni.h"
#include "languages/DilGenel.h"

#include <QCoreApplication>

namespace {

std::function<QFuture<void>()>& oturumSonlandirici()
{
    static std::function<QFuture<void>()> s;
    return s;
}

} // namespace

void Cevap::setOturumSonlandirici(std::function<QFuture<void>()> sonlandirici)
{
    oturumSonlandirici() = std::move(sonlandirici);
}

Cevap Cevap::getFromMap(const QJsonObject& map)
{
    Cevap c;
    c.m = JsonOku::kod(map, QStringLiteral("m"));
    c.d = JsonOku::metinVeyaNull(map, QStringLiteral("d"));
    return c;
}

QFuture<bool> Cevap::isBasarili(const std::optional<Cevap>& cevap)
{
    DilGenel& g = DilGenel::inst();
    auto uyar = [](const QString& metin) {
        Bildirim::uyari(metin);
        return QtFuture::makeReadyFuture(false);
    };
    if (!cevap)
        return uyar(g.servisUlasilamiyor());
    switch (cevap->m) {
    case 0:
        return uyar(g.islemGerceklestirilemedi());
    case 3:
        return uyar(g.islemIcinYetkinizYok());
    case 4: {
        // Calling an empty std::function would throw, so without an installed sign-out the user is
        // only warned.
        if (!oturumSonlandirici())
            return uyar(g.oturumAcmanizGerekiyor());
        return oturumSonlandirici()()
            .then(QCoreApplication::instance(),
                  [] {
                      // Runs only after the sign-out has finished, on the application object's
                      // thread, where toasts may be shown.
                      Bildirim::uyari(DilGenel::inst().oturumAcmanizGerekiyor());
                      return false;
                  })
            // The ended session could not be cleared away: told, and the call
            // answers as refused.
            .onFailed(QCoreApplication::instance(), [](const std::exception& e) {
                HataMetni::goster(e, QStringLiteral("Cevap->oturumSonlandi"));
                return false;
            });
    }
    case 5:
        return uyar(g.itemBulunamadi(g.kullanici()));
    case 6:
        return uyar(g.destekEkibiIleIletisimeGecin());
    case 7:
        return uyar(g.itemBulunamadi(g.kayit()));
    default:
        // Codes 1 and 2 land here too; RestApiBase shows the text of code 2 itself.
        return QtFuture::makeReadyFuture(true);
    }
}
