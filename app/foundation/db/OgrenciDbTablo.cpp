#include "foundation/db/OgrenciDbTablo.h"

#include "foundation/db/BaglantiliKayitlar.h"
#include "foundation/db/SqlSatirOku.h"
#include "foundation/db/Veritabani.h"

QVariantMap OgrenciDbTablo::toMap(const OgrenciEntity& kayit) const
{
    return {
        {QStringLiteral("a"), kayit.uid},
        {QStringLiteral("b"), kayit.zaman},
        {QStringLiteral("c"), kayit.numara},
        {QStringLiteral("d"), kayit.sinif},
        {QStringLiteral("e"), UniqEntity::kirpBuyuk(kayit.sube)},
        {QStringLiteral("f"), UniqEntity::kirp(kayit.adSoyad)},
        {QStringLiteral("g"), kayit.cinsiyet},
        {QStringLiteral("h"), kayit.isUyariNotuEkleInt},
        {QStringLiteral("k"), kayit.fotograf ? QVariant(*kayit.fotograf) : QVariant()},
        {QStringLiteral("l"), kayit.isSinavlardaSabitInt},
    };
}

OgrenciEntity OgrenciDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    OgrenciEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, QStringLiteral("a"));
    k.zaman = SqlSatirOku::tamsayi(satir, QStringLiteral("b"));
    k.numara = SqlSatirOku::tamsayi(satir, QStringLiteral("c"));
    k.sinif = SqlSatirOku::tamsayi(satir, QStringLiteral("d"));
    k.sube = UniqEntity::kirpBuyuk(SqlSatirOku::metin(satir, QStringLiteral("e")));
    k.adSoyad = UniqEntity::kirp(SqlSatirOku::metin(satir, QStringLiteral("f")));
    k.cinsiyet = SqlSatirOku::tamsayi(satir, QStringLiteral("g"));
    k.isUyariNotuEkleInt = SqlSatirOku::tamsayi(satir, QStringLiteral("h"));
    const QVariant foto = satir.value(QStringLiteral("k"));
    if (foto.isValid() && !foto.isNull())
        k.fotograf = foto.toByteArray();
    k.isSinavlardaSabitInt = SqlSatirOku::tamsayi(satir, QStringLiteral("l"));
    return k;
}

QList<OgrenciEntity> OgrenciDbTablo::listeleHizli()
{
    QList<OgrenciEntity> ogrenciler = listele(false);
    BaglantiliKayitlar::hizliBagla<OgrenciEntity, DersOgrenciEntity>(
        ogrenciler, _vt.dersOgrenci(), [](const DersOgrenciEntity& l) { return l.ogrenciUid; },
        [](OgrenciEntity& o) -> QList<DersOgrenciEntity>& { return o.dersler; });
    return ogrenciler;
}

std::optional<OgrenciEntity> OgrenciDbTablo::getirFromNumara(qint64 numara)
{
    const auto liste = listeleBase(false, QStringLiteral("c=?"), {numara});
    if (liste.isEmpty())
        return std::nullopt;
    return liste.first();
}

bool OgrenciDbTablo::ekleBaglantiliKayitlar(OgrenciEntity& kayit, SqlBatch* batch)
{
    const qint64 uid = kayit.uid;
    return BaglantiliKayitlar::ekle<DersOgrenciEntity>(
        _vt.dersOgrenci(), kayit.dersler, [uid](DersOgrenciEntity& l) { l.ogrenciUid = uid; }, batch);
}

bool OgrenciDbTablo::guncelleBaglantiliKayitlar(OgrenciEntity& kayit, SqlBatch* batch)
{
    const qint64 uid = kayit.uid;
    return BaglantiliKayitlar::esitle<DersOgrenciEntity>(
        _vt.dersOgrenci(), kayit.dersler, _vt.dersOgrenci().listeleFromOgrenciUid(uid),
        [](const DersOgrenciEntity& a, const DersOgrenciEntity& b) { return a.dersUid == b.dersUid; },
        [uid](DersOgrenciEntity& l) { l.ogrenciUid = uid; }, batch);
}

bool OgrenciDbTablo::silBaglantiliKayitlar(const OgrenciEntity& kayit)
{
    return _vt.dersOgrenci().silFromOgrenciUid(kayit.uid);
}

bool OgrenciDbTablo::listeleBaglantiliKayitlar(OgrenciEntity& kayit)
{
    kayit.dersler.append(_vt.dersOgrenci().listeleFromOgrenciUid(kayit.uid));
    return true;
}
