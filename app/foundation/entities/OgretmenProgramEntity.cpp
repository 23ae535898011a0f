/*
 * Copies a timetable cell with its class text put through kirpBuyuk, while toJson writes the text
 * as the object holds it.
 */
#include "foundation/entities/OgretmenProgramEntity.h"

OgretmenProgramEntity OgretmenProgramEntity::getKopya() const
{
    // The copy constructor brings the other fields, so a new field needs a line in setKopya but
    // not here.
    OgretmenProgramEntity kopya(*this);
    kopya.sinifSube = kirpBuyuk(sinifSube);
    return kopya;
}

void OgretmenProgramEntity::setKopya(const OgretmenProgramEntity& diger)
{
    _uniqKopyala(diger);
    ogretmenUid = diger.ogretmenUid;
    gun = diger.gun;
    saat = diger.saat;
    sinifSube = kirpBuyuk(diger.sinifSube);
}

void OgretmenProgramEntity::setKopya(const Esitlenebilir& diger)
{
    if (const auto* d = dynamic_cast<const OgretmenProgramEntity*>(&diger))
        setKopya(*d);
}

QVariantMap OgretmenProgramEntity::toJson() const
{
    return {
        {JsonAnahtar::uid, uid},       {JsonAnahtar::zaman, zaman}, {JsonAnahtar::ogretmenUid, ogretmenUid},
        {JsonAnahtar::gun, gun},       {JsonAnahtar::saat, saat},  {JsonAnahtar::sinifSube, sinifSube},
    };
}
