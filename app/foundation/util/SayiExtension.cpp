/*
 * Turns counts and percentages into display text in a chosen set of digits. Qt formats each number
 * in Latin digits first and SayiSistemiHelper then swaps the digits, so a template or percent sign
 * is added around finished text. The short overloads ask DilBicimi for the numerals and direction
 * on each call, and nothing is kept between calls.
 */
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
    // Always two decimals with a "." whatever the language; only the digits change afterwards.
    const QString metin = SayiSistemiHelper::rakamlariCevir(QString::number(sayi, 'f', 2), sistem);
    return StringExtension::toYuzdeDil(metin, sagdanSola);
}

QString toStringYuzdeDilFix(double sayi)
{
    return toStringYuzdeDilFix(sayi, DilBicimi::sayiSistemi(), DilBicimi::isSagdanSola());
}

QString toInciDil(qint64 n, const QString& sablon, SayiSistemi sistem)
{
    return QString(sablon).replace(QStringLiteral("_adet"), toStringDil(n, sistem));
}

QString toInciDil(qint64 n, const QString& sablon)
{
    return toInciDil(n, sablon, DilBicimi::sayiSistemi());
}

bool isTekil(qint64 n, QLocale::Language dil)
{
    if (n == 1)
        return true;
    // Every other count, negative ones included, is plural, so only 0 is left for the language to
    // decide.
    if (n != 0)
        return false;
    switch (dil) {
    case QLocale::French:
    case QLocale::Portuguese:
    case QLocale::Hindi:
    case QLocale::Bangla:
    case QLocale::Gujarati:
    case QLocale::Kannada:
    case QLocale::Persian:
    case QLocale::Amharic:
    case QLocale::Assamese:
    case QLocale::Armenian:
        return true;
    default:
        return false;
    }
}

QString toAdetDil(qint64 n, const QString& tekil, const QString& cogul)
{
    return toInciDil(n, isTekil(n, DilBicimi::dil()) ? tekil : cogul);
}

} // namespace SayiExtension
