/*
 * Builds exam-paper pages as lists of draw commands and turns the paper settings into numbers.
 * Both page builders end the same way, with the student line from ustSatir and then the number
 * from sayfaNumarasi; resimSayfasi puts the paper image before them. Texts are measured first and
 * centred by that width. Nothing is kept between calls, so the caller counts the pages.
 */
#include "reports/papers/KagitSayfasi.h"

#include "reports/documents/pdf/PdfYazi.h"
#include "reports/pdf/PdfOlusturucuBase.h"

namespace KagitSayfasi {

namespace {
constexpr double kFotoKutu = 32;
constexpr double kFotoBosluk = 12;
constexpr double kUstBosluk = 4;

QSizeF sayfaBoyutu()
{
    return PdfOlusturucuBase::kA4;
}

PdfKomut metin(const QString& yazi, const QString& aile, double boyut, QPointF konum, double genislik,
               double yukseklik)
{
    PdfKomut k;
    k.tur = PdfKomut::Tur::metin;
    k.kutu = QRectF(konum, QSizeF(genislik, yukseklik));
    k.metin = yazi;
    k.yaziBoyutu = boyut;
    k.yaziRenk = kKirmizi;
    return k;
}

// A centred row at the top: optional photo, gap, then the line.
void ustSatir(QList<PdfKomut>& komutlar, const Ayarlar& a, const QString& satir, double boyut,
              const std::optional<QImage>& fotograf)
{
    const PdfYazi::Olcu olcu = PdfYazi::olc(satir, a.fontAilesi, boyut, -1, false);
    const double yaziGenislik = olcu.enGenis;
    const bool foto = fotograf && !fotograf->isNull();
    // Photo and text are centred as one block: a text 200 points wide with a photo takes 200 + 32
    // + 12 = 244. A null image counts as no photo, and the text is then centred alone.
    const double toplam = yaziGenislik + (foto ? kFotoKutu + kFotoBosluk : 0);
    const double satirYukseklik = std::max(olcu.satirYuksekligi, foto ? kFotoKutu : 0.0);
    double x = (sayfaBoyutu().width() - toplam) / 2;
    const double y = a.kenar + kUstBosluk;
    if (foto) {
        // A 300 x 400 photo becomes 24 x 32 and sits 4 points in from the left of its square box,
        // so the text starts at the same distance whatever the photo's shape.
        const QSizeF boyutu = QSizeF(fotograf->size()).scaled(kFotoKutu, kFotoKutu, Qt::KeepAspectRatio);
        PdfKomut k;
        k.tur = PdfKomut::Tur::resim;
        k.kutu = QRectF(x + (kFotoKutu - boyutu.width()) / 2, y + (satirYukseklik - boyutu.height()) / 2,
                        boyutu.width(), boyutu.height());
        k.resim = *fotograf;
        komutlar.append(k);
        x += kFotoKutu + kFotoBosluk;
    }
    komutlar.append(metin(satir, a.fontAilesi, boyut, QPointF(x, y + (satirYukseklik - olcu.satirYuksekligi) / 2),
                          yaziGenislik, olcu.satirYuksekligi));
}

void sayfaNumarasi(QList<PdfKomut>& komutlar, const Ayarlar& a, double boyut, int sayfaNo)
{
    if (!a.isSayfaNumarasi)
        return;
    const QString yazi = QStringLiteral("- %1 -").arg(sayfaNo);
    const PdfYazi::Olcu olcu = PdfYazi::olc(yazi, a.fontAilesi, boyut, -1, false);
    const QSizeF s = sayfaBoyutu();
    komutlar.append(metin(yazi, a.fontAilesi, boyut,
                          QPointF((s.width() - olcu.enGenis) / 2, s.height() - a.kenar - olcu.satirYuksekligi),
                          olcu.enGenis, olcu.satirYuksekligi));
}
} // namespace

PdfSayfa resimSayfasi(const Ayarlar& a, const PdfJpeg& resim, const QString& ogrenciSatiri,
                      const std::optional<QImage>& fotograf, int sayfaNo)
{
    PdfSayfa sayfa;
    const QSizeF s = sayfaBoyutu();
    const QRectF alan(a.kenar, a.kenar, s.width() - 2 * a.kenar, s.height() - 2 * a.kenar);
    // An invalid image leaves the page with its texts only, still numbered.
    if (resim.isGecerli()) {
        const QSizeF boyut = QSizeF(resim.boyut).scaled(alan.size(), Qt::KeepAspectRatio);
        PdfKomut k;
        k.tur = PdfKomut::Tur::resim;
        k.kutu = QRectF(alan.center().x() - boyut.width() / 2, alan.center().y() - boyut.height() / 2,
                        boyut.width(), boyut.height());
        // Shared bytes: the writer embeds them once however many pages show them.
        k.jpeg = resim;
        sayfa.komutlar.append(k);
    }
    ustSatir(sayfa.komutlar, a, ogrenciSatiri, a.yaziBoyutu, fotograf);
    sayfaNumarasi(sayfa.komutlar, a, a.yaziBoyutu - 3, sayfaNo);
    return sayfa;
}

PdfSayfa bosSayfa(const Ayarlar& a, const QString& ogrenciSatiri, int sayfaNo)
{
    PdfSayfa sayfa;
    ustSatir(sayfa.komutlar, a, ogrenciSatiri, 18, std::nullopt);
    sayfaNumarasi(sayfa.komutlar, a, 14, sayfaNo);
    return sayfa;
}

// An unknown setting gives 1.0 cm, a margin that none of the listed settings has.
double kenarNokta(qint64 marginType)
{
    double cm = 1.0;
    switch (marginType) {
    case 0: cm = 0.1; break;
    case 1: cm = 0.8; break;
    case 2: cm = 1.4; break;
    default: break;
    }
    return cm * PdfOlusturucuBase::kNoktaCm;
}

// The codes do not follow the sizes: 0 is 14 but 1 is 12. The smallest, 10, leaves 7 for the page
// number in resimSayfasi.
double yaziBoyutu(qint64 fontSizeType)
{
    switch (fontSizeType) {
    case 0: return 14;
    case 1: return 12;
    case 2: return 16;
    case 3: return 10;
    default: return 18;
    }
}

double olcek(qint64 kalite)
{
    // Seven steps from 0.8 to 2.0: quality 4 gives 0.8 + 0.2 * 3 = 1.4. Any other value falls back
    // to 1.0, the same as quality 2.
    if (kalite >= 1 && kalite <= 7)
        return 0.8 + 0.2 * double(kalite - 1);
    return 1.0;
}

} // namespace KagitSayfasi
