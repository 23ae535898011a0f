/*
 * Gives the base client its host, trimmed of surrounding blanks, through one shared instance.
 */
#include "cloud/servis/HalvorenServis.h"

#include "foundation/config/Yapilandirma.h"

HalvorenServis& HalvorenServis::inst()
{
    static HalvorenServis servis;
    return servis;
}

QString HalvorenServis::servisHost() const
{
    return Yapilandirma::inst().metin(QStringLiteral("bulut.adres")).trimmed();
}
