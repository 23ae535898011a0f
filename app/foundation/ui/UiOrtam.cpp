#include "foundation/ui/UiOrtam.h"

#include "languages/DilOrtam.h"

namespace UiOrtam {

QString sayi(qint64 n)
{
    return DilOrtam::sayiYaz(n);
}

bool sesAcik()
{
    return true;
}

QString cumleninIlkHarfiniBuyut(const QString& metin)
{
    return DilOrtam::cumleninIlkHarfiniBuyut(metin);
}

} // namespace UiOrtam
