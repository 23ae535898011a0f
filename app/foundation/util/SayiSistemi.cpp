#include "foundation/util/SayiSistemi.h"

#include <QTextBoundaryFinder>

namespace SayiSistemiHelper {

SayiSistemi dilinSayiSistemi(const QString& dilKodu)
{
    if (dilKodu == u"ar")
        return SayiSistemi::doguArap;
    if (dilKodu == u"fa")
        return SayiSistemi::farsca;
    if (dilKodu == u"ta")
        return SayiSistemi::tamilce;
    return SayiSistemi::latin;
}

const char16_t* rakamlar(SayiSistemi sistem)
{
    // "ar" takes one whole row, the Arabic-Indic digits: a row mixed with the
    // extended (Persian) digits has two bidirectional classes, so a number
    // with a separator shows its digits out of order in a right-to-left line.
    static const char16_t doguArap[] = u"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669";
    static const char16_t farsca[] = u"\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9";
    static const char16_t tamilce[] = u"\u0BE6\u0BE7\u0BE8\u0BE9\u0BEA\u0BEB\u0BEC\u0BED\u0BEE\u0BEF";
    switch (sistem) {
    case SayiSistemi::latin: return nullptr;
    case SayiSistemi::doguArap: return doguArap;
    case SayiSistemi::farsca: return farsca;
    case SayiSistemi::tamilce: return tamilce;
    }
    return nullptr;
}

QString rakamlariCevir(const QString& metin, SayiSistemi sistem)
{
    const char16_t* harita = rakamlar(sistem);
    if (!harita || metin.isEmpty())
        return metin;

    // Walk user-perceived characters: a digit with a combining mark is not a digit.
    QString sonuc;
    sonuc.reserve(metin.size());
    QTextBoundaryFinder bulucu(QTextBoundaryFinder::Grapheme, metin);
    qsizetype bas = 0;
    while (bulucu.toNextBoundary() != -1) {
        const qsizetype son = bulucu.position();
        const QStringView karakter = QStringView(metin).mid(bas, son - bas);
        if (karakter.size() == 1 && karakter[0] >= QLatin1Char('0') && karakter[0] <= QLatin1Char('9'))
            sonuc += QChar(harita[karakter[0].unicode() - u'0']);
        else
            sonuc += karakter;
        bas = son;
    }
    return sonuc;
}

} // namespace SayiSistemiHelper
