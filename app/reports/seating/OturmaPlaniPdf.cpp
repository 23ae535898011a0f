#include "reports/seating/OturmaPlaniPdf.h"

#include "foundation/util/ListeExtension.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/StringExtension.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/documents/pdf/PdfYazi.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double kIcBosluk = 4;
// The text of the blackboard and desk boxes: the page theme's default size, whatever the size setting.
constexpr double kKutuYazisi = 12;
constexpr double kCerceve = 1;
constexpr double kResimGenisligi = 35;
constexpr double kYarimCm = 0.5 * PdfOlusturucuBase::kNoktaCm;
// Rounding of measured heights must not push a page's last row onto the next.
constexpr double kPay = 0.5;
// The least space above and below a card of a hall whose cards were made lower.
constexpr double kEnAzDikeyBosluk = 1;
// The closest line pitch of a card's text, as a share of the text size; the
// report font's own line height is about 1.3 times it.
constexpr double kEnSikSatir = 1.15;
// A legend in more columns than this wraps its entries into more lines than it saves.
constexpr int kEnCokLejantSutunu = 5;

QImage resimOku(const QByteArray& baytlar)
{
    QBuffer tampon;
    tampon.setData(baytlar);
    tampon.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&tampon);
    okuyucu.setAutoTransform(true);
    QImage resim = okuyucu.read();
    // A photo is shown 35 pt wide; more pixels than that only fatten the file.
    if (!resim.isNull() && resim.width() > 160)
        resim = resim.scaledToWidth(160, Qt::SmoothTransformation);
    return resim;
}

// The cards of a grid measured at the page width, before any colour is
// handed out: colours go in drawing order, measuring may run ahead of it.
struct IzgaraOlcusu
{
    struct Kart
    {
        double x = 0;
        double h = 0;
        double boyut = 0; // text size: smaller where a word would not fit
        double satirAdimi = -1; // from one text line to the next: closer on a lowered card
        QString metin;
        QImage resim;
        double resimH = 0;
        const DersEntity* ders = nullptr;
        bool dolguMu = false;
    };
    struct Satir
    {
        QList<Kart> kartlar;
        double h = 0;   // the tallest card and the spaces above and below
    };

    double w = 0;   // card width
    double s = 0;   // outer space of a card on each side
    double sDikey = 0; // the same above and below: less where a long hall's cards are made lower
    double ic = 0;  // frame and inner space of a card on each side
    double icDikey = 0; // the same above and below the text
    QList<Satir> satirlar;

    double yukseklik() const
    {
        double h = 0;
        for (const Satir& satir : satirlar)
            h += satir.h;
        return h;
    }
};

// Measures a card's text and sets its size: lines break between words; a
// word too long for the card sets the card in smaller type until it fits,
// and only a word that does not fit at the floor is broken.
PdfYazi::Olcu kartMetniOlc(IzgaraOlcusu::Kart& kart, const PdfOrtam& ortam, double yaziBoyutu, double genislik)
{
    kart.boyut = yaziBoyutu;
    PdfYazi::Olcu olcu = PdfYazi::olc(kart.metin, ortam.fontAilesi, yaziBoyutu, genislik, ortam.rtl);
    if (!olcu.kelimeBolundu)
        return olcu;
    const double taban = std::min(yaziBoyutu, OturmaPlaniPdf::kEnKucukKartYazisi);
    const double enGenis = PdfYazi::enGenisKelime(kart.metin, ortam.fontAilesi, yaziBoyutu);
    double boyut = enGenis > 0 ? std::max(taban, yaziBoyutu * genislik / enGenis) : yaziBoyutu;
    // Widths do not scale exactly with the size: step down until it fits.
    for (int adim = 0; adim < 12; ++adim) {
        olcu = PdfYazi::olc(kart.metin, ortam.fontAilesi, boyut, genislik, ortam.rtl);
        if (!olcu.kelimeBolundu || boyut <= taban)
            break;
        boyut = std::max(taban, boyut * 0.97);
    }
    kart.boyut = boyut;
    return olcu;
}

// The share of the width the cards of a hall `n` columns wide take; the
// outer spaces of the cards take 0.10 and the gaps between desk pairs the
// rest. A hall of four pairs or more narrows its gaps for wider cards.
double kartPayi(int n)
{
    return (n + 1) / 2 >= 4 ? 0.82 : 0.70;
}

// The share the cards of a hall `n` columns wide may take without
// narrowing a gap: a single desk pair has no gap, so its cards may take the
// gaps' share too.
double serbestKartPayi(int n)
{
    return (n + 1) / 2 == 1 ? 0.90 : kartPayi(n);
}

// The most the cards may take before the hall goes on over pages: a hall of
// more pairs keeps the narrower gaps of a wide hall.
double enGenisKartPayi(int n)
{
    return std::max(0.82, serbestKartPayi(n));
}

// Lays the rows out as in a hall of `sutunBirimi` columns: that count sets
// the card width, the spaces and the gaps between desk pairs. `dikey` (0 to
// 1) makes the cards' least height and the spaces above and below them lower;
// a card never gets lower than its text. `pay` is the share of the width the
// cards take (kartPayi, or more where the gaps were narrowed).
IzgaraOlcusu izgaraOlc(const OturmaPlaniPdf& pdf, const QList<QList<OturmaPlaniItem>>& satirlar, int sutunBirimi,
                       double W, const PdfOrtam& ortam, double yaziBoyutu, double dikey, double pay)
{
    const KartAyarlari& ayar = pdf.kart();
    const double H = ayar.minYukseklik() * dikey;
    const int n = std::max(1, sutunBirimi);
    const int p = (n + 1) / 2;
    IzgaraOlcusu olcu;
    olcu.w = pay * W / n;
    olcu.s = 0.10 * W / (2.0 * n);
    olcu.sDikey = std::max(std::min(olcu.s, kEnAzDikeyBosluk), olcu.s * dikey);
    const double bosluk = p > 1 ? (0.90 - pay) * W / (p - 1) : 0.0;
    // A narrow card of a wide hall keeps less inner space, so that its words fit.
    olcu.ic = std::min(kIcBosluk, 0.05 * olcu.w) + kCerceve;
    olcu.icDikey = kCerceve + std::max(std::min(1.0, olcu.ic - kCerceve), (olcu.ic - kCerceve) * dikey);
    const double ic = olcu.ic;
    for (const auto& satirItemleri : satirlar) {
        if (satirItemleri.isEmpty()) {
            olcu.satirlar.append(IzgaraOlcusu::Satir());
            continue;
        }
        // One desk pair: what its cards leave of the gaps' share centres the row.
        double x = p > 1 ? 0.0 : (0.90 - pay) * W / 2;
        IzgaraOlcusu::Satir satir;
        double enYuksek = H;
        for (qsizetype k = 0; k < satirItemleri.size(); ++k) {
            const OturmaPlaniItem& item = satirItemleri[k];
            x += olcu.s;
            IzgaraOlcusu::Kart kart;
            kart.x = x;
            kart.h = H;
            kart.dolguMu = item.isDolgu;
            if (!item.isDolgu) {
                kart.metin = pdf.kartMetni(item);
                kart.ders = item.ders;
                double icerikH = 0;
                if (ayar.isResim && item.ogrenci && item.ogrenci->fotograf && !item.ogrenci->fotograf->isEmpty()) {
                    kart.resim = resimOku(*item.ogrenci->fotograf);
                    if (!kart.resim.isNull()) {
                        const double rg = std::min(kResimGenisligi, olcu.w - 2 * ic);
                        kart.resimH = rg * kart.resim.height() / std::max(1, kart.resim.width());
                        icerikH += kart.resimH;
                    }
                }
                const auto metinOlcusu = kartMetniOlc(kart, ortam, yaziBoyutu, olcu.w - 2 * ic);
                // A lowered card sets its lines closer, down to the closest lines whose
                // accents and descenders stay clear of each other.
                const double enSik = std::min(metinOlcusu.satirYuksekligi, kEnSikSatir * kart.boyut);
                kart.satirAdimi = enSik + (metinOlcusu.satirYuksekligi - enSik) * dikey;
                icerikH += kart.satirAdimi * metinOlcusu.satirlar.size();
                kart.h = std::max(H, icerikH + 2 * olcu.icDikey);
            }
            enYuksek = std::max(enYuksek, kart.h);
            satir.kartlar.append(kart);
            x += olcu.w + olcu.s;
            if (k + 1 < satirItemleri.size() && satirItemleri[k].sutun / 2 != satirItemleri[k + 1].sutun / 2)
                x += bosluk;
        }
        satir.h = enYuksek + 2 * olcu.sDikey;
        olcu.satirlar.append(satir);
    }
    return olcu;
}

// The seat grid of one hall, or of the part of it one page holds.
class KoltukIzgarasi : public PdfEleman
{
public:
    // `renkSirasi`, when given, are the whole hall's rows: the part that is
    // laid out first hands out the colours of every seat of the hall in
    // display order, so that a hall split over pages colours as a whole one.
    KoltukIzgarasi(OturmaPlaniPdf* pdf, IzgaraOlcusu olcu, double yaziBoyutu,
                   QList<QList<OturmaPlaniItem>> renkSirasi = {})
        : _pdf(pdf)
        , _olcu(std::move(olcu))
        , _yaziBoyutu(yaziBoyutu)
        , _renkSirasi(std::move(renkSirasi))
    {
    }

    PdfDuzen yerlestir(double, const PdfOrtam& ortam) const override
    {
        const bool renkli = _pdf->kart().isDerseGoreRenklendir;
        if (renkli)
            for (const auto& satir : _renkSirasi)
                for (const OturmaPlaniItem& item : satir)
                    if (!item.isDolgu)
                        _pdf->getRenk(item.ders);
        struct Cizim
        {
            QRectF kutu;   // relative to the grid's top-left corner
            std::optional<quint32> dolgu;
            QString metin;
            QImage resim;
            double resimH;
            double boyut;
            double satirAdimi;
        };
        QList<Cizim> cizimler;
        double y = 0;
        for (const auto& satir : _olcu.satirlar) {
            for (const auto& kart : satir.kartlar) {
                if (kart.dolguMu)
                    continue;
                const std::optional<quint32> dolgu = renkli ? _pdf->getRenk(kart.ders) : std::nullopt;
                cizimler.append({QRectF(kart.x, y + _olcu.sDikey, _olcu.w, kart.h), dolgu, kart.metin, kart.resim,
                                 kart.resimH, kart.boyut, kart.satirAdimi});
            }
            y += satir.h;
        }

        const double w = _olcu.w;
        const double ic = _olcu.ic;
        const double icDikey = _olcu.icDikey;
        PdfParca parca;
        parca.yukseklik = _olcu.yukseklik();
        parca.ciz = [cizimler, w, ic, icDikey, ortam](QList<PdfKomut>& hedef, QPointF konum) {
            for (const Cizim& c : cizimler) {
                const QRectF kutu = c.kutu.translated(konum);
                PdfKomut cerceve;
                cerceve.tur = PdfKomut::Tur::dikdortgen;
                cerceve.kutu = kutu;
                cerceve.dolgu = c.dolgu;
                cerceve.cizgi = kCerceve;
                hedef.append(cerceve);
                double icY = kutu.y() + icDikey;
                if (!c.resim.isNull()) {
                    const double rg = std::min(kResimGenisligi, w - 2 * ic);
                    PdfKomut resim;
                    resim.tur = PdfKomut::Tur::resim;
                    resim.kutu = QRectF(kutu.x() + (w - rg) / 2, icY, rg, c.resimH);
                    resim.resim = c.resim;
                    resim.oval = true;
                    hedef.append(resim);
                    icY += c.resimH;
                }
                PdfParagraf::satirlariCiz(hedef, c.metin, ortam, c.boyut, 0xFF000000, PdfHiza::orta,
                                          QPointF(kutu.x() + ic, icY), w - 2 * ic, c.satirAdimi);
            }
        };
        PdfDuzen duzen;
        duzen.parcalar.append(parca);
        return duzen;
    }

private:
    OturmaPlaniPdf* _pdf;
    IzgaraOlcusu _olcu;
    double _yaziBoyutu;
    QList<QList<OturmaPlaniItem>> _renkSirasi;
};

// The legend under the grid: one entry per course, one per line or in
// columns, each entry wrapped in its column, read down the columns. The
// warning line runs across the whole width.
class Lejant : public PdfEleman
{
public:
    // How the entries are set: in how many columns, at what size.
    struct Bicim
    {
        int sutun = 1;
        double boyut = 10;
    };

    static constexpr qsizetype kTekSutunSiniri = 4;

    // As a hall's legend is set while its page has room: a few entries one
    // per line at the title size, more in two or three columns at the body size.
    static Bicim olagan(qsizetype girdiSayisi, double baslikBoyutu, double govdeBoyutu)
    {
        if (girdiSayisi <= kTekSutunSiniri)
            return {1, baslikBoyutu};
        return {girdiSayisi <= 12 ? 2 : 3, govdeBoyutu};
    }

    Lejant(QStringList girdiler, const QString& uyari, Bicim bicim)
        : _girdiler(std::move(girdiler))
        , _bicim(bicim)
    {
        // The paragraphs live as long as the legend: their slices draw through them.
        if (_bicim.sutun <= 1) {
            QStringList satirlar = _girdiler;
            if (!uyari.isEmpty())
                satirlar << uyari;
            _tekSutun = std::make_shared<PdfParagraf>(satirlar.join(QLatin1Char('\n')), _bicim.boyut, PdfHiza::iki,
                                                      QMarginsF(0, 0, 0, kYarimCm));
        } else if (!uyari.isEmpty()) {
            _uyari = std::make_shared<PdfParagraf>(uyari, _bicim.boyut, PdfHiza::iki, QMarginsF(0, 4, 0, kYarimCm));
        }
    }

    PdfDuzen yerlestir(double W, const PdfOrtam& ortam) const override
    {
        if (_tekSutun)
            return _tekSutun->yerlestir(W, ortam);
        const qsizetype n = _girdiler.size();
        const int sutun = _bicim.sutun;
        const double aralik = 12;
        const double boyut = _bicim.boyut;
        const double sw = (W - (sutun - 1) * aralik) / sutun;
        const qsizetype satirSayisi = (n + sutun - 1) / sutun;
        PdfDuzen duzen;
        // Read down the columns; the cells of a row share its height.
        for (qsizetype r = 0; r < satirSayisi; ++r) {
            struct Hucre
            {
                double x;
                QString metin;
            };
            QList<Hucre> hucreler;
            double h = 0;
            for (int c = 0; c < sutun; ++c) {
                const qsizetype i = c * satirSayisi + r;
                if (i >= n)
                    continue;
                const double x = ortam.rtl ? W - (c + 1) * sw - c * aralik : c * (sw + aralik);
                const auto olcu = PdfYazi::olc(_girdiler[i], ortam.fontAilesi, boyut, sw, ortam.rtl);
                h = std::max(h, olcu.satirYuksekligi * olcu.satirlar.size());
                hucreler.append({x, _girdiler[i]});
            }
            PdfParca parca;
            parca.yukseklik = h + 1;
            parca.ciz = [hucreler, ortam, boyut, sw](QList<PdfKomut>& hedef, QPointF konum) {
                for (const Hucre& hucre : hucreler)
                    PdfParagraf::satirlariCiz(hedef, hucre.metin, ortam, boyut, 0xFF000000, PdfHiza::sol,
                                              QPointF(konum.x() + hucre.x, konum.y()), sw);
            };
            duzen.parcalar.append(parca);
        }
        if (_uyari)
            duzen.parcalar.append(_uyari->yerlestir(W, ortam).parcalar);
        else
            duzen.parcalar.append(PdfParca{kYarimCm, {}});
        return duzen;
    }

private:
    QStringList _girdiler;
    Bicim _bicim;
    std::shared_ptr<PdfParagraf> _tekSutun;
    std::shared_ptr<PdfParagraf> _uyari;
};

double yukseklik(const PdfElemanPtr& eleman, double W, const PdfOrtam& ortam)
{
    double h = 0;
    for (const PdfParca& p : eleman->yerlestir(W, ortam).parcalar)
        h += p.yukseklik;
    return h;
}

// An element that repeats on every page of a hall: laid out once per width,
// the same slices placed again (they draw relative to where they are put).
class TekrarEleman : public PdfEleman
{
public:
    explicit TekrarEleman(PdfElemanPtr ic)
        : _ic(std::move(ic))
    {
    }

    PdfDuzen yerlestir(double genislik, const PdfOrtam& ortam) const override
    {
        if (!_duzen || _genislik != genislik) {
            _duzen = _ic->yerlestir(genislik, ortam);
            _genislik = genislik;
        }
        return *_duzen;
    }

private:
    PdfElemanPtr _ic;
    mutable std::optional<PdfDuzen> _duzen;
    mutable double _genislik = 0;
};

// The parts of a hall's page around its seat grid.
struct SalonParcalari
{
    bool ogretmenBakisi = false;
    PdfElemanPtr masa;
    PdfElemanPtr tahta;
    PdfElemanPtr altBilgi;
    PdfElemanPtr bosluk;
    PdfElemanPtr imza;
    // What the legend shows, to set it again in another form.
    QStringList dersSatirlari;
    QString uyariSatiri;

    PdfElemanPtr lejant(Lejant::Bicim bicim) const
    {
        return std::make_shared<TekrarEleman>(std::make_shared<Lejant>(dersSatirlari, uyariSatiri, bicim));
    }

    // One page of the hall in the order of the view; the desk box only where asked.
    QList<PdfElemanPtr> sayfa(const PdfElemanPtr& baslik, const PdfElemanPtr& izgara, bool masaIle) const
    {
        QList<PdfElemanPtr> parcalar{baslik};
        const PdfElemanPtr masaE = masaIle ? masa : std::make_shared<PdfBosluk>(0);
        if (ogretmenBakisi)
            parcalar << izgara << masaE << tahta;
        else
            parcalar << tahta << masaE << izgara;
        parcalar << altBilgi << bosluk << imza;
        return parcalar;
    }
    // Everything but the title, the desk box and the grid.
    double kenarlarYuksekligi(double W, const PdfOrtam& ortam) const
    {
        return yukseklik(tahta, W, ortam) + yukseklik(altBilgi, W, ortam) + yukseklik(bosluk, W, ortam)
            + yukseklik(imza, W, ortam);
    }
};

// The block columns of a hall in display order, cut into strips of whole desk
// pairs, `sutunBirimi` columns at most (a lone column counts as a pair).
QList<QSet<qint64>> seritler(const QList<QList<OturmaPlaniItem>>& satirlar, int sutunBirimi, bool azalan)
{
    QSet<qint64> gorulen;
    QList<qint64> sutunlar;
    for (const auto& satir : satirlar)
        for (const OturmaPlaniItem& item : satir)
            if (!gorulen.contains(item.sutun)) {
                gorulen.insert(item.sutun);
                sutunlar.append(item.sutun);
            }
    std::sort(sutunlar.begin(), sutunlar.end());
    if (azalan)
        std::reverse(sutunlar.begin(), sutunlar.end());
    const int ciftBasina = std::max(1, sutunBirimi / 2);
    QList<QSet<qint64>> sonuc;
    int ciftler = 0;
    for (qsizetype k = 0; k < sutunlar.size(); ++k) {
        const bool yeniCift = k == 0 || sutunlar[k] / 2 != sutunlar[k - 1] / 2;
        const bool yeniSerit = k == 0 || (sutunBirimi == 1 ? true : yeniCift && ciftler == ciftBasina);
        if (yeniSerit) {
            sonuc.append(QSet<qint64>());
            ciftler = 0;
        }
        if (yeniCift)
            ++ciftler;
        sonuc.last().insert(sutunlar[k]);
    }
    return sonuc;
}

// The least card width: a share of the text size, and never narrower than
// the longest student number on one line.
double enDarKart(const OturmaPlani& salon, const KartAyarlari& kart, const PdfOrtam& ortam, double yaziBoyutu)
{
    double enGenis = 0;
    if (kart.isOgrenciNo) {
        // The digits of a font are equally wide: one number of each length is enough.
        QSet<qsizetype> uzunluklar;
        for (const OturmaPlaniItem& item : salon.items) {
            if (!item.ogrenci)
                continue;
            const QString numara = QString::number(item.ogrenci->numara);
            if (uzunluklar.contains(numara.size()))
                continue;
            uzunluklar.insert(numara.size());
            enGenis = std::max(enGenis, PdfYazi::olc(numara, ortam.fontAilesi, yaziBoyutu, -1, false).enGenis);
        }
    }
    return std::max(OturmaPlaniPdf::kEnDarKartOrani * yaziBoyutu, std::ceil(enGenis) + 2 * (kIcBosluk + kCerceve));
}

// Page sizes and text sizes a hall is laid out with.
struct Sayfa
{
    double W;        // content width
    double H;        // content height
    PdfOrtam ortam;
    double T;        // title size
    double B;        // card text size
};

PdfElemanPtr baslikElemani(const OturmaPlaniPdf& pdf, const OturmaPlani& salon, const QString& parcaNo, double T)
{
    return std::make_shared<PdfParagraf>(pdf.baslik(salon, parcaNo), T, PdfHiza::orta, QMarginsF(2, 1, 2, 3));
}

// Elements stacked into one block drawn at a given scale, centred across the
// width: a page of a hall drawn smaller, the same on all its pages.
class OlcekliBlok : public PdfEleman
{
public:
    OlcekliBlok(QList<PdfElemanPtr> elemanlar, double olcek)
        : _blok(std::move(elemanlar))
        , _olcek(olcek)
    {
    }

    PdfDuzen yerlestir(double genislik, const PdfOrtam& ortam) const override
    {
        PdfDuzen duzen = _blok.yerlestir(genislik, ortam);
        if (_olcek >= 1 || duzen.parcalar.isEmpty())
            return duzen;
        const PdfParca ic = duzen.parcalar.first();
        const double f = _olcek;
        PdfParca parca;
        parca.yukseklik = ic.yukseklik * f;
        parca.ciz = [ic, f, genislik](QList<PdfKomut>& hedef, QPointF konum) {
            olcekliCiz(hedef, ic, konum, f, genislik * (1 - f) / 2);
        };
        duzen.parcalar = {parca};
        return duzen;
    }

private:
    PdfBlok _blok;
    double _olcek;
};

// The pages of one hall. The grid is cut into strips of whole desk pairs
// where the cards would be narrower than the least card width, and into
// groups of rows where the page, drawn no smaller than the least text size,
// cannot hold all rows; every page then has the title (numbered), the board,
// the legend and the signature block, and all pages of a hall share one scale.
QList<PdfElemanPtr> salonSayfalari(OturmaPlaniPdf* pdf, const OturmaPlani& salon,
                                   const QList<QList<OturmaPlaniItem>>& satirlar, const SalonParcalari& parcalar,
                                   const Sayfa& sayfa)
{
    const double W = sayfa.W;
    const int n = static_cast<int>(satirlar.first().size());
    // A hall too wide for its cards at the card text size sets them in
    // smaller type, down to the least size, before it is cut into strips:
    // an ordinary classroom of up to 12 desks across stays on one page.
    double B = sayfa.B;
    if (kartPayi(n) * W / n < enDarKart(salon, pdf->kart(), sayfa.ortam, B)) {
        for (double b = sayfa.B - 0.25; b >= OturmaPlaniPdf::kEnKucukYazi - 1e-9; b -= 0.25)
            if (kartPayi(n) * W / n >= enDarKart(salon, pdf->kart(), sayfa.ortam, b)) {
                B = b;
                break;
            }
    }
    const double enDar = enDarKart(salon, pdf->kart(), sayfa.ortam, B);

    // As many whole desk pairs across a page as the least card width allows.
    int sutunBirimi = n;
    if (kartPayi(n) * W / n < enDar) {
        sutunBirimi = std::max(1, static_cast<int>(0.70 * W / enDar));
        if (sutunBirimi >= 2)
            sutunBirimi -= sutunBirimi % 2;
    }
    const QList<QSet<qint64>> seritListesi = sutunBirimi >= n
        ? QList<QSet<qint64>>{QSet<qint64>()}
        : seritler(satirlar, sutunBirimi, salon.isOgretmenBakisi);
    QList<QList<QList<OturmaPlaniItem>>> seritSatirlari;
    for (const QSet<qint64>& serit : seritListesi) {
        QList<QList<OturmaPlaniItem>> parca = satirlar;
        if (!serit.isEmpty())
            for (auto& satir : parca)
                satir.removeIf([&serit](const OturmaPlaniItem& item) { return !serit.contains(item.sutun); });
        seritSatirlari.append(parca);
    }
    const qsizetype R = satirlar.size();
    QList<IzgaraOlcusu> olculer;
    QList<double> satirH;
    double pay = kartPayi(sutunBirimi); // the cards' share of the width
    // A row is as tall on every page it spans, so that the strips line up.
    auto olc = [&](double dikey) {
        olculer.clear();
        for (const auto& parca : seritSatirlari)
            olculer.append(izgaraOlc(*pdf, parca, sutunBirimi, W, sayfa.ortam, B, dikey, pay));
        satirH = QList<double>(R, 0.0);
        for (const IzgaraOlcusu& olcu : olculer)
            for (qsizetype r = 0; r < R; ++r)
                satirH[r] = std::max(satirH[r], olcu.satirlar[r].h);
        for (IzgaraOlcusu& olcu : olculer)
            for (qsizetype r = 0; r < R; ++r)
                olcu.satirlar[r].h = satirH[r];
    };
    olc(1);

    // Rows per page at the least scale. Every page keeps one row.
    const qsizetype enCok = R * seritListesi.size();
    const QString enUzunNo = QString::number(enCok) + QLatin1Char('/') + QString::number(enCok);
    const double baslikH = std::max(yukseklik(baslikElemani(*pdf, salon, QString(), sayfa.T), W, sayfa.ortam),
                                    yukseklik(baslikElemani(*pdf, salon, enUzunNo, sayfa.T), W, sayfa.ortam));
    // Everything but the legend, the desk box and the grid.
    const double sabitH = baslikH + parcalar.kenarlarYuksekligi(W, sayfa.ortam) - yukseklik(parcalar.altBilgi, W, sayfa.ortam);
    const double masaH = yukseklik(parcalar.masa, W, sayfa.ortam);

    // The legend as a hall with room sets it, then, as it is asked for, in
    // ever lower forms: more columns, then smaller type. A legend in smaller
    // type than the cards raises the least scale, so that it stays readable.
    struct LejantSecenegi
    {
        Lejant::Bicim bicim;
        PdfElemanPtr eleman;
        double h = 0;
    };
    const qsizetype girdiSayisi = parcalar.dersSatirlari.size();
    const Lejant::Bicim olaganBicim = Lejant::olagan(girdiSayisi, sayfa.T, sayfa.B);
    QList<LejantSecenegi> lejantlar{{olaganBicim, parcalar.altBilgi, yukseklik(parcalar.altBilgi, W, sayfa.ortam)}};
    double sonrakiBoyut = olaganBicim.boyut;
    auto sonrakiLejant = [&]() -> bool {
        while (girdiSayisi > 0 && sonrakiBoyut >= OturmaPlaniPdf::kEnKucukYazi - 1e-9) {
            const double boyut = sonrakiBoyut;
            sonrakiBoyut -= 0.5;
            std::optional<LejantSecenegi> enAlcak;
            for (int sutun = 1; sutun <= std::min<qsizetype>(kEnCokLejantSutunu, girdiSayisi); ++sutun) {
                LejantSecenegi secenek{{sutun, boyut}, parcalar.lejant({sutun, boyut}), 0};
                secenek.h = yukseklik(secenek.eleman, W, sayfa.ortam);
                if (!enAlcak || secenek.h < enAlcak->h - 0.01)
                    enAlcak = secenek;
            }
            if (enAlcak && enAlcak->h < lejantlar.last().h - kPay) {
                lejantlar.append(*enAlcak);
                return true;
            }
        }
        return false;
    };
    qsizetype lejantNo = 0;
    auto kenarlarH = [&] { return sabitH + lejantlar[lejantNo].h; };
    // The page is drawn no smaller than its smallest text allows: the cards,
    // the legend, or the board and desk boxes (title and signature are larger).
    auto enKucukOlcek = [&] {
        const double enKucuk = std::min({B, lejantlar[lejantNo].bicim.boyut, kKutuYazisi, sayfa.T});
        return std::min(1.0, OturmaPlaniPdf::kEnKucukYazi / enKucuk);
    };
    auto oda = [&] { return (sayfa.H - kPay) / enKucukOlcek() - kenarlarH(); };
    // Rows in groups no taller than `sinir`, each group's height with it.
    struct Gruplama
    {
        QList<QList<qsizetype>> gruplar;
        QList<double> yukseklikler;
        double olcek = 1;
    };
    // In print order, so that each page is filled before the next begins;
    // the desk box goes with the front row, on the first page of the
    // students' view and the last of the teacher's.
    const qsizetype masaSatiri = salon.isOgretmenBakisi ? R - 1 : 0;
    auto grupla = [&](double sinir) {
        Gruplama g;
        for (qsizetype r = 0; r < R; ++r) {
            const double h = satirH[r] + (r == masaSatiri ? masaH : 0.0);
            if (g.gruplar.isEmpty() || (!g.gruplar.last().isEmpty() && g.yukseklikler.last() + h > sinir)) {
                g.yukseklikler.append(0.0);
                g.gruplar.append(QList<qsizetype>());
            }
            g.gruplar.last().append(r);
            g.yukseklikler.last() += h;
        }
        return g;
    };
    auto izgaraH = [&] { return std::accumulate(satirH.cbegin(), satirH.cend(), 0.0); };
    auto sigar = [&] { return grupla(oda()).gruplar.size() == 1; };
    // Widens the cards up to `enGenis` of the width: to the narrowest cards
    // that are as low as the widest (long names on fewer lines). When wider
    // cards make the hall no lower, the cards stay as they were.
    auto genislet = [&](double enGenis) {
        const double onceki = pay;
        if (enGenis <= onceki)
            return;
        // Compared at full height: a lowered hall is measured again.
        olc(1);
        const double darH = izgaraH();
        double alt = onceki;
        pay = enGenis;
        olc(1);
        const double enAlcakH = izgaraH();
        if (enAlcakH < darH - kPay) {
            double ust = enGenis;
            for (int adim = 0; adim < 20 && ust - alt > 0.002; ++adim) {
                pay = (alt + ust) / 2;
                olc(1);
                if (izgaraH() <= enAlcakH + kPay)
                    ust = pay;
                else
                    alt = pay;
            }
            pay = ust;
        } else {
            pay = onceki;
        }
        olc(1);
    };
    // A long, narrow hall is made lower before it goes on over pages, as a
    // wide one is made narrower: its cards and the spaces between their rows
    // lose height, never below their text (whose size stays at or above the
    // least), as little as one page needs. A hall that does not fit on one
    // page even so keeps them at their lowest, so that each of its pages
    // holds as many rows as it can.
    // Rows that would not fit even as one line of text each are not measured again.
    const double enAzSatir = 2 * kEnAzDikeyBosluk + 2 * kCerceve + B;
    auto alcalt = [&] {
        if (R * enAzSatir >= oda() || sigar())
            return;
        olc(0);
        if (!sigar())
            return;
        double alt = 0;
        double ust = 1;
        for (int adim = 0; adim < 20 && ust - alt > 0.01; ++adim) {
            const double orta = (alt + ust) / 2;
            olc(orta);
            if (sigar())
                alt = orta;
            else
                ust = orta;
        }
        olc(alt);
    };
    // As few pages as the least scale allows, at the largest common scale
    // that as many pages allow (found with their rows shared out evenly);
    // then each page is filled in turn.
    auto bol = [&] {
        Gruplama gruplama = grupla(oda());
        if (gruplama.gruplar.size() > 1) {
            double alt = 0;
            double ust = oda();
            for (int adim = 0; adim < 40 && ust - alt > 0.5; ++adim) {
                const double orta = (alt + ust) / 2;
                if (grupla(orta).gruplar.size() <= gruplama.gruplar.size())
                    ust = orta;
                else
                    alt = orta;
            }
            gruplama = grupla(ust);
        }
        double olcek = 1;
        for (double h : gruplama.yukseklikler)
            olcek = std::min(olcek, (sayfa.H - kPay) / (kenarlarH() + h));
        // At that scale each page takes as many rows as it holds before the
        // next begins (no more pages: the even groups fit under that limit).
        if (gruplama.gruplar.size() > 1)
            gruplama = grupla((sayfa.H - kPay) / olcek - kenarlarH() + 1e-6);
        gruplama.olcek = olcek;
        return gruplama;
    };
    // Before a hall goes on over pages: one desk pair widens its cards into
    // the share of the gaps it has none of, then its cards are made lower;
    // a hall of two or three pairs then narrows its gaps to those of a wide
    // hall for wider cards and is made lower again; then a tall legend is
    // set in more columns or smaller type. A hall that still needs more than
    // one page keeps its cards at their lowest and takes the legend that
    // leaves it the fewest pages, then the largest smallest text.
    if (seritListesi.size() == 1 && !sigar()) {
        genislet(serbestKartPayi(sutunBirimi));
        alcalt();
        if (!sigar()) {
            genislet(enGenisKartPayi(sutunBirimi));
            alcalt();
        }
        while (!sigar() && sonrakiLejant()) {
            lejantNo = lejantlar.size() - 1;
            alcalt();
        }
        if (!sigar()) {
            olc(0);
            // The fewest pages, then the largest smallest text.
            qsizetype enIyi = 0;
            qsizetype enAzSayfa = 0;
            double enBuyukYazi = 0;
            for (lejantNo = 0; lejantNo < lejantlar.size(); ++lejantNo) {
                const Gruplama bolum = bol();
                const qsizetype sayfaSayisi = bolum.gruplar.size();
                const double yazi = bolum.olcek * std::min({B, lejantlar[lejantNo].bicim.boyut, kKutuYazisi, sayfa.T});
                if (lejantNo == 0 || sayfaSayisi < enAzSayfa || (sayfaSayisi == enAzSayfa && yazi > enBuyukYazi + 1e-6)) {
                    enIyi = lejantNo;
                    enAzSayfa = sayfaSayisi;
                    enBuyukYazi = yazi;
                }
            }
            lejantNo = enIyi;
        }
    }
    const Gruplama gruplama = bol();
    const QList<QList<qsizetype>>& gruplar = gruplama.gruplar;
    const double olcek = gruplama.olcek;
    SalonParcalari sayfaParcalari = parcalar;
    sayfaParcalari.altBilgi = lejantlar[lejantNo].eleman;
    const qsizetype onGrup = salon.isOgretmenBakisi ? gruplar.size() - 1 : 0;

    QList<PdfElemanPtr> elemanlar;
    const qsizetype N = gruplar.size() * olculer.size();
    qsizetype no = 0;
    for (qsizetype g = 0; g < gruplar.size(); ++g)
        for (const IzgaraOlcusu& olcu : olculer) {
            IzgaraOlcusu parca;
            parca.w = olcu.w;
            parca.s = olcu.s;
            parca.ic = olcu.ic;
            parca.icDikey = olcu.icDikey;
            parca.sDikey = olcu.sDikey;
            for (qsizetype r : gruplar[g])
                parca.satirlar.append(olcu.satirlar[r]);
            // The first page of a split hall hands out the colours of all its seats.
            auto izgara = std::make_shared<KoltukIzgarasi>(
                pdf, std::move(parca), B, no == 0 && N > 1 ? satirlar : QList<QList<OturmaPlaniItem>>());
            ++no;
            const QString parcaNo = N > 1 ? QString::number(no) + QLatin1Char('/') + QString::number(N) : QString();
            if (no > 1)
                elemanlar << std::make_shared<PdfSayfaSonu>();
            elemanlar << std::make_shared<OlcekliBlok>(
                sayfaParcalari.sayfa(baslikElemani(*pdf, salon, parcaNo, sayfa.T), izgara, g == onGrup), olcek);
        }
    return elemanlar;
}

} // namespace

double KartAyarlari::minYukseklik() const
{
    double h = 20;
    if (isOgrenciNo)
        h += 2;
    for (bool acik : {isAdSoyad, isSinif, isDers, isSiraNumarasi})
        if (acik)
            h += 5;
    if (isKutucuklariHizala)
        h += 35;
    return h;
}

OturmaPlaniPdf::OturmaPlaniPdf(const DokumanData& dokumanData, QList<OturmaPlani> salonlar, KartAyarlari kart,
                               bool isAltBilgi)
    : PdfOlusturucuBase(dokumanData.fontSizeType, dokumanData.dokumanYonType, dokumanData.fontData,
                        dokumanData.marginType, dokumanData.dokumanTema)
    , _salonlar(std::move(salonlar))
    , _kart(kart)
{
    this->isAltBilgi = isAltBilgi;
}

const QList<quint32>& OturmaPlaniPdf::palet()
{
    static const QList<quint32> renkler{0xFFFFCA28, 0xFF42A5F5, 0xFF66BB6A, 0xFFEF5350, 0xFFEC407A, 0xFFAB47BC,
                                        0xFF5C6BC0, 0xFF26C6DA, 0xFF26A69A, 0xFFD4E157, 0xFFFFEE58, 0xFFFFA726};
    return renkler;
}

std::optional<quint32> OturmaPlaniPdf::getRenk(const DersEntity* ders)
{
    if (!ders || ders->uid == 0)
        return std::nullopt;
    if (auto it = _renkler.constFind(ders->uid); it != _renkler.constEnd())
        return it.value();
    const quint32 renk = palet()[static_cast<int>(_renkler.size() % palet().size())];
    _renkler.insert(ders->uid, renk);
    return renk;
}

QString OturmaPlaniPdf::siraEtiketi(qint64 sutun, qint64 sira)
{
    static const QString harfler = QStringLiteral("ABCDEFGHIJKLMNOPRSTUVYZ");
    const qint64 i = ((sutun % harfler.size()) + harfler.size()) % harfler.size();
    return harfler.at(i) + QStringLiteral("-") + QString::number(sira + 1);
}

QString OturmaPlaniPdf::kartMetni(const OturmaPlaniItem& item) const
{
    QStringList satirlar;
    if (_kart.isSiraNumarasi)
        satirlar << siraEtiketi(item.sutun, item.sira) << QString();
    const OgrenciEntity* o = item.ogrenci;
    if (_kart.isOgrenciNo)
        satirlar << (o ? QString::number(o->numara) : QString());
    if (_kart.isAdSoyad)
        satirlar << (o ? StringExtension::kelimelerinIlkHarfiniBuyut(o->adSoyad) : QString());
    if (_kart.isSinif)
        satirlar << (o ? QStringLiteral("(") + QString::number(o->sinif) + o->sube + QStringLiteral(")") : QString());
    if (_kart.isDers && item.ders)
        satirlar << item.ders->ad;
    return satirlar.join(QLatin1Char('\n'));
}

QString OturmaPlaniPdf::baslik(const OturmaPlani& salon, const QString& parcaNo) const
{
    const QString konum = salon.salon->konum.isEmpty() ? QString() : QStringLiteral("(") + salon.salon->konum + QStringLiteral(")");
    const QString bakis = salon.isOgretmenBakisi ? Dil::inst().ogretmenBakisi() : Dil::inst().ogrenciBakisi();
    QStringList parcalar{salon.salon->ad(), konum, Dil::inst().oturmaPlani(), bakis};
    if (!parcaNo.isEmpty())
        parcalar << parcaNo;
    return StringExtension::buyukHarf(ListeExtension::toDizDilYonlu(parcalar, isRtl));
}

PdfElemanPtr OturmaPlaniPdf::_getYaziTahtasi(QMarginsF disKenar) const
{
    return std::make_shared<PdfKutu>(Dil::inst().yaziTahtasi(), kKutuYazisi, kIcBosluk, kCerceve, std::nullopt, disKenar);
}

PdfElemanPtr OturmaPlaniPdf::_getOgretmenMasasindakiOgrenci(const std::optional<OturmaPlaniItem>& item,
                                                            QMarginsF disKenar)
{
    if (!item || !item->ogrenci)
        return std::make_shared<PdfBosluk>(0);
    const OgrenciEntity& o = *item->ogrenci;
    const QString metin = StringExtension::buyukHarf(Dil::inst().ogretmenMasasi()) + QStringLiteral(" ::: ")
        + StringExtension::kelimelerinIlkHarfiniBuyut(o.numaraAdSoyad()) + QStringLiteral(" (")
        + QString::number(o.sinif) + o.sube + QStringLiteral(")");
    const std::optional<quint32> dolgu = _kart.isDerseGoreRenklendir ? getRenk(item->ders) : std::nullopt;
    return std::make_shared<PdfKutu>(metin, kKutuYazisi, kIcBosluk, kCerceve, dolgu, disKenar);
}

QList<PdfElemanPtr> OturmaPlaniPdf::icerik()
{
    const Sayfa sayfa{icerikAlani().width(), icerikAlani().height(), ortam(), boyutlar().baslik, boyutlar().govde};
    const double T = sayfa.T;
    QList<PdfElemanPtr> elemanlar;
    for (int i = 0; i < _salonlar.size(); ++i) {
        OturmaPlani& salon = _salonlar[i];
        const bool son = i == _salonlar.size() - 1;
        if (salon.items.isEmpty())
            continue;
        const QList<QList<OturmaPlaniItem>> satirlar = salon.getOturmaDuzeni();
        SalonParcalari parcalar;
        parcalar.ogretmenBakisi = salon.isOgretmenBakisi;
        auto tekrar = [](PdfElemanPtr e) -> PdfElemanPtr { return std::make_shared<TekrarEleman>(std::move(e)); };
        if (salon.isOgretmenBakisi) {
            parcalar.masa = tekrar(_getOgretmenMasasindakiOgrenci(salon.ogretmenMasasi, QMarginsF(8, 12, 8, 8)));
            parcalar.tahta = tekrar(_getYaziTahtasi(QMarginsF(8, 8, 8, 12)));
        } else {
            parcalar.tahta = tekrar(_getYaziTahtasi(QMarginsF(8, 8, 8, 8)));
            parcalar.masa = tekrar(_getOgretmenMasasindakiOgrenci(salon.ogretmenMasasi, QMarginsF(8, 8, 8, 16)));
        }
        parcalar.dersSatirlari = salon.getDersSatirlari();
        parcalar.uyariSatiri = salon.getUyariSatiri();
        parcalar.altBilgi = parcalar.lejant(Lejant::olagan(parcalar.dersSatirlari.size(), T, sayfa.B));
        parcalar.bosluk = std::make_shared<PdfBosluk>(20);
        const QString ogretmen = salon.ogretmen ? StringExtension::buyukHarf(salon.ogretmen->adSoyad) : QString();
        const QString tarihSaat = ZamanHelper::getTarihKisaFromTimeSpan(salon.plan->tarih) + QLatin1Char(' ')
            + SayiExtension::toInciDil(salon.plan->saat, DilGenel::inst().adetinciSaat());
        parcalar.imza = tekrar(std::make_shared<PdfParagraf>(
            QStringList{ogretmen, tarihSaat, StringExtension::buyukHarf(DilGenel::inst().imza())}.join(QLatin1Char('\n')), T,
            PdfHiza::orta, QMarginsF(0, 0, 0, kYarimCm)));

        if (satirlar.isEmpty()) // only students waiting for a seat: no grid, the legend counts them
            elemanlar << std::make_shared<PdfBlok>(
                parcalar.sayfa(baslikElemani(*this, salon, QString(), T), std::make_shared<PdfBosluk>(0), true));
        else
            elemanlar << salonSayfalari(this, salon, satirlar, parcalar, sayfa);
        if (!son)
            elemanlar << std::make_shared<PdfSayfaSonu>();
    }
    return elemanlar;
}
