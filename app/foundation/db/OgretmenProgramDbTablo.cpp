#include "foundation/db/OgretmenProgramDbTablo.h"

#include "foundation/db/SqlSatirOku.h"

QVariantMap OgretmenProgramDbTablo::toMap(const OgretmenProgramEntity& kayit) const
{
    return {
        {QStringLiteral("a"), kayit.uid},
        {QStringLiteral("b"), kayit.zaman},
        {QStringLiteral("c"), kayit.ogretmenUid},
        {QStringLiteral("d"), kayit.gun},
        {QStringLiteral("e"), kayit.saat},
        {QStringLiteral("f"), kayit.sinifSube}, // as typed
    };
}

OgretmenProgramEntity OgretmenProgramDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    OgretmenProgramEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, QStringLiteral("a"));
    k.zaman = SqlSatirOku::tamsayi(satir, QStringLiteral("b"));
    k.ogretmenUid = SqlSatirOku::tamsayi(satir, QStringLiteral("c"));
    k.gun = SqlSatirOku::tamsayi(satir, QStringLiteral("d"));
    k.saat = SqlSatirOku::tamsayi(satir, QStringLiteral("e"));
    k.sinifSube = SqlSatirOku::metin(satir, QStringLiteral("f"));
    return k;
}
