/*
 * Gives the back arrow, which Ikonlar draws pointing left, and mirrors it for right-to-left
 * screens at pixel ratios 1 and 2.
 */
#include "shell/parts/IconlarGenel.h"

#include "shell/parts/Ikonlar.h"
#include "shell/parts/Tema.h"

#include <QTransform>

QIcon IconlarGenel::geri(const QColor& renk, int boyut)
{
    if (!Tema::sagdanSola())
        return Ikonlar::al(Ikon::geri, renk, boyut);
    QIcon i;
    for (qreal dpr : {1.0, 2.0}) {
        QPixmap pm = Ikonlar::pixmap(Ikon::geri, renk, boyut, dpr).transformed(QTransform().scale(-1, 1));
        // At ratio 2 a size of 24 is 48 pixels, which must still count as 24.
        pm.setDevicePixelRatio(dpr);
        i.addPixmap(pm);
    }
    return i;
}
