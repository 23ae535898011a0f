#include "cloud/cizim/ImageEditor.h"

#include "foundation/platform/ResimHelper.h"

#include <QBuffer>
#include <QPainter>
#include <QPen>

ImageEditor::ImageEditor(QImage resim, const QList<CizimData>* noktalar)
    : _resim(std::move(resim)), _noktalar(noktalar)
{
}

QRectF ImageEditor::resimAlani(double yukseklik) const
{
    if (_resim.isNull() || _resim.height() == 0)
        return {};
    const double en = yukseklik * _resim.width() / _resim.height();
    return QRectF(0, ustBosluk, en, yukseklik);
}

void ImageEditor::ciz(QPainter& p, const QSizeF& boyut)
{
    _sonBoyut = boyut;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(resimAlani(boyut.height()), _resim);
    p.restore();
    if (_noktalar)
        noktalariCiz(p, *_noktalar);
}

void ImageEditor::noktalariCiz(QPainter& p, const QList<CizimData>& noktalar, const QPointF& kayma)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (qsizetype i = 0; i + 1 < noktalar.size(); ++i) {
        const CizimData& a = noktalar[i];
        const CizimData& b = noktalar[i + 1];
        if (a.isSon)
            continue;
        QPen kalem(a.renk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(kalem);
        const QPointF baslangic = a.konum + kayma;
        if (!b.isSon)
            p.drawLine(baslangic, b.konum + kayma);
        else
            p.drawLine(baslangic, baslangic + QPointF(0.1, 0.1));
    }
    p.restore();
}

QSize ImageEditor::disariBoyut() const
{
    if (_resim.isNull() || _resim.height() == 0)
        return {};
    const double h = _sonBoyut.height() > 0 ? _sonBoyut.height() : _resim.height();
    const double w = h * _resim.width() / _resim.height();
    return QSize(int(w), int(h));
}

std::optional<QByteArray> ImageEditor::getUint8List() const
{
    const QSize boyut = disariBoyut();
    if (boyut.isEmpty())
        return std::nullopt;
    QImage cikti(boyut, QImage::Format_ARGB32_Premultiplied);
    cikti.fill(Qt::transparent);
    {
        QPainter p(&cikti);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The same height as on screen, so the scale of the strokes is 1.
        const double h = _sonBoyut.height() > 0 ? _sonBoyut.height() : _resim.height();
        p.drawImage(QRectF(0, 0, h * _resim.width() / _resim.height(), h), _resim);
        if (_noktalar)
            noktalariCiz(p, *_noktalar, QPointF(0, -ustBosluk));
    }
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    if (!cikti.save(&tampon, "PNG"))
        return std::nullopt;
    return kucult(png, _resim.width());
}

QByteArray ImageEditor::kucult(const QByteArray& png, int kaynakGenislik)
{
    if (kaynakGenislik < kucultmeSiniri)
        return png;
    const auto kucuk = ResimHelper::boyutlandir(png, kucukGenislik);
    return kucuk ? *kucuk : png;
}
