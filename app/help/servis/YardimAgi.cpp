/*
 * Reads both addresses from the configuration on each call, trimmed, so that an entry of blanks
 * alone counts as not configured.
 */
#include "help/servis/YardimAgi.h"

#include "foundation/config/Yapilandirma.h"

namespace YardimAgi {

QString servisAdresi()
{
    return Yapilandirma::inst().metin(QStringLiteral("bulut.adres")).trimmed();
}

QString surumManifesti()
{
    return Yapilandirma::inst().metin(QStringLiteral("guncelleme.manifestAdresi")).trimmed();
}

bool isErisilebilir()
{
    return !servisAdresi().isEmpty();
}

} // namespace YardimAgi
