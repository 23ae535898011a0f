#include "foundation/util/SayiSistemi.h"

namespace SayiSistemiHelper {

SayiSistemi dilinSayiSistemi(const QString& dilKodu)
{
    if (dilKodu == u"ar")
        return SayiSistemi::doguArap;
    if (dilKodu == u"fa")
        return SayiSistemi::farsca;
    if (dilKodu == u"ta")
        return SayiSistemi::tamilce;
    return SayiSistemi::latin;
}

QString rakamlariCevir(const QString& metin, SayiSistemi sistem)
{
    char16_t sifir = 0;
    switch (sistem) {
    case SayiSistemi::latin: return metin;
    case SayiSistemi::doguArap: sifir = 0x0660; break;
    case SayiSistemi::farsca: sifir = 0x06F0; break;
    case SayiSistemi::tamilce: sifir = 0x0BE6; break;
    }
    QString sonuc = metin;
    for (QChar& c : sonuc)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            c = QChar(char16_t(sifir + (c.unicode() - u'0')));
    return sonuc;
}

} // namespace SayiSistemiHelper
