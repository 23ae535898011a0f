#include "help/sistem/OgreticiResimDbTablo.h"

#include "help/sistem/SistemSatirOku.h"

QVariantMap OgreticiResimDbTablo::toMap(const OgreticiResimEntity& kayit) const
{
    return {
        {QStringLiteral("a"), kayit.uid},
        {QStringLiteral("b"), kayit.zaman},
        {QStringLiteral("c"), kayit.c},
        {QStringLiteral("d"), kayit.d},
        {QStringLiteral("e"), kayit.aciklama},
    };
}

OgreticiResimEntity OgreticiResimDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    OgreticiResimEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, QStringLiteral("a"));
    k.zaman = SqlSatirOku::tamsayi(satir, QStringLiteral("b"));
    k.c = SqlSatirOku::tamsayi(satir, QStringLiteral("c"));
    k.d = SqlSatirOku::tamsayi(satir, QStringLiteral("d"));
    k.aciklama = SistemSatirOku::metin(satir, QStringLiteral("e"));
    return k;
}
