#include "help/sistem/OgreticiDbTablo.h"

#include "help/sistem/SistemSatirOku.h"

QVariantMap OgreticiDbTablo::toMap(const OgreticiEntity& kayit) const
{
    return {
        {QStringLiteral("a"), kayit.uid},
        {QStringLiteral("b"), kayit.zaman},
        {QStringLiteral("c"), kayit.grupUid},
        {QStringLiteral("d"), kayit.baslik},
        {QStringLiteral("e"), kayit.aciklama},
        {QStringLiteral("f"), kayit.surum},
        {QStringLiteral("g"), kayit.videoUrl},
        {QStringLiteral("h"), kayit.h},
        {QStringLiteral("k"), kayit.tur},
        {QStringLiteral("l"), kayit.l},
        {QStringLiteral("m"), kayit.aramaKelimeleri},
    };
}

OgreticiEntity OgreticiDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    OgreticiEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, QStringLiteral("a"));
    k.zaman = SqlSatirOku::tamsayi(satir, QStringLiteral("b"));
    k.grupUid = SqlSatirOku::tamsayi(satir, QStringLiteral("c"));
    k.baslik = SistemSatirOku::metin(satir, QStringLiteral("d"));
    k.aciklama = SistemSatirOku::metin(satir, QStringLiteral("e"));
    k.surum = SistemSatirOku::metin(satir, QStringLiteral("f"));
    k.videoUrl = SistemSatirOku::metin(satir, QStringLiteral("g"));
    k.h = SqlSatirOku::tamsayi(satir, QStringLiteral("h"));
    k.tur = SqlSatirOku::tamsayi(satir, QStringLiteral("k"));
    k.l = SqlSatirOku::tamsayi(satir, QStringLiteral("l"));
    k.aramaKelimeleri = SistemSatirOku::metin(satir, QStringLiteral("m"));
    return k;
}
