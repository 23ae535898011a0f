#include "reports/documents/pdf/PdfBelge.h"

#include "reports/documents/pdf/PdfYazi.h"

#include <QBuffer>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

namespace {
QColor renk(quint32 argb)
{
    return QColor::fromRgba(argb);
}

// The JPEG images of one document: each distinct one gets a stand-in that
// the writer embeds once, replaced by the JPEG afterwards.
struct JpegTablosu
{
    bool dogrudan = true;
    QHash<const char*, int> sira;
    QList<PdfJpeg> jpegler;
    QList<QImage> resimler;

    const QImage& resim(const PdfJpeg& j)
    {
        const auto it = sira.constFind(j.veri.constData());
        if (it != sira.constEnd())
            return resimler[*it];
        const int n = int(jpegler.size());
        sira.insert(j.veri.constData(), n);
        jpegler.append(j);
        resimler.append(dogrudan ? JpegYerlestirici::yerTutucu(n) : QImage::fromData(j.veri, "JPEG"));
        return resimler[n];
    }
};

// The painter's text font as last set. A font set anew looks its engine up
// under the font data base's lock, shared by every writing thread; set only
// when it changes, the painter keeps the engine it found.
struct YaziDurumu
{
    double boyut = -1;   // none set yet
};

void ciz(QPainter& p, const PdfKomut& k, const QString& aile, JpegTablosu& jpegler, YaziDurumu& yazi)
{
    switch (k.tur) {
    case PdfKomut::Tur::kaydet:
        p.save();
        break;
    case PdfKomut::Tur::geriYukle:
        p.restore();
        // The restored font is whatever was saved.
        yazi.boyut = -1;
        break;
    case PdfKomut::Tur::donustur:
        p.setTransform(k.donusum, true);
        break;
    case PdfKomut::Tur::dikdortgen:
        if (k.dolgu)
            p.fillRect(k.kutu, renk(*k.dolgu));
        if (k.cizgi > 0) {
            QPen kalem(renk(k.cizgiRenk));
            kalem.setWidthF(k.cizgi);
            kalem.setJoinStyle(Qt::MiterJoin);
            p.setPen(kalem);
            p.setBrush(Qt::NoBrush);
            // The frame line lies inside the box.
            const double y = k.cizgi / 2;
            p.drawRect(k.kutu.adjusted(y, y, -y, -y));
        }
        break;
    case PdfKomut::Tur::resim: {
        p.save();
        if (k.oval) {
            QPainterPath yol;
            yol.addEllipse(k.kutu);
            p.setClipPath(yol);
        }
        if (k.jpeg.isGecerli()) {
            // The stand-in's pixels must reach the file exactly.
            p.setRenderHint(QPainter::LosslessImageRendering, jpegler.dogrudan);
            p.drawImage(k.kutu, jpegler.resim(k.jpeg));
        } else {
            p.drawImage(k.kutu, k.resim);
        }
        p.restore();
        break;
    }
    case PdfKomut::Tur::metin:
        if (yazi.boyut != k.yaziBoyutu) {
            p.setFont(PdfYazi::font(aile, k.yaziBoyutu));
            yazi.boyut = k.yaziBoyutu;
        }
        p.setPen(renk(k.yaziRenk));
        p.setLayoutDirection(k.rtl ? Qt::RightToLeft : Qt::LeftToRight);
        // Draw into the measured box so that the line keeps its place in both
        // directions, whatever the bidi order of its runs.
        p.drawText(QRectF(k.kutu.x() - 2, k.kutu.y(), k.kutu.width() + 4, k.kutu.height()),
                   int(Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip), k.metin);
        break;
    }
}
} // namespace

std::optional<QByteArray> PdfBelge::yaz() const
{
    return _yaz(true);
}

std::optional<QByteArray> PdfBelge::_yaz(bool jpegDogrudan) const
{
    JpegTablosu jpegler;
    jpegler.dogrudan = jpegDogrudan;
    QByteArray baytlar;
    QBuffer tampon(&baytlar);
    if (!tampon.open(QIODevice::WriteOnly))
        return std::nullopt;
    {
        QPdfWriter yazici(&tampon);
        yazici.setResolution(72);
        yazici.setCreator(QString());
        const QPageSize boyut(QPageSize::A4);
        yazici.setPageLayout(QPageLayout(boyut, yatay ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        QPainter p;
        if (!p.begin(&yazici))
            return std::nullopt;
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        YaziDurumu yazi;
        for (int i = 0; i < sayfalar.size(); ++i) {
            if (i > 0 && !yazici.newPage()) {
                p.end();
                return std::nullopt;
            }
            for (const PdfKomut& k : sayfalar[i].komutlar)
                ciz(p, k, fontAilesi, jpegler, yazi);
        }
        if (!p.end())
            return std::nullopt;
    }
    tampon.close();
    if (baytlar.isEmpty())
        return std::nullopt;
    if (jpegDogrudan && !jpegler.jpegler.isEmpty() && !JpegYerlestirici::yerlestir(baytlar, jpegler.jpegler))
        return _yaz(false);
    return baytlar;
}
