/*
 * Draws the line icons with QPainter calls instead of loading pictures. al asks pixmap for the
 * icon at pixel ratios 1 and 2; pixmap prepares a transparent picture and scales the painter, and
 * ciz then draws the shape for the chosen Ikon in 24-unit coordinates. Because of that scaling,
 * the shapes know nothing of the wanted size or screen. y grows downwards, and a stroke reaches
 * one unit past its coordinates, so shapes keep clear of the grid's edge.
 */
#include "shell/parts/Ikonlar.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Every icon is drawn on a 24 x 24 grid with 2-unit round strokes.
void ciz(QPainter& p, Ikon ikon, const QColor& renk)
{
    // Round caps and joins let separate lines that share an end point look like one bent stroke,
    // which many shapes below rely on.
    QPen kalem(renk, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(kalem);
    p.setBrush(Qt::NoBrush);
    // A filled dot without an outline. Pen and brush are saved and restored, so a shape can go on
    // with its strokes after a dot.
    auto nokta = [&](qreal x, qreal y, qreal r = 1.3) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(renk);
        p.drawEllipse(QPointF(x, y), r, r);
        p.restore();
    };
    // One empty path serves whichever case runs; a case that needs a second shape uses a path of
    // its own.
    QPainterPath yol;
    // There is no default, so an Ikon value without a case leaves the picture transparent; a new
    // value needs its case here.
    switch (ikon) {
    case Ikon::kapat:
    case Ikon::temizle:
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
        break;
    // Drawn pointing left; IconlarGenel::geri mirrors it for right-to-left screens.
    case Ikon::geri:
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
        p.drawLine(QPointF(5, 12), QPointF(11, 6));
        p.drawLine(QPointF(5, 12), QPointF(11, 18));
        break;
    case Ikon::sagOk:
        p.drawLine(QPointF(9, 6), QPointF(15, 12));
        p.drawLine(QPointF(15, 12), QPointF(9, 18));
        break;
    case Ikon::ara:
        p.drawEllipse(QPointF(10, 10), 6, 6);
        // The handle starts just outside the rim: (14.5, 14.5) is about 6.4 from the centre, and
        // the lens has a radius of 6.
        p.drawLine(QPointF(14.5, 14.5), QPointF(20, 20));
        break;
    case Ikon::hata:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawLine(QPointF(12, 7), QPointF(12, 13));
        nokta(12, 16.5);
        break;
    case Ikon::uyari:
        yol.moveTo(12, 3.5);
        yol.lineTo(21.5, 20);
        yol.lineTo(2.5, 20);
        yol.closeSubpath();
        p.drawPath(yol);
        p.drawLine(QPointF(12, 9.5), QPointF(12, 14));
        nokta(12, 17);
        break;
    case Ikon::onay:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawLine(QPointF(7.5, 12.5), QPointF(10.5, 15.5));
        p.drawLine(QPointF(10.5, 15.5), QPointF(16.5, 9));
        break;
    case Ikon::onayDaire:
        p.setPen(Qt::NoPen);
        p.setBrush(renk);
        p.drawEllipse(QPointF(12, 12), 10, 10);
        // The tick keeps the coordinates of onay but is white and slightly thicker, whatever
        // colour the disc has.
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(7.5, 12.5), QPointF(10.5, 15.5));
        p.drawLine(QPointF(10.5, 15.5), QPointF(16.5, 9));
        break;
    case Ikon::dil: // a globe
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawEllipse(QPointF(12, 12), 4, 9);
        p.drawLine(QPointF(3, 12), QPointF(21, 12));
        p.drawLine(QPointF(4.5, 7.5), QPointF(19.5, 7.5));
        p.drawLine(QPointF(4.5, 16.5), QPointF(19.5, 16.5));
        break;
    case Ikon::bilgi:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawLine(QPointF(12, 11), QPointF(12, 17));
        nokta(12, 7.5);
        break;
    case Ikon::kalkanSoru:
        yol.moveTo(12, 2.5);
        yol.lineTo(20, 5.5);
        yol.cubicTo(20, 13, 17, 18.5, 12, 21.5);
        yol.cubicTo(7, 18.5, 4, 13, 4, 5.5);
        yol.closeSubpath();
        p.drawPath(yol);
        {
            // The shield is already drawn from yol, so the question mark needs a fresh path. The
            // braces keep its initialisation out of reach of the later case labels, which C++
            // requires.
            QPainterPath soru;
            soru.moveTo(9.6, 9.6);
            soru.cubicTo(9.6, 6.8, 14.4, 6.8, 14.4, 9.6);
            soru.cubicTo(14.4, 11.4, 12, 11.6, 12, 13.6);
            p.drawPath(soru);
            nokta(12, 16.6, 1.2);
        }
        break;
    case Ikon::sayi:
        p.drawLine(QPointF(9, 4), QPointF(7, 20));
        p.drawLine(QPointF(17, 4), QPointF(15, 20));
        p.drawLine(QPointF(4, 9), QPointF(20, 9));
        p.drawLine(QPointF(4, 15), QPointF(20, 15));
        break;
    case Ikon::duzenle:
        yol.moveTo(4, 20);
        yol.lineTo(4.8, 15.5);
        yol.lineTo(15.5, 4.8);
        yol.lineTo(19.2, 8.5);
        yol.lineTo(8.5, 19.2);
        yol.closeSubpath();
        p.drawPath(yol);
        break;
    case Ikon::sil:
        p.drawLine(QPointF(4, 6.5), QPointF(20, 6.5));
        p.drawLine(QPointF(9.5, 6.5), QPointF(10, 3.5));
        p.drawLine(QPointF(10, 3.5), QPointF(14, 3.5));
        p.drawLine(QPointF(14, 3.5), QPointF(14.5, 6.5));
        // The bin's body stays open at the top because the lid line at y = 6.5 already covers that
        // edge.
        yol.moveTo(6, 6.5);
        yol.lineTo(7, 20.5);
        yol.lineTo(17, 20.5);
        yol.lineTo(18, 6.5);
        p.drawPath(yol);
        break;
    case Ikon::dahaFazla:
        nokta(12, 5.5, 1.8);
        nokta(12, 12, 1.8);
        nokta(12, 18.5, 1.8);
        break;
    case Ikon::yeniPencere:
        p.drawLine(QPointF(13, 4), QPointF(20, 4));
        p.drawLine(QPointF(20, 4), QPointF(20, 11));
        p.drawLine(QPointF(20, 4), QPointF(11, 13));
        // The frame stays open at the upper right, where the arrow passes through.
        yol.moveTo(10, 5);
        yol.lineTo(4, 5);
        yol.lineTo(4, 20);
        yol.lineTo(19, 20);
        yol.lineTo(19, 14);
        p.drawPath(yol);
        break;
    case Ikon::paylas:
        p.drawEllipse(QPointF(18, 5.5), 2.5, 2.5);
        p.drawEllipse(QPointF(6, 12), 2.5, 2.5);
        p.drawEllipse(QPointF(18, 18.5), 2.5, 2.5);
        // The lines end on the rims: (8.2, 10.8) lies 2.2 across and 1.2 up from the centre (6,
        // 12), a distance of about 2.5, which is the radius.
        p.drawLine(QPointF(8.2, 10.8), QPointF(15.8, 6.7));
        p.drawLine(QPointF(8.2, 13.2), QPointF(15.8, 17.3));
        break;
    case Ikon::gorunur:
        yol.moveTo(2.5, 12);
        // A quadratic curve reaches only half way to its control point: with ends at y = 12 and
        // the control at y = 2 the upper lid peaks at y = 7, and the lower one at 17.
        yol.quadTo(12, 2, 21.5, 12);
        yol.quadTo(12, 22, 2.5, 12);
        p.drawPath(yol);
        p.drawEllipse(QPointF(12, 12), 3, 3);
        break;
    case Ikon::sirala:
        p.drawLine(QPointF(7, 4), QPointF(7, 20));
        p.drawLine(QPointF(7, 20), QPointF(4, 17));
        p.drawLine(QPointF(7, 20), QPointF(10, 17));
        p.drawLine(QPointF(13, 6), QPointF(20, 6));
        p.drawLine(QPointF(13, 12), QPointF(18, 12));
        p.drawLine(QPointF(13, 18), QPointF(16, 18));
        break;
    case Ikon::resim:
        p.drawRoundedRect(QRectF(3, 4, 18, 16), 2, 2);
        yol.moveTo(5, 18);
        yol.lineTo(10, 12);
        yol.lineTo(13.5, 15.5);
        yol.lineTo(16, 13);
        yol.lineTo(19.5, 18);
        p.drawPath(yol);
        nokta(15.5, 8.5, 1.6);
        break;
    case Ikon::dosya:
        yol.moveTo(14, 3);
        yol.lineTo(6, 3);
        yol.lineTo(6, 21);
        yol.lineTo(18, 21);
        yol.lineTo(18, 7);
        // Closing draws the cut corner from (18, 7) to (14, 3); the two lines after it complete
        // the folded triangle.
        yol.closeSubpath();
        p.drawPath(yol);
        p.drawLine(QPointF(14, 3), QPointF(14, 7));
        p.drawLine(QPointF(14, 7), QPointF(18, 7));
        break;
    case Ikon::takvim:
        p.drawRoundedRect(QRectF(3.5, 5, 17, 15.5), 2, 2);
        p.drawLine(QPointF(3.5, 10), QPointF(20.5, 10));
        p.drawLine(QPointF(8, 3), QPointF(8, 7));
        p.drawLine(QPointF(16, 3), QPointF(16, 7));
        break;
    case Ikon::klasor:
        yol.moveTo(3, 6);
        yol.lineTo(9, 6);
        yol.lineTo(11, 8);
        yol.lineTo(21, 8);
        yol.lineTo(21, 19);
        yol.lineTo(3, 19);
        yol.closeSubpath();
        p.drawPath(yol);
        break;
    case Ikon::arti:
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
        break;
    case Ikon::ayar:
    case Ikon::servis:
        p.drawEllipse(QPointF(12, 12), 3, 3);
        // Eight teeth, one every 45 degrees. The origin moves to the centre before turning, so
        // each tooth turns about it; for i = 2 the line from (0, 6) to (0, 8.5) lands between (6,
        // 12) and (3.5, 12). The restore keeps the turns from adding up.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(12, 12);
            p.rotate(i * 45);
            p.drawLine(QPointF(0, 6), QPointF(0, 8.5));
            p.restore();
        }
        p.drawEllipse(QPointF(12, 12), 6, 6);
        break;
    case Ikon::muzik:
        p.drawEllipse(QPointF(8, 17), 3, 2.5);
        p.drawLine(QPointF(11, 17), QPointF(11, 4));
        p.drawLine(QPointF(11, 4), QPointF(18, 6));
        break;
    case Ikon::yon:
        yol.moveTo(12, 2.5);
        yol.lineTo(21.5, 12);
        yol.lineTo(12, 21.5);
        yol.lineTo(2.5, 12);
        yol.closeSubpath();
        p.drawPath(yol);
        p.drawLine(QPointF(9, 14), QPointF(9, 11));
        p.drawLine(QPointF(9, 11), QPointF(15, 11));
        p.drawLine(QPointF(15, 11), QPointF(13, 9));
        p.drawLine(QPointF(15, 11), QPointF(13, 13));
        break;
    case Ikon::metinBuyut:
        p.drawLine(QPointF(3, 19), QPointF(8, 6));
        p.drawLine(QPointF(8, 6), QPointF(13, 19));
        p.drawLine(QPointF(5, 14.5), QPointF(11, 14.5));
        p.drawLine(QPointF(18, 6), QPointF(18, 14));
        p.drawLine(QPointF(14, 10), QPointF(22, 10));
        break;
    case Ikon::renkTers:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        // The path starts at the top of the circle, where the arc begins at 90 degrees. The sweep
        // of -180 runs clockwise to the bottom and closing follows the diameter, so the right half
        // is filled.
        yol.moveTo(12, 3);
        yol.arcTo(QRectF(3, 3, 18, 18), 90, -180);
        yol.closeSubpath();
        p.setBrush(renk);
        p.drawPath(yol);
        break;
    case Ikon::isilti:
        yol.moveTo(12, 3);
        // The control points lie close to the centre, such as (13, 11), which bends the sides
        // inwards into a four-pointed star.
        yol.quadTo(13, 11, 21, 12);
        yol.quadTo(13, 13, 12, 21);
        yol.quadTo(11, 13, 3, 12);
        yol.quadTo(11, 11, 12, 3);
        p.drawPath(yol);
        break;
    case Ikon::tamEkran:
        p.drawLine(QPointF(4, 9), QPointF(4, 4));
        p.drawLine(QPointF(4, 4), QPointF(9, 4));
        p.drawLine(QPointF(15, 4), QPointF(20, 4));
        p.drawLine(QPointF(20, 4), QPointF(20, 9));
        p.drawLine(QPointF(20, 15), QPointF(20, 20));
        p.drawLine(QPointF(20, 20), QPointF(15, 20));
        p.drawLine(QPointF(9, 20), QPointF(4, 20));
        p.drawLine(QPointF(4, 20), QPointF(4, 15));
        break;
    case Ikon::kirp:
        p.drawLine(QPointF(6, 2), QPointF(6, 18));
        p.drawLine(QPointF(6, 18), QPointF(22, 18));
        p.drawLine(QPointF(2, 6), QPointF(18, 6));
        p.drawLine(QPointF(18, 6), QPointF(18, 22));
        break;
    case Ikon::bulut:
        yol.moveTo(7, 19);
        yol.cubicTo(2, 19, 2, 12, 7, 12);
        yol.cubicTo(7, 6, 16, 5, 17, 11);
        yol.cubicTo(22, 11, 22, 19, 17, 19);
        yol.closeSubpath();
        p.drawPath(yol);
        p.drawLine(QPointF(12, 17), QPointF(12, 11.5));
        p.drawLine(QPointF(12, 11.5), QPointF(9.5, 14));
        p.drawLine(QPointF(12, 11.5), QPointF(14.5, 14));
        break;
    case Ikon::destek:
        yol.moveTo(4, 14);
        yol.lineTo(4, 12);
        yol.cubicTo(4, 2, 20, 2, 20, 12);
        yol.lineTo(20, 14);
        p.drawPath(yol);
        p.drawRoundedRect(QRectF(3, 13, 4, 6), 1.5, 1.5);
        p.drawRoundedRect(QRectF(17, 13, 4, 6), 1.5, 1.5);
        p.drawLine(QPointF(19, 19), QPointF(14, 21));
        break;
    case Ikon::hesap: // a person in a circle
        p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        p.drawEllipse(QPointF(12, 10), 3.2, 3.2);
        yol.moveTo(6.2, 18.6);
        yol.cubicTo(8, 14.5, 16, 14.5, 17.8, 18.6);
        p.drawPath(yol);
        break;
    case Ikon::giris: // an arrow into a door
        p.drawLine(QPointF(3, 12), QPointF(14, 12));
        p.drawLine(QPointF(14, 12), QPointF(10, 8));
        p.drawLine(QPointF(14, 12), QPointF(10, 16));
        // The door frame is open on the left, where the arrow comes in; cikis has it open on the
        // right.
        yol.moveTo(12, 4);
        yol.lineTo(19, 4);
        yol.lineTo(19, 20);
        yol.lineTo(12, 20);
        p.drawPath(yol);
        break;
    case Ikon::kisiEkle: // a person with a plus
        p.drawEllipse(QPointF(9, 8), 3.5, 3.5);
        yol.moveTo(2.5, 20);
        yol.cubicTo(3, 13.5, 15, 13.5, 15.5, 20);
        p.drawPath(yol);
        p.drawLine(QPointF(19, 7), QPointF(19, 13));
        p.drawLine(QPointF(16, 10), QPointF(22, 10));
        break;
    case Ikon::gonder: // a paper plane
        yol.moveTo(3, 11);
        yol.lineTo(21, 3);
        yol.lineTo(13, 21);
        yol.lineTo(11, 13);
        yol.closeSubpath();
        p.drawPath(yol);
        p.drawLine(QPointF(11, 13), QPointF(21, 3));
        break;
    case Ikon::solaDondur: // an arc turning left, its head at the top left
        // Angles count anticlockwise from three o'clock, so 150 degrees on a radius of 8 is about
        // (5.1, 8), where the lines of the arrow head meet. arcMoveTo goes there without drawing;
        // arcTo alone would add a line from the path's current position. The sweep of -270 runs
        // clockwise over the top and ends at the lower left, near (8, 18.9).
        yol.arcMoveTo(QRectF(4, 4, 16, 16), 150);
        yol.arcTo(QRectF(4, 4, 16, 16), 150, -270);
        p.drawPath(yol);
        p.drawLine(QPointF(5.1, 8), QPointF(5.1, 3.5));
        p.drawLine(QPointF(5.1, 8), QPointF(9.6, 8));
        break;
    case Ikon::supurge: // a broom
        p.drawLine(QPointF(19, 3), QPointF(12, 12));
        yol.moveTo(9, 10);
        yol.lineTo(15, 15);
        yol.lineTo(11, 21);
        yol.lineTo(3, 21);
        yol.closeSubpath();
        p.drawPath(yol);
        p.drawLine(QPointF(6, 21), QPointF(9.5, 16.5));
        p.drawLine(QPointF(9, 21), QPointF(12, 17.5));
        break;
    case Ikon::cikis: // an arrow out of a door
        p.drawLine(QPointF(10, 12), QPointF(21, 12));
        p.drawLine(QPointF(21, 12), QPointF(17, 8));
        p.drawLine(QPointF(21, 12), QPointF(17, 16));
        yol.moveTo(12, 4);
        yol.lineTo(4, 4);
        yol.lineTo(4, 20);
        yol.lineTo(12, 20);
        p.drawPath(yol);
        break;
    case Ikon::anahtar: // a key
        p.drawEllipse(QPointF(7.5, 12), 4, 4);
        p.drawLine(QPointF(11.5, 12), QPointF(21, 12));
        p.drawLine(QPointF(18, 12), QPointF(18, 16));
        p.drawLine(QPointF(21, 12), QPointF(21, 15));
        break;
    case Ikon::gorunmez: // an eye crossed out
        // The same eye as gorunur, so a switch between the two changes only the slash.
        yol.moveTo(2.5, 12);
        yol.quadTo(12, 2, 21.5, 12);
        yol.quadTo(12, 22, 2.5, 12);
        p.drawPath(yol);
        p.drawEllipse(QPointF(12, 12), 3, 3);
        p.drawLine(QPointF(4, 20), QPointF(20, 4));
        break;
    case Ikon::menu: // three bars
        for (const qreal y : {6.0, 12.0, 18.0})
            p.drawLine(QPointF(4, y), QPointF(20, y));
        break;
    }
}

} // namespace

namespace Ikonlar {

// boyut is the size in logical units: 20 at a ratio of 2 gives a picture of 40 x 40 pixels that
// still counts as 20 wide.
QPixmap pixmap(Ikon ikon, const QColor& renk, int boyut, qreal dpr)
{
    QPixmap pm(QSize(boyut, boyut) * dpr);
    pm.setDevicePixelRatio(dpr);
    // A new pixmap holds undefined pixels, and ciz paints only the strokes and fills.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // For a size of 20 the factor is 20 / 24, about 0.83, so a stroke of 2 units becomes about 1.7
    // wide.
    p.scale(boyut / 24.0, boyut / 24.0);
    ciz(p, ikon, renk);
    return pm;
}

// Carries the picture at ratios 1 and 2, from which QIcon picks the one that suits the screen.
QIcon al(Ikon ikon, const QColor& renk, int boyut)
{
    QIcon i;
    i.addPixmap(pixmap(ikon, renk, boyut, 1.0));
    i.addPixmap(pixmap(ikon, renk, boyut, 2.0));
    return i;
}

} // namespace Ikonlar
