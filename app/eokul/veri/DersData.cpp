/*
 * Holds a course of one class-branch with its students, leaving the class text, the search by
 * number and the insertion to helpers shared with the student data. Two courses are the same when
 * class text and name match, whatever their students.
 */
#include "eokul/veri/DersData.h"

DersData::DersData(QString ad_, qint64 sinif_, QString sube_) : ad(std::move(ad_)), sinif(sinif_), sube(std::move(sube_))
{
}

QString DersData::sinifSube() const
{
    return OgrenciData::sinifSubeYaz(sinif, sube);
}

OgrenciDataPtr DersData::getOgrenciDataFromNumara(qint64 numara) const
{
    return numaradanBul(ogrenciler, numara);
}

void DersData::ekle(const OgrenciDataPtr& ogrenci)
{
    numarayaGoreEkle(ogrenciler, ogrenci);
}

bool DersData::isEsit(const Esitlenebilir& diger) const
{
    const auto* d = dynamic_cast<const DersData*>(&diger);
    return d && sinifSube() == d->sinifSube() && ad == d->ad;
}

void DersData::setKopya(const Esitlenebilir& diger)
{
    const auto* d = dynamic_cast<const DersData*>(&diger);
    if (!d || d == this)
        return;
    ad = d->ad;
    sinif = d->sinif;
    sube = d->sube;
    // The list holds pointers, so both courses now share the same student objects.
    ogrenciler = d->ogrenciler;
}
