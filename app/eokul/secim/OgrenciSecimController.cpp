/*
 * Turns the route's candidate students into class rows and answers with the ticked ones. Loading
 * takes the argument, groups and sorts the students, then signals that the rows can be drawn. The
 * ticks live on the shared student objects, so confirming only has to gather the flags that the
 * row boxes have set.
 */
#include "eokul/secim/OgrenciSecimController.h"

#include "foundation/util/SiralamaHelper.h"

#include <algorithm>

void OgrenciSecimController::yuklendi()
{
    const QVariant arguman = argumanAl ? argumanAl() : QVariant();
    if (!arguman.canConvert<OgrenciSecimControllerArgument>()) {
        if (kapat)
            kapat(QVariant());
        return;
    }
    ogrenciler = arguman.value<OgrenciSecimControllerArgument>().ogrenciler;
    setSiniflar();
}

SinifDataPtr OgrenciSecimController::getSinifData(const QString& ad)
{
    for (const SinifDataPtr& s : siniflar) {
        if (s->ad == ad)
            return s;
    }
    auto yeni = std::make_shared<SinifData>(ad);
    siniflar.append(yeni);
    return yeni;
}

void OgrenciSecimController::setSiniflar()
{
    // The rows are made anew, so class ticks of an earlier grouping are dropped while the students
    // keep theirs.
    siniflar.clear();
    for (const OgrenciDataPtr& o : ogrenciler) {
        if (o)
            getSinifData(o->sinifSube())->ogrenciler.append(o);
    }
    SiralamaHelper::sirala(siniflar, [](const SinifDataPtr& s) { return s->ad; });
    for (const SinifDataPtr& s : siniflar) {
        // A missing number counts as 0: the numbers 12, none, 5 come out as none, 5, 12. Equal
        // numbers keep the candidates' order.
        std::stable_sort(s->ogrenciler.begin(), s->ogrenciler.end(), [](const OgrenciDataPtr& a, const OgrenciDataPtr& b) {
            return a->numara.value_or(0) < b->numara.value_or(0);
        });
    }
    isHazir = true;
    emit siniflarDegisti(true);
}

OgrenciDataListe OgrenciSecimController::secilenler() const
{
    OgrenciDataListe liste;
    for (const SinifDataPtr& s : siniflar) {
        for (const OgrenciDataPtr& o : s->ogrenciler) {
            if (o->isSecildi)
                liste.append(o);
        }
    }
    return liste;
}

void OgrenciSecimController::onTamam()
{
    if (kapat)
        kapat(QVariant::fromValue(secilenler()));
}

void OgrenciSecimController::onKapat()
{
    if (kapat)
        kapat(QVariant());
}

void OgrenciSecimController::sinifSec(SinifData& sinif, bool secili)
{
    // Only flags change here; boxes already on the screen must be refreshed by the caller.
    sinif.isSecildi = secili;
    for (const OgrenciDataPtr& o : sinif.ogrenciler)
        o->isSecildi = secili;
}

#include "moc_OgrenciSecimController.cpp"
