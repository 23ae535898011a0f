/*
 * Derives a hall's name and seat count from its fields, copies it and turns it into a map; both
 * setKopya forms end in the typed one, which normalises the texts as it assigns them.
 */
#include "foundation/entities/SalonEntity.h"

QString SalonEntity::ad() const
{
    return (sinif ? QString::number(*sinif) : QString()) + sube;
}

qint64 SalonEntity::getKapasite() const
{
    qint64 toplam = 0;
    for (const auto& b : bloklar)
        toplam += b.siraSayisi;
    return toplam;
}

SalonEntity SalonEntity::getKopya() const
{
    SalonEntity kopya;
    kopya.setKopya(*this);
    // setKopya does not carry this flag, so a full copy takes it over here.
    kopya.isSecildi = isSecildi;
    return kopya;
}

void SalonEntity::setKopya(const SalonEntity& diger)
{
    _uniqKopyala(diger);
    sinif = diger.sinif;
    sube = adKirpBuyuk(diger.sube);
    konum = kirp(diger.konum);
    bloklar = diger.bloklar;
}

void SalonEntity::setKopya(const Esitlenebilir& diger)
{
    // A record of another type is ignored and this hall stays as it was.
    if (const auto* d = dynamic_cast<const SalonEntity*>(&diger))
        setKopya(*d);
}

QVariantMap SalonEntity::toJson() const
{
    return {
        {JsonAnahtar::uid, uid},
        {JsonAnahtar::zaman, zaman},
        {JsonAnahtar::sinif, sinif ? QVariant(*sinif) : QVariant()},
        {JsonAnahtar::sube, sube},
        {JsonAnahtar::konum, konum},
    };
}

void SalonEntity::adlariDuzelt()
{
    sube = adKirpBuyuk(sube);
}
