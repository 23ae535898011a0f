#include "foundation/util/SiralamaHelper.h"

#include <optional>

namespace {

bool rakam(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int isaret(int x)
{
    return (x > 0) - (x < 0);
}

struct Sayi
{
    bool negatif = false;
    QStringView rakamlar; // without leading zeros; empty means zero
};

// The first run of digits of the text. A "-" directly before it is a minus
// sign only at the start of the text or after a blank: in "A-1" or "9-A-2"
// it is a separator, as school names use it.
std::optional<Sayi> ilkSayi(const QString& metin)
{
    qsizetype i = 0;
    while (i < metin.size() && !rakam(metin.at(i)))
        ++i;
    if (i == metin.size())
        return std::nullopt;
    qsizetype son = i;
    while (son < metin.size() && rakam(metin.at(son)))
        ++son;
    Sayi s;
    if (i > 0 && metin.at(i - 1) == QLatin1Char('-'))
        s.negatif = (i == 1) || metin.at(i - 2).isSpace();
    qsizetype bas = i;
    while (bas < son - 1 && metin.at(bas) == QLatin1Char('0'))
        ++bas;
    s.rakamlar = QStringView(metin).mid(bas, son - bas);
    if (s.rakamlar == u"0")
        s.negatif = false;
    return s;
}

// Compares numbers of any length by their digits.
int sayiKarsilastir(const Sayi& a, const Sayi& b)
{
    if (a.negatif != b.negatif)
        return a.negatif ? -1 : 1;
    int sonuc = 0;
    if (a.rakamlar.size() != b.rakamlar.size())
        sonuc = a.rakamlar.size() < b.rakamlar.size() ? -1 : 1;
    else
        sonuc = isaret(a.rakamlar.compare(b.rakamlar));
    return a.negatif ? -sonuc : sonuc;
}

} // namespace

int SiralamaHelper::compareTo(const QString& a, const QString& b)
{
    const qsizetype ortak = qMin(a.size(), b.size());
    qsizetype i = 0;
    while (i < ortak && !rakam(a.at(i)) && !rakam(b.at(i)))
        ++i;
    const QStringView basA = QStringView(a).left(i);
    const QStringView basB = QStringView(b).left(i);
    if (!basA.isEmpty() && basA != basB)
        return isaret(basA.compare(basB));

    const auto sayiA = ilkSayi(a);
    const auto sayiB = ilkSayi(b);
    if (sayiA && !sayiB)
        return -1;
    if (!sayiA && sayiB)
        return 1;
    if (sayiA && sayiB) {
        const int s = sayiKarsilastir(*sayiA, *sayiB);
        if (s != 0)
            return s;
    }
    return isaret(QString::compare(a, b));
}
