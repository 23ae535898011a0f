/*
 * Turns the elements a report supplies into a laid-out PDF document. `getDokuman` derives the page
 * and its content area from the margin type, orientation and footer flag, places each element at
 * the width of that area and lets the flow split them into pages. The footer is drawn last because
 * it needs the page total. The table helpers translate table data, theme colours and alignments
 * into elements that a report can return from `icerik`, mirrored for right-to-left languages.
 */
#include "reports/pdf/PdfOlusturucuBase.h"

#include "foundation/util/DilBicimi.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/DilGenel.h"
#include "reports/documents/RaporKayit.h"
#include "reports/documents/pdf/PdfYazi.h"

#include <QDateTime>
#include <exception>

namespace {
constexpr quint32 kAltBilgiRenk = 0xFF303D5C;
constexpr quint32 kBaslikRenk = 0xFF0B1B40;
} // namespace

// The parameter shadows the member and has been moved from by the time the body runs, so the bytes
// are read through `this->fontData`.
PdfOlusturucuBase::PdfOlusturucuBase(int fontSizeType, int dokumanYonType, std::optional<QByteArray> fontData,
                                     int marginType, DokumanTema dokumanTema)
    : fontSizeType(fontSizeType)
    , dokumanYonType(dokumanYonType)
    , marginType(marginType)
    , dokumanTema(dokumanTema)
    , fontData(std::move(fontData))
    , isRtl(DilBicimi::isSagdanSola())
    , sayfa(DilGenel::inst().sayfa())
{
    // Without font bytes the writer's default font serves.
    if (this->fontData)
        _fontAilesi = PdfYazi::fontYukle(*this->fontData);
}

// Type 0 gives 1.27 cm, which is 36 points, and type 2 gives 2.66 cm, about 75.4 points. Any other
// value falls back to 2 cm, about 56.7 points.
PdfOlusturucuBase::SayfaFormati PdfOlusturucuBase::getPdfPageFormat(int marginType)
{
    double cm = 2.0;
    switch (marginType) {
    case 0: cm = 1.27; break;
    case 2: cm = 2.66; break;
    default: break;
    }
    return {kA4, cm * kNoktaCm};
}

// The types are not in order of size: body text is 10, 8, 12, 7 and 14 points for types 0 to 4.
// Other values get 12 for both title and body.
PdfOlusturucuBase::Boyutlar PdfOlusturucuBase::boyutlar(int fontSizeType)
{
    switch (fontSizeType) {
    case 0: return {12, 10, {3, 3, 3, 3}};
    case 1: return {10, 8, {3, 2, 3, 2}};
    case 2: return {14, 12, {4, 4, 4, 4}};
    case 3: return {8, 7, {2, 1, 2, 1}};
    case 4: return {16, 14, {5, 5, 5, 5}};
    default: return {12, 12, {3, 4, 3, 4}};
    }
}

QString PdfOlusturucuBase::altBilgiSayfaMetni(int sayfaNo, int sayfaSayisi) const
{
    if (isRtl)
        return QStringLiteral("%1 \\ %2 %3").arg(sayfaSayisi).arg(sayfaNo).arg(sayfa);
    return QStringLiteral("%1 %2 / %3").arg(sayfa).arg(sayfaNo).arg(sayfaSayisi);
}

QString PdfOlusturucuBase::_altBilgiTarihi() const
{
    return ZamanHelper::getTarihKisa(QDateTime::currentDateTime());
}

// Exceptions from `icerik` or the layout end here: the reason is kept and logged, and the caller
// gets an empty optional. The message is cleared first, so a later success does not show an old
// failure.
std::optional<PdfBelge> PdfOlusturucuBase::getDokuman()
{
    _hataMesaji.clear();
    try {
        const SayfaFormati format = getPdfPageFormat(marginType);
        PdfBelge belge;
        belge.yatay = isYatay();
        belge.sayfaBoyutu = belge.yatay ? format.boyut.transposed() : format.boyut;
        belge.fontAilesi = _fontAilesi;
        const PdfOrtam ortam = this->ortam();

        const double govde = boyutlar().govde;
        const double satirYuksekligi = PdfYazi::olc(QStringLiteral("0"), _fontAilesi, govde, -1, false).satirYuksekligi;
        // The footer takes its room at the foot of the content area.
        const double altBilgi = isAltBilgi ? 1.0 * kNoktaCm + satirYuksekligi : 0.0;
        // With margin type 0, portrait and no footer, the area is about 523.3 by 769.9 points. A
        // footer takes one centimetre plus one text line off the height.
        const QRectF alan(format.kenar, format.kenar, belge.sayfaBoyutu.width() - 2 * format.kenar,
                          belge.sayfaBoyutu.height() - 2 * format.kenar - altBilgi);

        // Must be set before `icerik` runs, since reports may measure against `icerikAlani()`
        // while they build their elements.
        _icerikAlani = alan;
        PdfAkis akis(alan);
        for (const PdfElemanPtr& eleman : icerik())
            if (eleman)
                akis.ekle(eleman->yerlestir(alan.width(), ortam));
        belge.sayfalar = akis.sayfalar();
        if (isAltBilgi)
            _altBilgiEkle(belge, alan);
        return belge;
    } catch (const std::exception& e) {
        _hataMesaji = QString::fromUtf8(e.what());
    } catch (...) {
        _hataMesaji = QStringLiteral("unknown failure");
    }
    RaporKayit::logEkle(_hataMesaji, QStringLiteral("PdfOlusturucuBase->getDokuman"));
    return std::nullopt;
}

void PdfOlusturucuBase::_altBilgiEkle(PdfBelge& belge, const QRectF& alan) const
{
    const int n = static_cast<int>(belge.sayfalar.size());
    const QString tarih = _altBilgiTarihi();
    const PdfOrtam ortam = this->ortam();
    const double govde = boyutlar().govde;
    // Starts one centimetre below the content, so the single footer line ends at the bottom
    // margin, using exactly the room `getDokuman` reserved.
    const double y = alan.bottom() + 1.0 * kNoktaCm;
    for (int i = 0; i < n; ++i) {
        const QString sayfaMetni = altBilgiSayfaMetni(i + 1, n);
        // Right to left, the page text moves to the left edge and the date to the right.
        const QString sol = isRtl ? sayfaMetni : tarih;
        const QString sag = isRtl ? tarih : sayfaMetni;
        auto& komutlar = belge.sayfalar[i].komutlar;
        PdfParagraf::satirlariCiz(komutlar, sol, ortam, govde, kAltBilgiRenk, PdfHiza::sol, QPointF(alan.left(), y),
                                  alan.width());
        PdfParagraf::satirlariCiz(komutlar, sag, ortam, govde, kAltBilgiRenk, PdfHiza::sag, QPointF(alan.left(), y),
                                  alan.width());
    }
}

QList<PdfElemanPtr> PdfOlusturucuBase::getTabloFromTabloData(TabloData& tablo)
{
    QList<PdfElemanPtr> elemanlar;
    // Works on the caller's table and has to come before the title, rows and alignments are read
    // below.
    TabloData::dileGoreDuzenle(isRtl, tablo);
    const QString baslik = tablo.getBaslik();
    if (!baslik.isEmpty())
        elemanlar << std::make_shared<PdfParagraf>(baslik, boyutlar().baslik, PdfHiza::iki, QMarginsF(0, 0, 0, 6),
                                                   kBaslikRenk);
    elemanlar << getTablo(tablo.satirlar, hizalamaDonustur(tablo.hizalamalar), boyutlar().hucreBoslugu,
                          tablo.vurguluHucreler);
    return elemanlar;
}

PdfElemanPtr PdfOlusturucuBase::getTablo(const QList<QStringList>& satirlar, const QMap<int, PdfTablo::Hiza>& hizalar,
                                         QMarginsF hucreBoslugu, const QMap<int, QList<int>>& vurguluHucreler) const
{
    PdfTablo::Stil stil;
    stil.baslikBoyutu = boyutlar().baslik;
    stil.govdeBoyutu = boyutlar().govde;
    stil.hucreBoslugu = hucreBoslugu;
    stil.baslikRenk = dokumanTema.baslikRenk;
    stil.baslikYaziRenk = dokumanTema.baslikYaziRenk;
    stil.satirRenk1 = dokumanTema.satirRenk1;
    stil.satirRenk2 = dokumanTema.satirRenk2;
    stil.vurguRenk = dokumanTema.vurguRenk;
    return std::make_shared<PdfTablo>(satirlar, hizalar, stil, vurguluHucreler);
}

// Keys are positions in the list: centre followed by left gives 0 for centre and 1 for left, or
// right in a right-to-left language.
QMap<int, PdfTablo::Hiza> PdfOlusturucuBase::hizalamaDonustur(const QList<HizalamaType>& hizalamalar) const
{
    QMap<int, PdfTablo::Hiza> harita;
    for (int i = 0; i < hizalamalar.size(); ++i)
        harita.insert(i, getHizalama(hizalamalar[i]));
    return harita;
}

// Left and right swap when `isRtl` is set, centre stays. The return after the switch serves values
// outside the enum.
PdfTablo::Hiza PdfOlusturucuBase::getHizalama(HizalamaType hizalama) const
{
    switch (hizalama) {
    case HizalamaType::orta: return {PdfHiza::orta, true};
    case HizalamaType::sol: return {isRtl ? PdfHiza::sag : PdfHiza::sol, true};
    case HizalamaType::sag: return {isRtl ? PdfHiza::sol : PdfHiza::sag, true};
    }
    return {PdfHiza::sol, true};
}
