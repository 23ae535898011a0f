/*
 * Copies one block of a hall and writes it to JSON, with the hall's uid, the block number and the
 * desk count taken over unchecked.
 */
#include "foundation/entities/SalonBlokEntity.h"

void SalonBlokEntity::setKopya(const SalonBlokEntity& diger)
{
    _uniqKopyala(diger);
    salonUid = diger.salonUid;
    blokNo = diger.blokNo;
    siraSayisi = diger.siraSayisi;
}

void SalonBlokEntity::setKopya(const Esitlenebilir& diger)
{
    if (const auto* d = dynamic_cast<const SalonBlokEntity*>(&diger))
        setKopya(*d);
}

QVariantMap SalonBlokEntity::toJson() const
{
    return {
        {JsonAnahtar::uid, uid},
        {JsonAnahtar::zaman, zaman},
        {JsonAnahtar::salonUid, salonUid},
        {JsonAnahtar::blokNo, blokNo},
        {JsonAnahtar::siraSayisi, siraSayisi},
    };
}
