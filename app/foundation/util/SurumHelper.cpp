/*
 * Reads version texts into lists of numbers and compares those lists from the left. The text forms
 * go through parcalar first, and the first differing part decides. An empty list means that no
 * version was found, which karsilastir alone cannot tell from version 0.
 */
#include "foundation/util/SurumHelper.h"

#include <limits>

QList<qint64> SurumHelper::parcalar(const QString& surum)
{
    const qsizetype arti = surum.indexOf(u'+');
    const QString noktali = arti < 0 ? surum : surum.left(arti);
    QList<qint64> sonuc;
    bool rakamVar = false;
    for (const QString& parca : noktali.split(u'.')) {
        qint64 sayi = 0;
        for (const QChar c : parca) {
            // Other characters are skipped, not treated as an end, so "v2" reads as 2.
            if (c < u'0' || c > u'9')
                continue;
            rakamVar = true;
            const int rakam = c.unicode() - u'0';
            // A part too long for 64 bits stays at the largest value.
            if (sayi > (std::numeric_limits<qint64>::max() - rakam) / 10)
                sayi = std::numeric_limits<qint64>::max();
            else
                sayi = sayi * 10 + rakam;
        }
        sonuc.append(sayi);
    }
    // Without this flag "abc" would give a single 0 and pass for a real version.
    if (!rakamVar)
        return {};
    return sonuc;
}

int SurumHelper::karsilastir(const QList<qint64>& a, const QList<qint64>& b)
{
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const qint64 x = a.value(i, 0);
        const qint64 y = b.value(i, 0);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

int SurumHelper::karsilastir(const QString& a, const QString& b)
{
    return karsilastir(parcalar(a), parcalar(b));
}

bool SurumHelper::isDahaYeniGerekir(const QString& uygulama, const QString& gereken)
{
    const QList<qint64> u = parcalar(uygulama);
    const QList<qint64> g = parcalar(gereken);
    // Must come before the comparison: an empty list compares as 0, so an app text without digits
    // would count as older than "1.0".
    if (u.isEmpty() || g.isEmpty())
        return false;
    return karsilastir(u, g) < 0;
}
