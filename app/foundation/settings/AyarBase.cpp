/*
 * Gives a settings group access to its own values by adding ayarGrupId to each call on the shared
 * AyarServis. Key 1 of group 2 and key 1 of group 3 are therefore separate records.
 */
#include "foundation/settings/AyarBase.h"

#include "foundation/settings/AyarServis.h"
#include "foundation/settings/GenelAyar.h"

qint64 AyarBase::getAyarInt(int anahtar, qint64 varsayilan) const
{
    return GenelAyar::inst().ayarServis().getAyarInt(anahtar, ayarGrupId(), varsayilan);
}

void AyarBase::setAyarInt(int anahtar, qint64 deger) const
{
    GenelAyar::inst().ayarServis().setDeger(anahtar, deger, ayarGrupId());
}

bool AyarBase::getAyarBool(int anahtar, bool varsayilan) const
{
    return GenelAyar::inst().ayarServis().getAyarBool(anahtar, ayarGrupId(), varsayilan);
}

void AyarBase::setAyarBool(int anahtar, bool deger) const
{
    GenelAyar::inst().ayarServis().setAyarBool(anahtar, deger, ayarGrupId());
}
