/*
 * Turns grades and counts into display texts by handing the language's templates to SayiExtension,
 * with separate singular and plural templates for counts.
 */
#include "records/liste/KayitMetinleri.h"

#include "foundation/settings/GenelAyar.h"
#include "foundation/util/SayiExtension.h"
#include "languages/Dil.h"

namespace KayitMetinleri {

QString sinifBasligi(qint64 sinif)
{
    const QString sablon = Dil::inst().adetinciSinif();
    // Before the settings are set up there is no chosen numeral system to go by, so Latin numerals
    // are named explicitly.
    if (!GenelAyar::inst().isInit())
        return SayiExtension::toInciDil(sinif, sablon, SayiSistemi::latin);
    return SayiExtension::toInciDil(sinif, sablon);
}

QString ogrenciAdedi(qsizetype adet)
{
    return SayiExtension::toAdetDil(adet, Dil::inst().adetOgrenci(), Dil::inst().adetOgrenciCogul());
}

QString dersAdedi(qsizetype adet)
{
    return SayiExtension::toAdetDil(adet, Dil::inst().adetDers(), Dil::inst().adetDersCogul());
}

QString salonAdedi(qsizetype adet)
{
    return SayiExtension::toAdetDil(adet, Dil::inst().adetSalon(), Dil::inst().adetSalonCogul());
}

QString subeAdedi(qsizetype adet)
{
    return SayiExtension::toAdetDil(adet, Dil::inst().adetSube(), Dil::inst().adetSubeCogul());
}

} // namespace KayitMetinleri
