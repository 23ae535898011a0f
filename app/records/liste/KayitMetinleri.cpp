#include "records/liste/KayitMetinleri.h"

#include "foundation/settings/GenelAyar.h"
#include "foundation/util/SayiExtension.h"
#include "languages/Dil.h"
#include "shell/parts/Tema.h"

namespace KayitMetinleri {

QString sinifBasligi(qint64 sinif)
{
    const QString sayi = GenelAyar::inst().isInit() ? SayiExtension::toStringDil(sinif) : QString::number(sinif);
    if (Tema::sagdanSola())
        return Dil::inst().sinif() + QStringLiteral(" .") + sayi;
    return sayi + QStringLiteral(". ") + Dil::inst().sinif();
}

} // namespace KayitMetinleri
