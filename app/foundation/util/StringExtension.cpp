#include "foundation/util/StringExtension.h"

#include "foundation/util/DilBicimi.h"

#include <QStringList>

namespace StringExtension {

QString cumleninIlkHarfiniBuyut(const QString& metin)
{
    if (metin.isEmpty())
        return metin;
    // The first code point, so that a surrogate pair stays whole.
    const qsizetype ilkUzunluk = (metin.size() > 1 && metin.at(0).isHighSurrogate()) ? 2 : 1;
    return metin.left(ilkUzunluk).toUpper() + metin.mid(ilkUzunluk).toLower();
}

QString kelimelerinIlkHarfiniBuyut(const QString& metin)
{
    QString tekBosluk;
    tekBosluk.reserve(metin.size());
    for (const QChar c : metin) {
        if (c == QLatin1Char(' ') && tekBosluk.endsWith(QLatin1Char(' ')))
            continue;
        tekBosluk.append(c);
    }
    QStringList kelimeler = tekBosluk.split(QLatin1Char(' '));
    for (QString& k : kelimeler)
        k = cumleninIlkHarfiniBuyut(k);
    return kelimeler.join(QLatin1Char(' '));
}

QString kisalt(const QString& metin)
{
    if (metin.size() < 20)
        return metin;
    QString sonuc = metin.left(20);
    if (const auto tireSonrasi = getTireSonrasi(metin))
        sonuc += QLatin1Char('-') + *tireSonrasi;
    return sonuc + QStringLiteral("...");
}

QString cumleleriBirlestir(const QString& ilk, const QString& ikinci)
{
    static const QString sonIsaretleri = QStringLiteral(".!?\u2026\u061F\u06D4\u0964\u3002\uFF01\uFF1F");
    const QString bas = ilk.trimmed();
    if (bas.isEmpty())
        return ikinci;
    if (ikinci.isEmpty())
        return bas;
    const bool bitmis = sonIsaretleri.contains(bas.back());
    return bas + (bitmis ? QStringLiteral(" ") : QStringLiteral(". ")) + ikinci;
}

std::optional<QString> getTireSonrasi(const QString& metin)
{
    const qsizetype ilk = metin.indexOf(QLatin1Char('-'));
    if (ilk < 0)
        return std::nullopt;
    const qsizetype ikinci = metin.indexOf(QLatin1Char('-'), ilk + 1);
    return ikinci < 0 ? metin.mid(ilk + 1) : metin.mid(ilk + 1, ikinci - ilk - 1);
}

QString toStringDil(const QString& metin, SayiSistemi sistem)
{
    return SayiSistemiHelper::rakamlariCevir(metin, sistem);
}

QString toStringDil(const QString& metin)
{
    return toStringDil(metin, DilBicimi::sayiSistemi());
}

QString toYuzdeDil(const QString& metin, bool sagdanSola)
{
    return sagdanSola ? metin + QStringLiteral(" %") : QStringLiteral("% ") + metin;
}

QString toYuzdeDil(const QString& metin)
{
    return toYuzdeDil(metin, DilBicimi::isSagdanSola());
}

} // namespace StringExtension
