/*
 * Turns a tutorial step into a table row and back. Both directions must name the same columns,
 * since a field handled in only one of them would not survive a save and a load.
 */
#include "help/sistem/OgreticiAdimDbTablo.h"

#include "help/sistem/SistemSatirOku.h"

QVariantMap OgreticiAdimDbTablo::toMap(const OgreticiAdimEntity& kayit) const
{
    // The map sorts by key, so the order of these entries has no effect.
    return {
        {Kolon::uid, kayit.uid},
        {Kolon::zaman, kayit.zaman},
        {Kolon::ogreticiUid, kayit.ogreticiUid},
        {Kolon::resimUid, kayit.resimUid},
        {Kolon::sira, kayit.sira},
    };
}

OgreticiAdimEntity OgreticiAdimDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    OgreticiAdimEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, Kolon::uid);
    k.zaman = SqlSatirOku::tamsayi(satir, Kolon::zaman);
    k.ogreticiUid = SqlSatirOku::tamsayi(satir, Kolon::ogreticiUid);
    k.resimUid = SqlSatirOku::tamsayi(satir, Kolon::resimUid);
    k.sira = SqlSatirOku::tamsayi(satir, Kolon::sira);
    return k;
}
