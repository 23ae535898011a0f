/*
 * Opens an address with the desktop's handler, or only tells whether it has a form that can be
 * opened. Both methods parse the argument with adres and judge it with acilabilir, so the query
 * and the opening apply the same test.
 */
#include "host/plugins/url/UrlEklenti.h"

#include "engine/channels/KanalAdlari.h"
#include "engine/channels/KanalKaydedici.h"
#include "host/plugins/EklentiGirisi.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
QUrl adres(const QVariant& arguman)
{
    // Takes either a map with "url" or the bare value, and either a QUrl or text. Text is parsed
    // strictly, so malformed input gives an invalid address instead of a corrected one.
    const QVariant v = arguman.typeId() == QMetaType::QVariantMap ? arguman.toMap().value(QStringLiteral("url")) : arguman;
    return v.typeId() == QMetaType::QUrl ? v.toUrl() : QUrl(v.toString(), QUrl::StrictMode);
}
bool acilabilir(const QUrl& u)
{
    // "example.com" parses as a relative address without a scheme and is refused; so is a file
    // address with no path.
    return u.isValid() && !u.scheme().isEmpty() && (!u.isLocalFile() || !u.toLocalFile().isEmpty());
}
} // namespace

void UrlEklentiKaydet(KanalKaydedici* kaydedici)
{
    kaydedici->kanalKaydet(QString::fromLatin1(KanalAdi::url),
                           [](const QString& metot, const QVariant& arguman, const KanalYanit& yanit) {
        const QUrl u = adres(arguman);
        if (metot == QStringLiteral("acilabilirMi")) {
            yanit(KanalSonuc::basari(acilabilir(u)));
        } else if (metot == QStringLiteral("ac")) {
            if (!acilabilir(u)) {
                yanit(KanalSonuc::hata(QStringLiteral("gecersiz_adres"),
                                       QStringLiteral("\"%1\" is not an address that can be opened.").arg(u.toString())));
                return;
            }
            // If the system cannot open a well-formed address, the reply is a success carrying
            // false, not an error.
            yanit(KanalSonuc::basari(QDesktopServices::openUrl(u)));
        } else {
            yanit(KanalSonuc::metotYok(QString::fromLatin1(KanalAdi::url), metot));
        }
    });
}

VIRELSA_EKLENTI_GIRISI(UrlEklentiKaydet)
