/*
 * Translates a block between its struct and its table row, so that the generic base can store and
 * load it. The two methods mirror each other: a field added to one must be added to the other, or
 * its value is lost on the way.
 */
#include "foundation/db/SalonBlokDbTablo.h"

#include "foundation/db/SqlSatirOku.h"

QVariantMap SalonBlokDbTablo::toMap(const SalonBlokEntity& kayit) const
{
    return {
        {Kolon::uid, kayit.uid},
        {Kolon::zaman, kayit.zaman},
        {Kolon::salonUid, kayit.salonUid},
        {Kolon::blokNo, kayit.blokNo},
        {Kolon::siraSayisi, kayit.siraSayisi},
    };
}

SalonBlokEntity SalonBlokDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    SalonBlokEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, Kolon::uid);
    k.zaman = SqlSatirOku::tamsayi(satir, Kolon::zaman);
    k.salonUid = SqlSatirOku::tamsayi(satir, Kolon::salonUid);
    k.blokNo = SqlSatirOku::tamsayi(satir, Kolon::blokNo);
    k.siraSayisi = SqlSatirOku::tamsayi(satir, Kolon::siraSayisi);
    return k;
}
