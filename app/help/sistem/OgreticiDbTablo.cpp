/*
 * Turns a tutorial into a table row and back, with numbers read through SqlSatirOku and texts
 * through SistemSatirOku. A new field needs an entry in both directions, or it is lost between a
 * save and a load.
 */
#include "help/sistem/OgreticiDbTablo.h"

#include "help/sistem/SistemSatirOku.h"

QVariantMap OgreticiDbTablo::toMap(const OgreticiEntity& kayit) const
{
    return {
        {Kolon::uid, kayit.uid},
        {Kolon::zaman, kayit.zaman},
        {Kolon::grupUid, kayit.grupUid},
        {Kolon::baslik, kayit.baslik},
        {Kolon::aciklama, kayit.aciklama},
        {Kolon::surum, kayit.surum},
        {Kolon::videoUrl, kayit.videoUrl},
        {Kolon::h, kayit.h},
        {Kolon::tur, kayit.tur},
        {Kolon::l, kayit.l},
        {Kolon::aramaKelimeleri, kayit.aramaKelimeleri},
    };
}

OgreticiEntity OgreticiDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    OgreticiEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, Kolon::uid);
    k.zaman = SqlSatirOku::tamsayi(satir, Kolon::zaman);
    k.grupUid = SqlSatirOku::tamsayi(satir, Kolon::grupUid);
    k.baslik = SistemSatirOku::metin(satir, Kolon::baslik);
    k.aciklama = SistemSatirOku::metin(satir, Kolon::aciklama);
    k.surum = SistemSatirOku::metin(satir, Kolon::surum);
    k.videoUrl = SistemSatirOku::metin(satir, Kolon::videoUrl);
    // Without this line h would load as 0, and writing the entity back through toMap would replace
    // the stored value. The same holds for l.
    k.h = SqlSatirOku::tamsayi(satir, Kolon::h);
    k.tur = SqlSatirOku::tamsayi(satir, Kolon::tur);
    k.l = SqlSatirOku::tamsayi(satir, Kolon::l);
    k.aramaKelimeleri = SistemSatirOku::metin(satir, Kolon::aramaKelimeleri);
    return k;
}
