#include "foundation/entities/UniqEntity.h"

#include <unicode/unorm2.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

bool UniqEntity::isEsit(const Esitlenebilir& diger) const
{
    const auto* d = dynamic_cast<const UniqEntity*>(&diger);
    return d != nullptr && d->uid == uid;
}

QString UniqEntity::subeBuyuk(const QString& metin)
{
    constexpr char16_t noktaliBuyukI = u'\u0130';
    constexpr char16_t noktasizKucukI = u'\u0131';
    constexpr char16_t birlesenNokta = u'\u0307';
    QString sonuc;
    sonuc.reserve(metin.size());
    qsizetype parcaBasi = 0; // runs without an i go through Qt's mapping
    for (qsizetype k = 0; k < metin.size(); ++k) {
        const char16_t u = metin.at(k).unicode();
        const bool kucukI = u == u'i' || u == noktasizKucukI;
        const bool nokta = u == birlesenNokta && k > 0
                           && (metin.at(k - 1) == u'i' || metin.at(k - 1) == u'I' || metin.at(k - 1) == noktaliBuyukI);
        if (!kucukI && !nokta)
            continue;
        sonuc += metin.mid(parcaBasi, k - parcaBasi).toUpper();
        parcaBasi = k + 1;
        if (u == u'i')
            sonuc += QChar(noktaliBuyukI);
        else if (u == noktasizKucukI)
            sonuc += QChar(u'I');
        else if (sonuc.back() == u'I')
            sonuc.back() = QChar(noktaliBuyukI); // I with its dot is İ
    }
    sonuc += metin.mid(parcaBasi).toUpper();
    return sonuc;
}

namespace {

// A blank of a name: a space of any width, a tab or a line break.
bool adBoslugu(char32_t c, QChar::Category kategori)
{
    switch (c) {
    case u'\t': case u'\n': case 0x0B: case 0x0C: case u'\r': case 0x85: case 0x2028: case 0x2029:
        return true;
    default:
        return c != u' ' && kategori == QChar::Separator_Space;
    }
}

// What has no place in a name: invisible characters that carry nothing
// there, and code points that are no characters. Every format character goes
// (direction marks and isolates copied with right-to-left text, soft hyphen,
// zero-width space, byte-order mark, tag characters), but for the zero-width
// joiner and non-joiner: Persian and Indic names and emoji sequences need them.
bool adaAitDegil(char32_t c, QChar::Category kategori)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return true; // control characters; the breaks and tabs among them were taken as blanks first
    if (c == 0x200C || c == 0x200D)
        return false;
    if (c >= 0xFDD0 && c <= 0xFDEF)
        return true;
    if ((c & 0xFFFE) == 0xFFFE)
        return true; // U+FFFE, U+FFFF and their equivalents in every plane
    if (QChar::isSurrogate(c))
        return true; // half of a pair whose other half is missing
    return kategori == QChar::Other_Format;
}

// Unicode's Default_Ignorable_Code_Point (DerivedCoreProperties.txt, as of
// Unicode 14): characters a font draws as nothing. Qt has no query for it.
constexpr std::pair<char32_t, char32_t> gorunmeyenler[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

// What shows no letter in a name: a blank, a default-ignorable character
// (the joiners alone, the Hangul fillers, a variation selector) or the
// Braille blank, which is a letter to Unicode but shows as a space.
bool gorunmez(char32_t c)
{
    if (c == u' ' || c == 0x2800)
        return true;
    return std::any_of(std::begin(gorunmeyenler), std::end(gorunmeyenler),
                       [c](const auto& aralik) { return c >= aralik.first && c <= aralik.second; });
}

bool birlestirici(char32_t c)
{
    return c == 0x200C || c == 0x200D;
}

// A virama (canonical combining class 9, in every script that has one): a
// joiner right after it draws another letter (a Malayalam chillu, a
// Devanagari half form or an explicit virama), at the end of a word too.
bool viramaIleBiter(const QString& ad)
{
    if (ad.isEmpty())
        return false;
    char32_t c = ad.back().unicode();
    if (ad.size() >= 2 && ad.back().isLowSurrogate() && ad.at(ad.size() - 2).isHighSurrogate())
        c = QChar::surrogateToUcs4(ad.at(ad.size() - 2), ad.back());
    return QChar::combiningClass(c) == 9;
}

// The code point at i: a surrogate pair is read whole, and i moved to its
// second half.
char32_t kodNoktasi(const QString& s, qsizetype& i)
{
    char32_t c = s.at(i).unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
        c = QChar::surrogateToUcs4(s.at(i), s.at(i + 1));
        ++i;
    }
    return c;
}

// A name typed on a Latin keyboard is already in the stored form: nothing
// below U+0300 composes, and only these few characters there change.
bool zatenAdBiciminde(const QString& metin)
{
    if (metin.isEmpty())
        return true;
    if (metin.front() == u' ' || metin.back() == u' ')
        return false;
    for (const QChar ch : metin) {
        const char16_t c = ch.unicode();
        if (c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c >= 0x300)
            return false;
    }
    return true;
}

} // namespace

// Unicode's own NFC, by ICU: Qt 6.4's composition stops early after a pair
// beyond the first plane composes (Kaithi, Chakma, Grantha, Tirhuta,
// Siddham), and composing its result again does not give the standard's
// letters either: a Grantha AU after an OO stays in its two parts.
QString UniqEntity::birlesikBicim(const QString& metin)
{
    // ICU refuses a source that is its destination: two empty texts share
    // Qt's one empty buffer.
    if (metin.isEmpty())
        return metin;
    UErrorCode hata = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&hata);
    if (U_FAILURE(hata))
        throw std::runtime_error(std::string("NFC: ") + u_errorName(hata));
    const auto* kaynak = reinterpret_cast<const UChar*>(metin.utf16());
    const auto uzunluk = int32_t(metin.size());
    // Most names are composed already: they are handed back shared, with
    // no copy.
    if (unorm2_spanQuickCheckYes(nfc, kaynak, uzunluk, &hata) == uzunluk && U_SUCCESS(hata))
        return metin;
    hata = U_ZERO_ERROR;
    // Composing mostly shortens a text; the few that grow are asked again
    // with the length ICU needs.
    QString sonuc(metin.size(), Qt::Uninitialized);
    int32_t yazilan = unorm2_normalize(nfc, kaynak, uzunluk, reinterpret_cast<UChar*>(sonuc.data()),
                                       int32_t(sonuc.size()), &hata);
    if (hata == U_BUFFER_OVERFLOW_ERROR) {
        hata = U_ZERO_ERROR;
        sonuc.resize(yazilan);
        yazilan = unorm2_normalize(nfc, kaynak, uzunluk, reinterpret_cast<UChar*>(sonuc.data()),
                                   int32_t(sonuc.size()), &hata);
    }
    if (U_FAILURE(hata))
        throw std::runtime_error(std::string("NFC: ") + u_errorName(hata));
    sonuc.resize(yazilan);
    return sonuc;
}

QString UniqEntity::adKirp(const QString& metin)
{
    if (zatenAdBiciminde(metin))
        return metin;
    // First what has no place in a name goes, so that a letter and its mark
    // it stood between compose; then the text is composed, and the blanks
    // and joiners are judged on the composed text, as a stored name is
    // judged again: the form never changes a name already in it.
    QString ayiklanmis;
    ayiklanmis.reserve(metin.size());
    const qsizetype uzunluk = metin.size();
    for (qsizetype i = 0; i < uzunluk; ++i) {
        const qsizetype bas = i;
        const char32_t c = kodNoktasi(metin, i);
        // One look-up serves both tests; asked with the whole code point,
        // as the tag characters lie beyond the first plane.
        const QChar::Category kategori = QChar::category(c);
        if (!adBoslugu(c, kategori) && adaAitDegil(c, kategori))
            continue;
        ayiklanmis.append(QStringView(metin).mid(bas, i + 1 - bas));
    }
    const QString bilesik = birlesikBicim(ayiklanmis);
    QString ad;
    ad.reserve(bilesik.size());
    // Plain spaces wait here until the next letter shows whether they are
    // inside the name; a blank of another kind among them makes them one space.
    qsizetype bekleyen = 0;
    bool tekBosluk = false;
    // Joiners wait too: they stay only between two characters of the name,
    // never at its ends or beside a blank, where they join nothing and would
    // make a second "Ali" that looks like the first. A zero-width joiner
    // right after a virama draws another letter (a chillu, a half form), so
    // it stays wherever it stands; a non-joiner there only stops a conjunct
    // with the letter after it, and without one it is waited for like any.
    QString bekleyenBirlestirici;
    bool harfVar = false;
    const qsizetype n = bilesik.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t c = kodNoktasi(bilesik, i);
        if (c == u' ') {
            ++bekleyen;
            bekleyenBirlestirici.clear();
            continue;
        }
        if (adBoslugu(c, QChar::category(c))) {
            ++bekleyen;
            tekBosluk = true;
            bekleyenBirlestirici.clear();
            continue;
        }
        if (birlestirici(c)) {
            if (c == 0x200D && bekleyen == 0 && bekleyenBirlestirici.isEmpty() && viramaIleBiter(ad)) {
                ad.append(QChar(char16_t(c)));
                continue;
            }
            if (!ad.isEmpty() && bekleyen == 0)
                bekleyenBirlestirici.append(QChar(char16_t(c)));
            continue;
        }
        if (bekleyen > 0 && !ad.isEmpty())
            ad.append(QString(tekBosluk ? 1 : bekleyen, u' '));
        ad.append(bekleyenBirlestirici);
        bekleyenBirlestirici.clear();
        bekleyen = 0;
        tekBosluk = false;
        harfVar = harfVar || !gorunmez(c);
        if (QChar::requiresSurrogates(c)) {
            ad.append(QChar::highSurrogate(c));
            ad.append(QChar::lowSurrogate(c));
        } else {
            ad.append(QChar(char16_t(c)));
        }
    }
    // Nothing that shows: no name, whatever invisible letters it held.
    if (!harfVar)
        return QString();
    // What went above was a blank or a joiner beside a blank or an end, none
    // of which composes with its neighbours: the name is still composed.
    return ad;
}
