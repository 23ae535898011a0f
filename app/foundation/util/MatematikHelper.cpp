/*
 * Stateless helpers that convert between numbers and text and find a list's extremes.
 */
#include "foundation/util/MatematikHelper.h"

#include <algorithm>

QString MatematikHelper::basinaSifirKoyarakBasamagaTamamla(qint64 sayi)
{
    const QString metin = QString::number(sayi);
    // A minus sign counts towards the length, so -5 gets no zero.
    return metin.size() < 2 ? QStringLiteral("0") + metin : metin;
}

std::optional<qint64> MatematikHelper::getMetinIcindekiSayi(const QString& metin)
{
    QString rakamlar;
    for (const QChar c : metin)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            rakamlar.append(c);
    if (rakamlar.isEmpty())
        return std::nullopt;
    bool tamam = false;
    // Overflow also yields 0, so only the flag tells it from a real "0".
    const qint64 sayi = rakamlar.toLongLong(&tamam);
    if (!tamam)
        return std::nullopt;
    return sayi;
}

double MatematikHelper::getMinItem(const QList<double>& liste)
{
    // min_element would return end() here, which must not be dereferenced.
    if (liste.isEmpty())
        return 0;
    return *std::min_element(liste.begin(), liste.end());
}

double MatematikHelper::getMaxItem(const QList<double>& liste)
{
    double enBuyuk = 0;
    // A NaN item compares false, so std::max keeps enBuyuk.
    for (double d : liste)
        enBuyuk = std::max(enBuyuk, d);
    return enBuyuk;
}
