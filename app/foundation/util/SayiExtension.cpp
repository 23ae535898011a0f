#include "foundation/util/SayiExtension.h"

#include "foundation/util/DilBicimi.h"
#include "foundation/util/StringExtension.h"

namespace SayiExtension {

QString toStringDil(qint64 sayi, SayiSistemi sistem)
{
    return SayiSistemiHelper::rakamlariCevir(QString::number(sayi), sistem);
}

QString toStringDil(qint64 sayi)
{
    return toStringDil(sayi, DilBicimi::sayiSistemi());
}

QString toStringYuzdeDilFix(double sayi, SayiSistemi sistem, bool sagdanSola)
{
    const QString metin = SayiSistemiHelper::rakamlariCevir(QString::number(sayi, 'f', 2), sistem);
    return StringExtension::toYuzdeDil(metin, sagdanSola);
}

QString toStringYuzdeDilFix(double sayi)
{
    return toStringYuzdeDilFix(sayi, DilBicimi::sayiSistemi(), DilBicimi::isSagdanSola());
}

QString toInciDil(qint64 n, const QString& metin, SayiSistemi sistem, bool sagdanSola)
{
    const QString sayi = toStringDil(n, sistem);
    return sagdanSola ? metin + QStringLiteral(" .") + sayi : sayi + QStringLiteral(". ") + metin;
}

QString toInciDil(qint64 n, const QString& metin)
{
    return toInciDil(n, metin, DilBicimi::sayiSistemi(), DilBicimi::isSagdanSola());
}

} // namespace SayiExtension
