/*
 * Finds a school of the import result by exact name or appends a new one, and tells whether a
 * student was fetched; null entries are skipped.
 */
#include "eokul/veri/EokulSonucData.h"

OkulDataPtr EokulSonucData::getOkulYoksaEkle(const QString& ad)
{
    for (const OkulDataPtr& o : okullar) {
        if (o && o->ad == ad)
            return o;
    }
    auto yeni = std::make_shared<OkulData>(ad);
    okullar.append(yeni);
    return yeni;
}

bool EokulSonucData::isAlindi() const
{
    for (const OkulDataPtr& o : okullar) {
        if (o && !o->ogrenciler.isEmpty())
            return true;
    }
    return false;
}
