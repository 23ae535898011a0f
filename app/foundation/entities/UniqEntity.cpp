#include "foundation/entities/UniqEntity.h"

bool UniqEntity::isEsit(const Esitlenebilir& diger) const
{
    const auto* d = dynamic_cast<const UniqEntity*>(&diger);
    return d != nullptr && d->uid == uid;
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

QString UniqEntity::adKirp(const QString& metin)
{
    if (zatenAdBiciminde(metin))
        return metin;
    QString ad;
    ad.reserve(metin.size());
    // Plain spaces wait here until the next letter shows whether they are
    // inside the name; a blank of another kind among them makes them one space.
    qsizetype bekleyen = 0;
    bool tekBosluk = false;
    const qsizetype n = metin.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = metin.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && metin.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(metin.at(i), metin.at(i + 1));
            ++i;
        }
        if (c == u' ') {
            ++bekleyen;
            continue;
        }
        // One look-up serves both tests; asked with the whole code point,
        // as the tag characters lie beyond the first plane.
        const QChar::Category kategori = QChar::category(c);
        if (adBoslugu(c, kategori)) {
            ++bekleyen;
            tekBosluk = true;
            continue;
        }
        if (adaAitDegil(c, kategori))
            continue;
        if (bekleyen > 0 && !ad.isEmpty())
            ad.append(QString(tekBosluk ? 1 : bekleyen, u' '));
        bekleyen = 0;
        tekBosluk = false;
        if (QChar::requiresSurrogates(c)) {
            ad.append(QChar::highSurrogate(c));
            ad.append(QChar::lowSurrogate(c));
        } else {
            ad.append(QChar(char16_t(c)));
        }
    }
    // Composed after the invisible characters went, so that a letter and its
    // mark they stood between become one letter.
    return ad.normalized(QString::NormalizationForm_C);
}
