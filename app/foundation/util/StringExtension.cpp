#include "foundation/util/StringExtension.h"

#include "foundation/entities/UniqEntity.h"
#include "foundation/util/DilBicimi.h"

#include <QStringList>

namespace StringExtension {

namespace {

constexpr char16_t noktaliBuyukI = u'\u0130'; // İ
constexpr char16_t noktasizKucukI = u'\u0131'; // ı
constexpr char16_t birlesenNokta = u'\u0307'; // combining dot above

bool turkceKurali(QLocale::Language dil)
{
    return dil == QLocale::Turkish || dil == QLocale::Azerbaijani;
}

bool iHarfi(QChar c)
{
    return c == u'i' || c == u'I' || c == noktaliBuyukI;
}

// Only texts holding one of the letters the default mapping gets wrong take
// the slow path.
bool ozelHarfVar(const QString& metin, bool turkce)
{
    for (const QChar c : metin) {
        const char16_t u = c.unicode();
        if (u == noktaliBuyukI || u == birlesenNokta || (turkce && (u == u'i' || u == u'I' || u == noktasizKucukI)))
            return true;
    }
    return false;
}

QString harfleriCevir(const QString& metin, QLocale::Language dil, bool buyuk)
{
    const bool turkce = turkceKurali(dil);
    if (!ozelHarfVar(metin, turkce))
        return buyuk ? metin.toUpper() : metin.toLower();
    QString sonuc;
    sonuc.reserve(metin.size());
    QString parca; // runs without a special letter go through Qt's mapping
    auto parcayiEkle = [&] {
        sonuc += buyuk ? parca.toUpper() : parca.toLower();
        parca.clear();
    };
    for (qsizetype k = 0; k < metin.size(); ++k) {
        const QChar c = metin.at(k);
        if (c == birlesenNokta && k > 0 && iHarfi(metin.at(k - 1)))
            continue;
        char16_t ozel = 0;
        if (c == noktaliBuyukI)
            ozel = buyuk ? noktaliBuyukI : u'i';
        else if (turkce && c == u'i')
            ozel = buyuk ? noktaliBuyukI : u'i';
        else if (turkce && c == u'I')
            ozel = buyuk ? u'I' : noktasizKucukI;
        else if (turkce && c == noktasizKucukI)
            ozel = buyuk ? u'I' : noktasizKucukI;
        if (ozel == 0) {
            parca.append(c);
            continue;
        }
        parcayiEkle();
        sonuc.append(QChar(ozel));
    }
    parcayiEkle();
    return sonuc;
}

} // namespace

QString buyukHarf(const QString& metin, QLocale::Language dil)
{
    return harfleriCevir(metin, dil, true);
}

QString kucukHarf(const QString& metin, QLocale::Language dil)
{
    return harfleriCevir(metin, dil, false);
}

QString buyukHarf(const QString& metin)
{
    return buyukHarf(metin, DilBicimi::dil());
}

QString kucukHarf(const QString& metin)
{
    return kucukHarf(metin, DilBicimi::dil());
}

QString adKatla(const QString& metin)
{
    QString s;
    s.reserve(metin.size());
    for (const QChar c : metin) {
        const char16_t u = c.unicode();
        if (u == birlesenNokta && !s.isEmpty() && s.back() == u'i')
            continue;
        s.append(u == noktaliBuyukI || u == noktasizKucukI || u == u'I' ? QChar(u'i') : c);
    }
    // Upper case first, so that ß meets SS; then folding, so that a final
    // ς meets the σ of Σ. Qt folds the capital ẞ simply, to ß: it is SS.
    // Last the composed form: the full mappings leave some letters apart
    // (ΐ folds to ι with two marks, a capital Ϊ́ to ϊ with one).
    return UniqEntity::birlesikBicim(s.toUpper().replace(QChar(0x1E9E), QStringLiteral("SS")).toCaseFolded());
}

QString cumleninIlkHarfiniBuyut(const QString& metin, QLocale::Language dil)
{
    if (metin.isEmpty())
        return metin;
    // The first code point, so that a surrogate pair stays whole.
    const qsizetype ilkUzunluk = (metin.size() > 1 && metin.at(0).isHighSurrogate()) ? 2 : 1;
    const QString ilk = metin.left(ilkUzunluk);
    QString kalan = metin.mid(ilkUzunluk);
    // A dot left after a first "i" by an earlier lowering goes with it.
    if (kalan.startsWith(QChar(birlesenNokta)) && iHarfi(ilk.at(0)))
        kalan.remove(0, 1);
    return buyukHarf(ilk, dil) + kucukHarf(kalan, dil);
}

QString cumleninIlkHarfiniBuyut(const QString& metin)
{
    return cumleninIlkHarfiniBuyut(metin, DilBicimi::dil());
}

QString kelimelerinIlkHarfiniBuyut(const QString& metin, QLocale::Language dil)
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
        k = cumleninIlkHarfiniBuyut(k, dil);
    return kelimeler.join(QLatin1Char(' '));
}

QString kelimelerinIlkHarfiniBuyut(const QString& metin)
{
    return kelimelerinIlkHarfiniBuyut(metin, DilBicimi::dil());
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
