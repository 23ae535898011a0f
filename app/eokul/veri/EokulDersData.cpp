/*
 * Keeps an e-Okul course and its students, identified by class text and course name together, so
 * the same course name in two branches gives two different records. Lookup and insertion by number
 * go through shared helpers.
 */
#include "eokul/veri/EokulDersData.h"

EokulDersData::EokulDersData(QString ad_, qint64 sinif_, QString sube_) : ad(std::move(ad_)), sinif(sinif_), sube(std::move(sube_))
{
}

QString EokulDersData::sinifSube() const
{
    return OgrenciData::sinifSubeYaz(sinif, sube);
}

OgrenciDataPtr EokulDersData::getOgrenciDataFromNumara(qint64 numara) const
{
    return numaradanBul(ogrenciler, numara);
}

void EokulDersData::ekle(const OgrenciDataPtr& ogrenci)
{
    numarayaGoreEkle(ogrenciler, ogrenci);
}

bool EokulDersData::isEsit(const Esitlenebilir& diger) const
{
    const auto* d = dynamic_cast<const EokulDersData*>(&diger);
    return d && sinifSube() == d->sinifSube() && ad == d->ad;
}

void EokulDersData::setKopya(const Esitlenebilir& diger)
{
    // A record of another type, or this one itself, leaves everything unchanged.
    const auto* d = dynamic_cast<const EokulDersData*>(&diger);
    if (!d || d == this)
        return;
    ad = d->ad;
    sinif = d->sinif;
    sube = d->sube;
    ogrenciler = d->ogrenciler;
}
