/*
 * Converts one seat of a plan between its entity and a table row. The row ties a plan, a course, a
 * student and a hall together by their uids and adds the place as sira and blok. All fields are
 * integers and pass through unchanged, so a new field needs a line in both conversions.
 */
#include "foundation/db/PlanDagilimDbTablo.h"

#include "foundation/db/SqlSatirOku.h"

QVariantMap PlanDagilimDbTablo::toMap(const PlanDagilimEntity& kayit) const
{
    return {
        {Kolon::uid, kayit.uid},
        {Kolon::zaman, kayit.zaman},
        {Kolon::planUid, kayit.planUid},
        {Kolon::dersUid, kayit.dersUid},
        {Kolon::ogrenciUid, kayit.ogrenciUid},
        {Kolon::salonUid, kayit.salonUid},
        {Kolon::sira, kayit.sira},
        {Kolon::blok, kayit.blok},
    };
}

PlanDagilimEntity PlanDagilimDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    PlanDagilimEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, Kolon::uid);
    k.zaman = SqlSatirOku::tamsayi(satir, Kolon::zaman);
    k.planUid = SqlSatirOku::tamsayi(satir, Kolon::planUid);
    k.dersUid = SqlSatirOku::tamsayi(satir, Kolon::dersUid);
    k.ogrenciUid = SqlSatirOku::tamsayi(satir, Kolon::ogrenciUid);
    k.salonUid = SqlSatirOku::tamsayi(satir, Kolon::salonUid);
    k.sira = SqlSatirOku::tamsayi(satir, Kolon::sira);
    k.blok = SqlSatirOku::tamsayi(satir, Kolon::blok);
    return k;
}
