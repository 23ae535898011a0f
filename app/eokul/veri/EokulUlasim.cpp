/*
 * Turns a failed call into one Turkish reason, the first cause that fits, and wraps it in the
 * message for the user.
 */
#include "eokul/veri/EokulUlasim.h"

QString EokulUlasim::ulasilamamaNedeni(const QString& taban, const HttpCevap& c, bool httpsDegil)
{
    // The order decides: a blank address is named even when httpsDegil is set too, and the status,
    // such as "HTTP 503", comes last.
    if (taban.trimmed().isEmpty())
        return QStringLiteral("adres ayarlanmamış");
    if (httpsDegil)
        return QStringLiteral("adres HTTPS değil");
    if (c.zamanAsimi)
        return QStringLiteral("süre içinde yanıt gelmedi");
    if (c.boyutAsimi)
        return QStringLiteral("yanıt çok büyük");
    if (c.guvensizYonlendirme)
        return QStringLiteral("güvensiz bir adrese yönlendirme reddedildi");
    if (!c.hata.isEmpty())
        return QStringLiteral("bağlantı kurulamadı");
    return QStringLiteral("HTTP %1").arg(c.durum);
}

QString EokulUlasim::ulasilamadi(const QString& taban, const HttpCevap& c, bool httpsDegil)
{
    return QStringLiteral("E-Okul'a ulaşılamadı (%1)").arg(ulasilamamaNedeni(taban, c, httpsDegil));
}
