/*
 * Copies a course, its name put through adKirp each time, and writes it to JSON without the
 * student links, which copies do carry.
 */
#include "foundation/entities/DersEntity.h"

DersEntity DersEntity::getKopya() const
{
    DersEntity kopya;
    kopya.setKopya(*this);
    kopya.isSecildi = isSecildi;
    return kopya;
}

void DersEntity::setKopya(const DersEntity& diger)
{
    _uniqKopyala(diger);
    ad = adKirp(diger.ad);
    sinif = diger.sinif;
    ogrenciler = diger.ogrenciler;
}

void DersEntity::setKopya(const Esitlenebilir& diger)
{
    // *d is a DersEntity, so this picks the overload above and does not call itself.
    if (const auto* d = dynamic_cast<const DersEntity*>(&diger))
        setKopya(*d);
}

QVariantMap DersEntity::toJson() const
{
    return {
        {JsonAnahtar::uid, uid},
        {JsonAnahtar::zaman, zaman},
        {JsonAnahtar::ad, ad},
        {JsonAnahtar::sinif, sinif},
    };
}

void DersEntity::adlariDuzelt()
{
    ad = adKirp(ad);
}
