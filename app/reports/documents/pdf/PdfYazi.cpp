#include "reports/documents/pdf/PdfYazi.h"

#include <QCryptographicHash>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <atomic>
#include <memory>
#include <optional>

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

// Bumped whenever the fonts a family name stands for may have changed: the
// measures kept below are then stale.
std::atomic<quint64> yaziNesli{0};

void fontDegisimineBaglan()
{
    static const bool bagli = [] {
        if (auto* uygulama = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QObject::connect(uygulama, &QGuiApplication::fontDatabaseChanged, [] { ++yaziNesli; });
        return true;
    }();
    Q_UNUSED(bagli);
}

struct OlcuAnahtari
{
    QString metin;
    QString aile;
    double boyut;
    double genislik;
    bool rtl;
    bool operator==(const OlcuAnahtari&) const = default;
};

size_t qHash(const OlcuAnahtari& a, size_t tohum = 0)
{
    return qHashMulti(tohum, a.metin, a.aile, a.boyut, a.genislik, a.rtl);
}

// The measures of one thread. A report measures the same texts many times
// (a card is measured to size the grid, then to draw it; the same names fill
// every kind of every plan), and shaping is most of a layout's cost. Kept per
// thread so that the document workers never wait on each other; bounded by
// emptying it when full.
class OlcuOnbellegi
{
public:
    static OlcuOnbellegi& bu()
    {
        thread_local OlcuOnbellegi onbellek;
        onbellek._denetle();
        return onbellek;
    }

    QHash<OlcuAnahtari, PdfYazi::Olcu> olculer;
    QHash<OlcuAnahtari, double> kelimeler;

    // A font with its metrics, as it stands for the 72 dpi measuring device.
    // Kept, so that the font engine a font finds stays with it: a font made
    // anew looks its engine up under the font data base's lock, which every
    // thread shares, and the workers then wait on each other.
    struct Font
    {
        QFont font;       // as `PdfYazi::font` makes it
        QFont aygitFont;  // resolved for the measuring device
        QFontMetricsF olcu;
    };
    const Font& font(const QString& aile, double boyut);

    template<typename Tablo>
    void sinirla(Tablo& tablo)
    {
        if (tablo.size() >= kSinir)
            tablo.clear();
    }

private:
    static constexpr qsizetype kSinir = 20000;

    void _denetle()
    {
        const quint64 nesil = yaziNesli.load();
        if (nesil == _nesil)
            return;
        olculer.clear();
        kelimeler.clear();
        _fontlar.clear();
        _nesil = nesil;
    }

    quint64 _nesil = 0;
    QHash<std::pair<QString, double>, std::shared_ptr<const Font>> _fontlar;
};

QFont yeniFont(const QString& aile, double boyut)
{
    QFont f;
    if (!aile.isEmpty())
        f.setFamily(aile);
    f.setPointSizeF(boyut);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

const OlcuOnbellegi::Font& OlcuOnbellegi::font(const QString& aile, double boyut)
{
    const std::pair<QString, double> anahtar(aile, boyut);
    auto it = _fontlar.constFind(anahtar);
    if (it == _fontlar.constEnd()) {
        if (_fontlar.size() >= 256)
            _fontlar.clear();
        const QFont f = yeniFont(aile, boyut);
        const QFont aygitFont(f, olcuAygiti());
        it = _fontlar.insert(anahtar, std::make_shared<const Font>(Font{f, aygitFont, QFontMetricsF(aygitFont)}));
    }
    return **it;
}

// Characters after which a single-line measure cannot stand for the line
// breaker's: hard breaks, tabs and other controls.
bool duzMetin(const QString& metin)
{
    for (const QChar c : metin) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x2028 || u == 0x2029 || (u >= 0x7F && u < 0xA0))
            return false;
    }
    return true;
}

// The line breaker keeps a text on one line when it fits, counting the ink
// that may reach past the last advance (at most the font's least right
// bearing; a fallback font's glyph may reach further): only a text with that
// much room left skips it.
double kirilmaPayi(const QFontMetricsF& fm, double boyut)
{
    return std::max(-fm.minRightBearing(), boyut / 2) + 1;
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
    ++yaziNesli;
    return aile;
}

QFont font(const QString& aile, double boyut)
{
    fontDegisimineBaglan();
    return OlcuOnbellegi::bu().font(aile, boyut).font;
}

static Olcu olcHesapla(const QString& metin, const QString& aile, double boyut, double genislik, bool rtl)
{
    Olcu olcu;
    const OlcuOnbellegi::Font& kayit = OlcuOnbellegi::bu().font(aile, boyut);
    const QFont& f = kayit.aygitFont;
    const QFontMetricsF& fm = kayit.olcu;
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
        // Most texts of a report are short and fit their box: one shaping
        // gives their line and its width.
        if (duzMetin(paragraf)) {
            const double tum = fm.horizontalAdvance(paragraf);
            if (tum + kirilmaPayi(fm, boyut) < sinir) {
                QString parca = paragraf;
                while (parca.endsWith(QLatin1Char(' ')))
                    parca.chop(1);
                const double g = parca.size() == paragraf.size() ? tum : fm.horizontalAdvance(parca);
                olcu.satirlar.append({parca, g});
                olcu.enGenis = std::max(olcu.enGenis, g);
                continue;
            }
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

Olcu olc(const QString& metin, const QString& aile, double boyut, double genislik, bool rtl)
{
    fontDegisimineBaglan();
    OlcuOnbellegi& onbellek = OlcuOnbellegi::bu();
    OlcuAnahtari anahtar{metin, aile, boyut, genislik, rtl};
    if (auto it = onbellek.olculer.constFind(anahtar); it != onbellek.olculer.constEnd())
        return it.value();
    Olcu olcu = olcHesapla(metin, aile, boyut, genislik, rtl);
    onbellek.sinirla(onbellek.olculer);
    onbellek.olculer.insert(std::move(anahtar), olcu);
    return olcu;
}

double enGenisKelime(const QString& metin, const QString& aile, double boyut)
{
    fontDegisimineBaglan();
    OlcuOnbellegi& onbellek = OlcuOnbellegi::bu();
    const QFontMetricsF* fm = nullptr;
    double enGenis = 0;
    for (const QString& satir : metin.split(QLatin1Char('\n')))
        for (const QString& kelime : satir.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            OlcuAnahtari anahtar{kelime, aile, boyut, 0, false};
            auto it = onbellek.kelimeler.constFind(anahtar);
            if (it == onbellek.kelimeler.constEnd()) {
                if (!fm)
                    fm = &onbellek.font(aile, boyut).olcu;
                onbellek.sinirla(onbellek.kelimeler);
                it = onbellek.kelimeler.insert(std::move(anahtar), fm->horizontalAdvance(kelime));
            }
            enGenis = std::max(enGenis, it.value());
        }
    return enGenis;
}

} // namespace PdfYazi
