#include "foundation/db/DersOgrenciDbTablo.h"

#include "foundation/db/SqlSatirOku.h"

QVariantMap DersOgrenciDbTablo::toMap(const DersOgrenciEntity& kayit) const
{
    return {
        {QStringLiteral("a"), kayit.uid},
        {QStringLiteral("b"), kayit.zaman},
        {QStringLiteral("c"), kayit.dersUid},
        {QStringLiteral("d"), kayit.ogrenciUid},
    };
}

DersOgrenciEntity DersOgrenciDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    DersOgrenciEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, QStringLiteral("a"));
    k.zaman = SqlSatirOku::tamsayi(satir, QStringLiteral("b"));
    k.dersUid = SqlSatirOku::tamsayi(satir, QStringLiteral("c"));
    k.ogrenciUid = SqlSatirOku::tamsayi(satir, QStringLiteral("d"));
    return k;
}
