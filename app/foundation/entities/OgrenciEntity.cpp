/*
 * Matches a student against a search text, copies the record and writes it to JSON. Copies put
 * name and branch through their stored forms and take the photo and course links along; the JSON
 * form leaves those links out.
 */
#include "foundation/entities/OgrenciEntity.h"

QString OgrenciEntity::numaraAdSoyad() const
{
    return QString::number(numara) + QLatin1Char(' ') + adSoyad;
}

bool OgrenciEntity::isEslesiyor(const QString& aranan) const
{
    // An empty search text matches every student. Numbers match on any part: "12" finds grade 12
    // and also school number 3124.
    const QString a = aranan.toUpper();
    return adSoyad.toUpper().contains(a) || QString::number(sinif).contains(a) || sube.toUpper().contains(a)
           || QString::number(numara).contains(a);
}

OgrenciEntity OgrenciEntity::getKopya() const
{
    OgrenciEntity kopya;
    kopya.setKopya(*this);
    kopya.isSecildi = isSecildi;
    return kopya;
}

void OgrenciEntity::setKopya(const OgrenciEntity& diger)
{
    _uniqKopyala(diger);
    numara = diger.numara;
    sinif = diger.sinif;
    sube = adKirpBuyuk(diger.sube);
    adSoyad = adKirp(diger.adSoyad);
    cinsiyet = diger.cinsiyet;
    isUyariNotuEkleInt = diger.isUyariNotuEkleInt;
    fotograf = diger.fotograf;
    isSinavlardaSabitInt = diger.isSinavlardaSabitInt;
    dersler = diger.dersler;
}

void OgrenciEntity::setKopya(const Esitlenebilir& diger)
{
    if (const auto* d = dynamic_cast<const OgrenciEntity*>(&diger))
        setKopya(*d);
}

QVariantMap OgrenciEntity::toJson() const
{
    // The photo is not part of the JSON form; the own-class flag takes its key.
    return {
        {JsonAnahtar::uid, uid},
        {JsonAnahtar::zaman, zaman},
        {JsonAnahtar::numara, numara},
        {JsonAnahtar::sinif, sinif},
        {JsonAnahtar::sube, sube},
        {JsonAnahtar::adSoyad, adSoyad},
        {JsonAnahtar::cinsiyet, cinsiyet},
        {JsonAnahtar::isUyariNotuEkleInt, isUyariNotuEkleInt},
        {JsonAnahtar::isSinavlardaSabitInt, isSinavlardaSabitInt},
    };
}

// Uses the same two forms as setKopya; a change to one belongs in the other, or copies and tidied
// records stop matching.
void OgrenciEntity::adlariDuzelt()
{
    adSoyad = adKirp(adSoyad);
    sube = adKirpBuyuk(sube);
}
