/*
 * Converts a picture record to the column map used for writing and a result row back to a record.
 */
#include "help/sistem/OgreticiResimDbTablo.h"

#include "help/sistem/SistemSatirOku.h"

QVariantMap OgreticiResimDbTablo::toMap(const OgreticiResimEntity& kayit) const
{
    return {
        {Kolon::uid, kayit.uid},
        {Kolon::zaman, kayit.zaman},
        {Kolon::c, kayit.c},
        {Kolon::d, kayit.d},
        {Kolon::aciklama, kayit.aciklama},
    };
}

// Reads the same five columns that toMap writes; a column added to one needs the other, and the
// create statement in semaKomutlari, to follow.
OgreticiResimEntity OgreticiResimDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    OgreticiResimEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, Kolon::uid);
    k.zaman = SqlSatirOku::tamsayi(satir, Kolon::zaman);
    k.c = SqlSatirOku::tamsayi(satir, Kolon::c);
    k.d = SqlSatirOku::tamsayi(satir, Kolon::d);
    k.aciklama = SistemSatirOku::metin(satir, Kolon::aciklama);
    return k;
}
