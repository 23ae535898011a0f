#include "help/sistem/OgreticiGrupDbTablo.h"

#include "help/sistem/SistemSatirOku.h"

QVariantMap OgreticiGrupDbTablo::toMap(const OgreticiGrupEntity& kayit) const
{
    return {
        {QStringLiteral("a"), kayit.uid},
        {QStringLiteral("b"), kayit.zaman},
        {QStringLiteral("c"), kayit.ad},
        {QStringLiteral("d"), kayit.sira},
    };
}

OgreticiGrupEntity OgreticiGrupDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    OgreticiGrupEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, QStringLiteral("a"));
    k.zaman = SqlSatirOku::tamsayi(satir, QStringLiteral("b"));
    k.ad = SistemSatirOku::metin(satir, QStringLiteral("c"));
    k.sira = SqlSatirOku::tamsayi(satir, QStringLiteral("d"));
    return k;
}
