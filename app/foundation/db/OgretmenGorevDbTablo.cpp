#include "foundation/db/OgretmenGorevDbTablo.h"

#include "foundation/db/SqlSatirOku.h"

QVariantMap OgretmenGorevDbTablo::toMap(const OgretmenGorevEntity& kayit) const
{
    return {
        {QStringLiteral("a"), kayit.uid},
        {QStringLiteral("b"), kayit.zaman},
        {QStringLiteral("c"), kayit.ogretmenUid},
        {QStringLiteral("d"), kayit.planUid},
        {QStringLiteral("e"), kayit.salonUid},
    };
}

OgretmenGorevEntity OgretmenGorevDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    OgretmenGorevEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, QStringLiteral("a"));
    k.zaman = SqlSatirOku::tamsayi(satir, QStringLiteral("b"));
    k.ogretmenUid = SqlSatirOku::tamsayi(satir, QStringLiteral("c"));
    k.planUid = SqlSatirOku::tamsayi(satir, QStringLiteral("d"));
    k.salonUid = SqlSatirOku::tamsayi(satir, QStringLiteral("e"));
    return k;
}
