#include "foundation/util/SiralamaHelper.h"

#include "foundation/util/DilBicimi.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <optional>
#include <vector>

namespace {

bool rakam(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int isaret(int x)
{
    return (x > 0) - (x < 0);
}

// A run of digits (a number) or of other characters (compared in the
// language's alphabet).
struct Parca
{
    bool sayi = false;
    bool negatif = false;
    QStringView metin; // a number's digits without leading zeros ("" is zero)
};

// A "-" directly before digits is a minus sign only at the start of the text
// or after a blank: in "A-1" or "9-A-2" it is a separator, as school names
// use it.
bool eksiIsareti(QStringView s, qsizetype i)
{
    return s.at(i) == QLatin1Char('-') && i + 1 < s.size() && rakam(s.at(i + 1)) && (i == 0 || s.at(i - 1).isSpace());
}

// The piece starting at i; moves i past it.
Parca sonrakiParca(QStringView s, qsizetype& i)
{
    Parca p;
    if (rakam(s.at(i)) || eksiIsareti(s, i)) {
        p.sayi = true;
        if (s.at(i) == QLatin1Char('-')) {
            p.negatif = true;
            ++i;
        }
        while (i < s.size() && s.at(i) == QLatin1Char('0'))
            ++i;
        const qsizetype bas = i;
        while (i < s.size() && rakam(s.at(i)))
            ++i;
        p.metin = s.mid(bas, i - bas);
        if (p.metin.isEmpty())
            p.negatif = false; // -0 is 0
        return p;
    }
    const qsizetype bas = i;
    while (i < s.size() && !rakam(s.at(i)) && !eksiIsareti(s, i))
        ++i;
    p.metin = s.mid(bas, i - bas);
    return p;
}

// Numbers of any length by their digits.
int sayiKarsilastir(const Parca& a, const Parca& b)
{
    if (a.negatif != b.negatif)
        return a.negatif ? -1 : 1;
    int sonuc = 0;
    if (a.metin.size() != b.metin.size())
        sonuc = a.metin.size() < b.metin.size() ? -1 : 1;
    else
        sonuc = isaret(a.metin.compare(b.metin));
    return a.negatif ? -sonuc : sonuc;
}

QLocale::Language siralamaDili(QLocale::Language dil)
{
    // Without a language (and for the C locale, whose collation is code
    // points) the order follows English.
    return dil == QLocale::AnyLanguage || dil == QLocale::C ? QLocale::English : dil;
}

// One collator per thread and language: report workers sort too, and making
// a collator costs far more than a comparison.
const QCollator& collator(QLocale::Language dil)
{
    struct Onbellek
    {
        QLocale::Language dil = QLocale::AnyLanguage;
        std::optional<QCollator> collator;
    };
    thread_local Onbellek onbellek;
    const QLocale::Language istenen = siralamaDili(dil);
    if (!onbellek.collator || onbellek.dil != istenen) {
        QCollator c{QLocale(istenen)};
        c.setNumericMode(false); // numbers are ours: signs and any length
        c.setCaseSensitivity(Qt::CaseSensitive);
        c.setIgnorePunctuation(false);
        onbellek.collator.emplace(std::move(c));
        onbellek.dil = istenen;
    }
    return *onbellek.collator;
}

// Piece by piece: numbers by value, a number before letters, other runs by
// metinKarsilastir; a text that ends first (a prefix) sorts first; texts
// equal so far (such as "007" and "7") by their code units, so that only
// equal texts compare equal.
template <class MetinKarsilastir>
int parcalarlaKarsilastir(QStringView a, QStringView b, MetinKarsilastir metinKarsilastir)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const Parca pa = sonrakiParca(a, i);
        const Parca pb = sonrakiParca(b, j);
        if (pa.sayi != pb.sayi)
            return pa.sayi ? -1 : 1;
        const int sonuc = pa.sayi ? sayiKarsilastir(pa, pb) : metinKarsilastir(pa.metin, pb.metin);
        if (sonuc != 0)
            return sonuc;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return isaret(a.compare(b));
}

} // namespace

int SiralamaHelper::compareTo(const QString& a, const QString& b)
{
    return compareTo(QStringView(a), QStringView(b), DilBicimi::dil());
}

int SiralamaHelper::compareTo(QStringView a, QStringView b, QLocale::Language dil)
{
    if (a == b)
        return 0;
    const QCollator& c = collator(dil);
    return parcalarlaKarsilastir(a, b, [&c](QStringView x, QStringView y) { return isaret(c.compare(x, y)); });
}

void SiralamaHelper::sirala(QStringList& liste, bool artan)
{
    sirala(liste, [](const QString& s) { return s; }, artan);
}

QList<qsizetype> SiralamaHelper::siraBul(const QStringList& metinler, bool artan)
{
    // The collation keys of every text's letter runs are made once, so that a
    // comparison during the sort only compares bytes.
    const QCollator& c = collator(DilBicimi::dil());
    std::vector<std::vector<QCollatorSortKey>> anahtarlar(metinler.size());
    for (qsizetype k = 0; k < metinler.size(); ++k) {
        const QStringView s = metinler.at(k);
        qsizetype i = 0;
        while (i < s.size()) {
            const Parca p = sonrakiParca(s, i);
            if (!p.sayi)
                anahtarlar[k].push_back(c.sortKey(p.metin.toString()));
        }
    }
    auto karsilastir = [&](qsizetype x, qsizetype y) {
        const auto& ax = anahtarlar[x];
        const auto& ay = anahtarlar[y];
        // Every piece before a compared letter run matched in kind, so it is
        // the same n-th letter run of both texts.
        int harfNo = -1;
        return parcalarlaKarsilastir(metinler.at(x), metinler.at(y), [&](QStringView, QStringView) {
            ++harfNo;
            return isaret(ax[size_t(harfNo)].compare(ay[size_t(harfNo)]));
        });
    };
    QList<qsizetype> sira(metinler.size());
    std::iota(sira.begin(), sira.end(), qsizetype(0));
    std::stable_sort(sira.begin(), sira.end(), [&](qsizetype x, qsizetype y) {
        return artan ? karsilastir(x, y) < 0 : karsilastir(y, x) < 0;
    });
    return sira;
}
