/*
 * Reads the base addresses from the configuration on each call, joins paths to them and decides
 * whether a URL lies on one of e-Okul's two hosts.
 */
#include "eokul/web/EokulAdresleri.h"

#include "foundation/config/Yapilandirma.h"

namespace {

QString taban(const char* anahtar)
{
    QString s = Yapilandirma::inst().metin(QString::fromLatin1(anahtar)).trimmed();
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

bool ayniSunucu(const QUrl& a, const QUrl& b)
{
    return a.isValid() && b.isValid() && !b.host().isEmpty()
        && a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(a.scheme() == QLatin1String("https") ? 443 : 80) == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

} // namespace

QString EokulAdresleri::eokul()
{
    return taban("eokul.adres");
}

QString EokulAdresleri::ikinci()
{
    return taban("eokul.ikinciAdres");
}

QString EokulAdresleri::mebbis()
{
    return taban("eokul.mebbisAdres");
}

QString EokulAdresleri::birlestir(const QString& taban, const QString& yol)
{
    if (yol.isEmpty())
        return taban;
    if (yol.startsWith(QLatin1Char('/')))
        return taban + yol;
    return taban + QLatin1Char('/') + yol;
}

bool EokulAdresleri::isEokulAdresi(const QUrl& adres)
{
    return ayniSunucu(adres, QUrl(eokul())) || ayniSunucu(adres, QUrl(ikinci()));
}
