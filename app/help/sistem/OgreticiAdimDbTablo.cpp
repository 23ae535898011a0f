#include "help/sistem/OgreticiAdimDbTablo.h"

#include "help/sistem/SistemSatirOku.h"

QVariantMap OgreticiAdimDbTablo::toMap(const OgreticiAdimEntity& kayit) const
{
    return {
        {QStringLiteral("a"), kayit.uid},
        {QStringLiteral("b"), kayit.zaman},
        {QStringLiteral("c"), kayit.ogreticiUid},
        {QStringLiteral("d"), kayit.resimUid},
        {QStringLiteral("e"), kayit.sira},
    };
}

OgreticiAdimEntity OgreticiAdimDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    OgreticiAdimEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, QStringLiteral("a"));
    k.zaman = SqlSatirOku::tamsayi(satir, QStringLiteral("b"));
    k.ogreticiUid = SqlSatirOku::tamsayi(satir, QStringLiteral("c"));
    k.resimUid = SqlSatirOku::tamsayi(satir, QStringLiteral("d"));
    k.sira = SqlSatirOku::tamsayi(satir, QStringLiteral("e"));
    return k;
}
