/*
 * Converts course rows to entities and back, and carries a course's student links along when the
 * course is read, written or deleted. The link rows live in their own table, reached through _vt,
 * and the hooks pass that table the course's uid. On a write the helpers stamp this uid into each
 * link, so it replaces whatever dersUid the list held before.
 */
#include "foundation/db/DersDbTablo.h"

#include "foundation/db/BaglantiliKayitlar.h"
#include "foundation/db/SqlSatirOku.h"
#include "foundation/db/Veritabani.h"

QVariantMap DersDbTablo::toMap(const DersEntity& kayit) const
{
    return {
        {Kolon::uid, kayit.uid},
        {Kolon::zaman, kayit.zaman},
        {Kolon::ad, UniqEntity::adKirp(kayit.ad)},
        {Kolon::sinif, kayit.sinif},
    };
}

DersEntity DersDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    DersEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, Kolon::uid);
    k.zaman = SqlSatirOku::tamsayi(satir, Kolon::zaman);
    k.ad = UniqEntity::adKirp(SqlSatirOku::metin(satir, Kolon::ad));
    k.sinif = SqlSatirOku::tamsayi(satir, Kolon::sinif);
    return k;
}

QList<DersEntity> DersDbTablo::listeleHizli()
{
    // hizliBagla appends to the lists, so links already present here would end up in them twice.
    QList<DersEntity> dersler = listele(false);
    BaglantiliKayitlar::hizliBagla<DersEntity, DersOgrenciEntity>(
        dersler, _vt.dersOgrenci(), [](const DersOgrenciEntity& l) { return l.dersUid; },
        [](DersEntity& d) -> QList<DersOgrenciEntity>& { return d.ogrenciler; });
    return dersler;
}

std::optional<DersEntity> DersDbTablo::getirFromAdSinif(const QString& ad, qint64 sinif)
{
    // The name goes through adKirp just as in toMap, or a name with outer blanks would miss its
    // stored form. The values follow the order of the columns: sinif, then ad.
    const auto liste = listeleBase(false, SqlMetni::esit({Kolon::sinif, Kolon::ad}), {sinif, UniqEntity::adKirp(ad)});
    if (liste.isEmpty())
        return std::nullopt;
    return liste.first();
}

bool DersDbTablo::ekleBaglantiliKayitlar(DersEntity& kayit, SqlBatch* batch)
{
    const qint64 uid = kayit.uid;
    return BaglantiliKayitlar::ekle<DersOgrenciEntity>(
        _vt.dersOgrenci(), kayit.ogrenciler, [uid](DersOgrenciEntity& l) { l.dersUid = uid; }, batch);
}

bool DersDbTablo::guncelleBaglantiliKayitlar(DersEntity& kayit, SqlBatch* batch)
{
    const qint64 uid = kayit.uid;
    // Under this rule two links are the same when they name the same student, so such a link keeps
    // its stored uid.
    return BaglantiliKayitlar::esitle<DersOgrenciEntity>(
        _vt.dersOgrenci(), kayit.ogrenciler, _vt.dersOgrenci().listeleFromDersUid(uid),
        [](const DersOgrenciEntity& a, const DersOgrenciEntity& b) { return a.ogrenciUid == b.ogrenciUid; },
        [uid](DersOgrenciEntity& l) { l.dersUid = uid; }, batch);
}

bool DersDbTablo::silBaglantiliKayitlar(const DersEntity& kayit)
{
    return _vt.dersOgrenci().silFromDersUid(kayit.uid);
}

bool DersDbTablo::listeleBaglantiliKayitlar(DersEntity& kayit)
{
    kayit.ogrenciler.append(_vt.dersOgrenci().listeleFromDersUid(kayit.uid));
    return true;
}
