/*
 * Converts one timetable cell of a teacher between its entity and a table row. Day and hour are
 * kept as plain integers, with no range check here.
 */
#include "foundation/db/OgretmenProgramDbTablo.h"

#include "foundation/db/SqlSatirOku.h"

QVariantMap OgretmenProgramDbTablo::toMap(const OgretmenProgramEntity& kayit) const
{
    return {
        {Kolon::uid, kayit.uid},
        {Kolon::zaman, kayit.zaman},
        {Kolon::ogretmenUid, kayit.ogretmenUid},
        {Kolon::gun, kayit.gun},
        {Kolon::saat, kayit.saat},
        {Kolon::sinifSube, kayit.sinifSube}, // as typed
    };
}

OgretmenProgramEntity OgretmenProgramDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    OgretmenProgramEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, Kolon::uid);
    k.zaman = SqlSatirOku::tamsayi(satir, Kolon::zaman);
    k.ogretmenUid = SqlSatirOku::tamsayi(satir, Kolon::ogretmenUid);
    k.gun = SqlSatirOku::tamsayi(satir, Kolon::gun);
    k.saat = SqlSatirOku::tamsayi(satir, Kolon::saat);
    // Left without adKirp, unlike the names in the teacher and student tables, so that the text
    // comes back just as toMap wrote it.
    k.sinifSube = SqlSatirOku::metin(satir, Kolon::sinifSube);
    return k;
}
