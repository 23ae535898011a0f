/*
 * Converts a course-student link between its entity and a table row. Both directions must cover
 * the same columns: a field added to only one of them would be lost between writing and reading.
 */
#include "foundation/db/DersOgrenciDbTablo.h"

#include "foundation/db/SqlSatirOku.h"

QVariantMap DersOgrenciDbTablo::toMap(const DersOgrenciEntity& kayit) const
{
    return {
        {Kolon::uid, kayit.uid},
        {Kolon::zaman, kayit.zaman},
        {Kolon::dersUid, kayit.dersUid},
        {Kolon::ogrenciUid, kayit.ogrenciUid},
    };
}

DersOgrenciEntity DersOgrenciDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    DersOgrenciEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, Kolon::uid);
    k.zaman = SqlSatirOku::tamsayi(satir, Kolon::zaman);
    k.dersUid = SqlSatirOku::tamsayi(satir, Kolon::dersUid);
    k.ogrenciUid = SqlSatirOku::tamsayi(satir, Kolon::ogrenciUid);
    return k;
}
