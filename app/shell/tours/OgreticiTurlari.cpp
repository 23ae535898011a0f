#include "shell/tours/OgreticiTurlari.h"

#include "languages/DilGenel.h"

void OgreticiAna::initTargets()
{
    OgreticiHedef h;
    h.kimlik = QStringLiteral("asistan");
    h.parca = asistan;
    h.daire = true;
    h.pay = 14;
    h.baslik = DilGenel::inst().asistan();
    h.aciklama = DilGenel::inst().asistanOgretici();
    h.ustte = true;
    if (asistan)
        hedefler.append(h);
}

void DosyaOgretici::initTargets()
{
    OgreticiHedef h;
    h.kimlik = QStringLiteral("keyIlkItem");
    QPointer<QWidget> b = baglam;
    // On the first row itself; the place of a first row under the title bar
    // only while the list has none to show.
    h.sabitAlan = [b, ilk = ilkSatir]() -> QRect {
        if (!b)
            return {};
        QWidget* satir = ilk ? ilk() : nullptr;
        if (satir && satir->isVisible())
            return QRect(satir->mapTo(b->window(), QPoint(0, 0)), satir->size());
        return QRect(15, 112, b->window()->width() - 20, 40);
    };
    h.daire = false;
    h.koseYaricapi = 5;
    h.resim = QStringLiteral("assets/_standart/images/saga_sola_kaydir.png");
    // On a desktop the arrow keys and Enter do what a drag does.
    h.baslik = DilGenel::inst().okTuslariVeyaSurukleyin();
    h.ustte = false;
    hedefler.append(h);
}

void OgreticiSol::initTargets()
{
    // One step, on the help block; the account block only carries its key.
    if (!keyYardim)
        return;
    const DilGenel& g = DilGenel::inst();
    OgreticiHedef h;
    h.kimlik = QStringLiteral("yardim");
    h.parca = keyYardim;
    h.daire = false;
    h.koseYaricapi = 1;
    h.pay = 2;
    h.baslik = g.yardim();
    h.aciklama = g.yardimMenusuOgretici();
    h.ustte = false;
    // Beside the menu, so the text lies over no menu row.
    h.yanda = true;
    hedefler.append(h);
}

void OgreticiSol::bitti()
{
    if (solMenuyuKapat)
        solMenuyuKapat();
}
