/*
 * Turns a tutorial group into a table row and back. The two methods must cover the same columns,
 * or a field is dropped between a save and a load.
 */
#include "help/sistem/OgreticiGrupDbTablo.h"

#include "help/sistem/SistemSatirOku.h"

QVariantMap OgreticiGrupDbTablo::toMap(const OgreticiGrupEntity& kayit) const
{
    return {
        {Kolon::uid, kayit.uid},
        {Kolon::zaman, kayit.zaman},
        {Kolon::ad, kayit.ad},
        {Kolon::sira, kayit.sira},
    };
}

OgreticiGrupEntity OgreticiGrupDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    OgreticiGrupEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, Kolon::uid);
    k.zaman = SqlSatirOku::tamsayi(satir, Kolon::zaman);
    k.ad = SistemSatirOku::metin(satir, Kolon::ad);
    k.sira = SqlSatirOku::tamsayi(satir, Kolon::sira);
    return k;
}
