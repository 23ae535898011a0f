#include "foundation/ui/UiOrtam.h"

#include "foundation/settings/GenelAyar.h"
#include "foundation/util/StringExtension.h"

namespace UiOrtam {

QString sayi(qint64 n)
{
    return GenelAyar::inst().toStringDil(QString::number(n));
}

bool sesAcik()
{
    // Before the settings are open the default (sounds on) holds.
    return !GenelAyar::inst().isInit() || GenelAyar::inst().isSesAcik();
}

QString cumleninIlkHarfiniBuyut(const QString& metin)
{
    return StringExtension::cumleninIlkHarfiniBuyut(metin);
}

} // namespace UiOrtam
