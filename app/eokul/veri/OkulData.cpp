/*
 * Keeps one school's students and courses. Students go through the number helpers of OgrenciData;
 * courses are matched by name, grade and branch together, and a new one goes to the end of the
 * list.
 */
#include "eokul/veri/OkulData.h"

namespace {

bool ayniDers(const EokulDersData& d, const QString& ad, qint64 sinif, const QString& sube)
{
    // All three must match: "Matematik" of 9A and of 9B are two courses.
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

EokulDersDataPtr OkulData::getDersData(const QString& ad_, qint64 sinif, const QString& sube) const
{
    for (const EokulDersDataPtr& d : dersler) {
        if (d && ayniDers(*d, ad_, sinif, sube))
            return d;
    }
    return nullptr;
}

void OkulData::ekleDers(const EokulDersDataPtr& ders)
{
    if (!ders)
        return;
    for (qsizetype i = 0; i < dersler.size(); ++i) {
        // Adding a course that is already in the list moves it to the end, with its students,
        // since the same object is appended again.
        if (dersler.at(i) && ayniDers(*dersler.at(i), ders->ad, ders->sinif, ders->sube)) {
            dersler.removeAt(i);
            break;
        }
    }
    dersler.append(ders);
}

EokulDersDataPtr OkulData::getDersDataYoksaEkle(const QString& ad_, qint64 sinif, const QString& sube)
{
    if (EokulDersDataPtr d = getDersData(ad_, sinif, sube))
        return d;
    auto yeni = std::make_shared<EokulDersData>(ad_, sinif, sube);
    dersler.append(yeni);
    return yeni;
}
