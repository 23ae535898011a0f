#include "foundation/db/SalonBlokDbTablo.h"

#include "foundation/db/SqlSatirOku.h"

QVariantMap SalonBlokDbTablo::toMap(const SalonBlokEntity& kayit) const
{
    return {
        {QStringLiteral("a"), kayit.uid},
        {QStringLiteral("b"), kayit.zaman},
        {QStringLiteral("c"), kayit.salonUid},
        {QStringLiteral("d"), kayit.blokNo},
        {QStringLiteral("e"), kayit.siraSayisi},
    };
}

SalonBlokEntity SalonBlokDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    SalonBlokEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, QStringLiteral("a"));
    k.zaman = SqlSatirOku::tamsayi(satir, QStringLiteral("b"));
    k.salonUid = SqlSatirOku::tamsayi(satir, QStringLiteral("c"));
    k.blokNo = SqlSatirOku::tamsayi(satir, QStringLiteral("d"));
    k.siraSayisi = SqlSatirOku::tamsayi(satir, QStringLiteral("e"));
    return k;
}
