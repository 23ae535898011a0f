#pragma once

#include "cloud/cizim/CizimData.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSizeF>

#include <optional>

class QPainter;

// Paints a picture with the strokes drawn over it, on screen and for the
// export. On screen the picture starts under the title bar and is shown at
// the painting area's height with its own aspect, so that the export (the
// picture at that height) puts every stroke exactly where it was drawn.
class ImageEditor
{
public:
    // Space left for the title bar above the picture.
    static constexpr double ustBosluk = 84;
    // Pictures at least this wide are shrunk after the export.
    static constexpr int kucultmeSiniri = 410;
    static constexpr int kucukGenislik = 400;

    ImageEditor(QImage resim, const QList<CizimData>* noktalar);

    const QImage& resim() const { return _resim; }
    QSizeF sonBoyut() const { return _sonBoyut; }

    // One painting of the area of the given size.
    void ciz(QPainter& p, const QSizeF& boyut);
    // The rectangle the picture takes on screen for an area of that height.
    QRectF resimAlani(double yukseklik) const;

    // The export: the picture at the height of the last painting (its own
    // height before any painting) with the strokes, as PNG, shrunk to 400
    // pixels wide when the picture is at least 410 wide. Nothing when the
    // picture cannot be drawn or encoded.
    std::optional<QByteArray> getUint8List() const;
    // The export's size before shrinking.
    QSize disariBoyut() const;

    // Draws the strokes: a line between neighbouring points of a stroke, a
    // dot for a stroke's last point, nothing for end entries.
    static void noktalariCiz(QPainter& p, const QList<CizimData>& noktalar, const QPointF& kayma = {});
    // PNG bytes shrunk to 400 wide when the source was wide enough; the
    // unshrunk bytes when shrinking gives nothing.
    static QByteArray kucult(const QByteArray& png, int kaynakGenislik);

private:
    QImage _resim;
    const QList<CizimData>* _noktalar;
    QSizeF _sonBoyut;
};
