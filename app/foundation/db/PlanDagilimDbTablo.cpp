#include "foundation/db/PlanDagilimDbTablo.h"

#include "foundation/db/SqlSatirOku.h"

QVariantMap PlanDagilimDbTablo::toMap(const PlanDagilimEntity& kayit) const
{
    return {
        {QStringLiteral("a"), kayit.uid},
        {QStringLiteral("b"), kayit.zaman},
        {QStringLiteral("c"), kayit.planUid},
        {QStringLiteral("d"), kayit.dersUid},
        {QStringLiteral("e"), kayit.ogrenciUid},
        {QStringLiteral("f"), kayit.salonUid},
        {QStringLiteral("g"), kayit.sira},
        {QStringLiteral("h"), kayit.blok},
    };
}

PlanDagilimEntity PlanDagilimDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    PlanDagilimEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, QStringLiteral("a"));
    k.zaman = SqlSatirOku::tamsayi(satir, QStringLiteral("b"));
    k.planUid = SqlSatirOku::tamsayi(satir, QStringLiteral("c"));
    k.dersUid = SqlSatirOku::tamsayi(satir, QStringLiteral("d"));
    k.ogrenciUid = SqlSatirOku::tamsayi(satir, QStringLiteral("e"));
    k.salonUid = SqlSatirOku::tamsayi(satir, QStringLiteral("f"));
    k.sira = SqlSatirOku::tamsayi(satir, QStringLiteral("g"));
    k.blok = SqlSatirOku::tamsayi(satir, QStringLiteral("h"));
    return k;
}
