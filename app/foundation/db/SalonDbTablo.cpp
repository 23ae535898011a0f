/*
 * Stores halls and carries their blocks along. The row mapping covers the hall's own columns,
 * while the four linked-record overrides hand the blocks to the block table reached through `_vt`,
 * using the hall's uid as the link.
 */
#include "foundation/db/SalonDbTablo.h"

#include "foundation/db/BaglantiliKayitlar.h"
#include "foundation/db/SqlSatirOku.h"
#include "foundation/db/Veritabani.h"

QVariantMap SalonDbTablo::toMap(const SalonEntity& kayit) const
{
    // An absent `sinif` becomes an invalid QVariant, which is bound as NULL. `sube` is normalised
    // on writing as well as on reading, so both sides compare in one form.
    return {
        {Kolon::uid, kayit.uid},
        {Kolon::zaman, kayit.zaman},
        {Kolon::sinif, kayit.sinif ? QVariant(*kayit.sinif) : QVariant()},
        {Kolon::sube, UniqEntity::adKirpBuyuk(kayit.sube)},
        {Kolon::konum, UniqEntity::kirp(kayit.konum)},
    };
}

SalonEntity SalonDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    SalonEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, Kolon::uid);
    k.zaman = SqlSatirOku::tamsayi(satir, Kolon::zaman);
    k.sinif = SqlSatirOku::tamsayiYaDaYok(satir, Kolon::sinif);
    k.sube = UniqEntity::adKirpBuyuk(SqlSatirOku::metin(satir, Kolon::sube));
    k.konum = UniqEntity::kirp(SqlSatirOku::metin(satir, Kolon::konum));
    return k;
}

QList<SalonEntity> SalonDbTablo::listeleHizli()
{
    // Fetches the halls without their blocks; `hizliBagla` then attaches these by matching
    // `salonUid`.
    QList<SalonEntity> salonlar = listele(false);
    BaglantiliKayitlar::hizliBagla<SalonEntity, SalonBlokEntity>(
        salonlar, _vt.salonBlok(), [](const SalonBlokEntity& b) { return b.salonUid; },
        [](SalonEntity& s) -> QList<SalonBlokEntity>& { return s.bloklar; });
    return salonlar;
}

std::optional<SalonEntity> SalonDbTablo::getirFromSinifSube(qint64 sinif, const QString& sube)
{
    const auto liste = listeleBase(false, SqlMetni::esit({Kolon::sinif, Kolon::sube}), {sinif, UniqEntity::adKirp(sube)});
    if (liste.isEmpty())
        return std::nullopt;
    return liste.first();
}

// Blocks go in directly, not through the caller's batch; they are still
// inside the hall's transaction.
bool SalonDbTablo::ekleBaglantiliKayitlar(SalonEntity& kayit, SqlBatch*)
{
    const qint64 uid = kayit.uid;
    return BaglantiliKayitlar::ekle<SalonBlokEntity>(
        _vt.salonBlok(), kayit.bloklar, [uid](SalonBlokEntity& b) { b.salonUid = uid; }, nullptr);
}

bool SalonDbTablo::guncelleBaglantiliKayitlar(SalonEntity& kayit, SqlBatch*)
{
    const qint64 uid = kayit.uid;
    // The hall's blocks are compared with the stored ones by `blokNo`, so that number identifies a
    // block within its hall.
    return BaglantiliKayitlar::esitle<SalonBlokEntity>(
        _vt.salonBlok(), kayit.bloklar, _vt.salonBlok().listeleFromSalonUid(uid),
        [](const SalonBlokEntity& a, const SalonBlokEntity& b) { return a.blokNo == b.blokNo; },
        [uid](SalonBlokEntity& b) { b.salonUid = uid; }, nullptr);
}

bool SalonDbTablo::silBaglantiliKayitlar(const SalonEntity& kayit)
{
    return _vt.salonBlok().silFromSalonUid(kayit.uid);
}

bool SalonDbTablo::listeleBaglantiliKayitlar(SalonEntity& kayit)
{
    // Appends to the list, so a hall that already carries its blocks would end up with them twice.
    kayit.bloklar.append(_vt.salonBlok().listeleFromSalonUid(kayit.uid));
    return true;
}
