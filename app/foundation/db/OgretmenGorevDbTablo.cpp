/*
 * Converts a teacher's duty between its entity and a table row. A duty is stored as three uids,
 * those of the teacher, the plan and the hall, besides its own uid and zaman; nothing is trimmed
 * or checked on the way.
 */
#include "foundation/db/OgretmenGorevDbTablo.h"

#include "foundation/db/SqlSatirOku.h"

QVariantMap OgretmenGorevDbTablo::toMap(const OgretmenGorevEntity& kayit) const
{
    return {
        {Kolon::uid, kayit.uid},
        {Kolon::zaman, kayit.zaman},
        {Kolon::ogretmenUid, kayit.ogretmenUid},
        {Kolon::planUid, kayit.planUid},
        {Kolon::salonUid, kayit.salonUid},
    };
}

OgretmenGorevEntity OgretmenGorevDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    OgretmenGorevEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, Kolon::uid);
    k.zaman = SqlSatirOku::tamsayi(satir, Kolon::zaman);
    k.ogretmenUid = SqlSatirOku::tamsayi(satir, Kolon::ogretmenUid);
    k.planUid = SqlSatirOku::tamsayi(satir, Kolon::planUid);
    k.salonUid = SqlSatirOku::tamsayi(satir, Kolon::salonUid);
    return k;
}
