#include "eokul/veri/OkulData.h"

namespace {

bool ayniDers(const DersData& d, const QString& ad, qint64 sinif, const QString& sube)
{
    return d.sinif == sinif && d.sube == sube && d.ad == ad;
}

} // namespace

OgrenciDataPtr OkulData::getOgrenciDataFromNumara(qint64 numara) const
{
    return numaradanBul(ogrenciler, numara);
}

void OkulData::ekleOgrenci(const OgrenciDataPtr& ogrenci)
{
    numarayaGoreEkle(ogrenciler, ogrenci);
}

DersDataPtr OkulData::getDersData(const QString& ad_, qint64 sinif, const QString& sube) const
{
    for (const DersDataPtr& d : dersler) {
        if (d && ayniDers(*d, ad_, sinif, sube))
            return d;
    }
    return nullptr;
}

void OkulData::ekleDers(const DersDataPtr& ders)
{
    if (!ders)
        return;
    for (qsizetype i = 0; i < dersler.size(); ++i) {
        if (dersler.at(i) && ayniDers(*dersler.at(i), ders->ad, ders->sinif, ders->sube)) {
            dersler.removeAt(i);
            break;
        }
    }
    dersler.append(ders);
}

DersDataPtr OkulData::getDersDataYoksaEkle(const QString& ad_, qint64 sinif, const QString& sube)
{
    if (DersDataPtr d = getDersData(ad_, sinif, sube))
        return d;
    auto yeni = std::make_shared<DersData>(ad_, sinif, sube);
    dersler.append(yeni);
    return yeni;
}
