#include "reports/documents/pdf/PdfYazi.h"

#include <QCryptographicHash>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

namespace {
// A paint device at 72 dpi, so that font sizes in points measure in points.
QPaintDevice* olcuAygiti()
{
    static QImage aygit = [] {
        QImage resim(1, 1, QImage::Format_ARGB32);
        const int dpm = qRound(72.0 / 0.0254);
        resim.setDotsPerMeterX(dpm);
        resim.setDotsPerMeterY(dpm);
        return resim;
    }();
    return &aygit;
}
// Where a line may end without cutting a word.
bool ayirici(QChar c)
{
    return c.isSpace() || c == QLatin1Char('-');
}
} // namespace

namespace PdfYazi {

QString fontYukle(const QByteArray& fontData)
{
    static QMutex kilit;
    static QHash<QByteArray, QString> aileler;
    if (fontData.isEmpty())
        return {};
    const QByteArray ozet = QCryptographicHash::hash(fontData, QCryptographicHash::Sha1);
    QMutexLocker k(&kilit);
    if (auto it = aileler.constFind(ozet); it != aileler.constEnd())
        return it.value();
    QString aile;
    const int id = QFontDatabase::addApplicationFontFromData(fontData);
    if (id >= 0) {
        const QStringList adlar = QFontDatabase::applicationFontFamilies(id);
        if (!adlar.isEmpty())
            aile = adlar.first();
    }
    aileler.insert(ozet, aile);
    return aile;
}

QFont font(const QString& aile, double boyut)
{
    QFont f;
    if (!aile.isEmpty())
        f.setFamily(aile);
    f.setPointSizeF(boyut);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

Olcu olc(const QString& metin, const QString& aile, double boyut, double genislik, bool rtl)
{
    Olcu olcu;
    const QFont f = font(aile, boyut);
    const QFontMetricsF fm(f, olcuAygiti());
    olcu.satirYuksekligi = fm.lineSpacing();
    olcu.ascent = fm.ascent();

    QTextOption secenek;
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    secenek.setTextDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    const double sinir = genislik < 0 ? 1e9 : std::max(genislik, 1.0);

    for (const QString& paragraf : metin.split(QLatin1Char('\n'))) {
        if (paragraf.isEmpty()) {
            olcu.satirlar.append({QString(), 0});
            continue;
        }
        QTextLayout duzen(paragraf, f, olcuAygiti());
        duzen.setTextOption(secenek);
        duzen.setCacheEnabled(true);
        duzen.beginLayout();
        for (QTextLine satir = duzen.createLine(); satir.isValid(); satir = duzen.createLine()) {
            satir.setLineWidth(sinir);
            const qsizetype son = satir.textStart() + satir.textLength();
            if (son > 0 && son < paragraf.size() && !ayirici(paragraf.at(son - 1)) && !ayirici(paragraf.at(son)))
                olcu.kelimeBolundu = true;
            QString parca = paragraf.mid(satir.textStart(), satir.textLength());
            // Trailing blanks of a wrapped line take no room.
            while (parca.endsWith(QLatin1Char(' ')))
                parca.chop(1);
            const double g = fm.horizontalAdvance(parca);
            olcu.satirlar.append({parca, g});
            olcu.enGenis = std::max(olcu.enGenis, g);
        }
        duzen.endLayout();
    }
    return olcu;
}

double enGenisKelime(const QString& metin, const QString& aile, double boyut)
{
    const QFontMetricsF fm(font(aile, boyut), olcuAygiti());
    double enGenis = 0;
    for (const QString& satir : metin.split(QLatin1Char('\n')))
        for (const QString& kelime : satir.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            enGenis = std::max(enGenis, fm.horizontalAdvance(kelime));
    return enGenis;
}

} // namespace PdfYazi
