/*
 * Converts plan rows to entities and back, and stores a plan's duties and seats in their own
 * tables. Unlike the course, student and teacher tables, an update does not compare the lists with
 * the stored rows: it deletes the plan's rows by condition and inserts the lists as they stand.
 * The lists in memory must therefore be complete before a plan is updated, because a duty or seat
 * left out of them is gone afterwards.
 */
#include "foundation/db/PlanDbTablo.h"

#include "foundation/db/BaglantiliKayitlar.h"
#include "foundation/db/SqlSatirOku.h"
#include "foundation/db/Veritabani.h"

QVariantMap PlanDbTablo::toMap(const PlanEntity& kayit) const
{
    return {
        {Kolon::uid, kayit.uid},
        {Kolon::zaman, kayit.zaman},
        {Kolon::ad, UniqEntity::adKirp(kayit.ad)},
        {Kolon::tarih, kayit.tarih},
        {Kolon::saat, kayit.saat},
        {Kolon::isKizErkekYanyanaGelmesinInt, kayit.isKizErkekYanyanaGelmesinInt},
        {Kolon::isOgretmenMasasinaOgrenciYerlestirInt, kayit.isOgretmenMasasinaOgrenciYerlestirInt},
    };
}

PlanEntity PlanDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    PlanEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, Kolon::uid);
    k.zaman = SqlSatirOku::tamsayi(satir, Kolon::zaman);
    k.ad = UniqEntity::adKirp(SqlSatirOku::metin(satir, Kolon::ad));
    k.tarih = SqlSatirOku::tamsayi(satir, Kolon::tarih);
    k.saat = SqlSatirOku::tamsayi(satir, Kolon::saat);
    k.isKizErkekYanyanaGelmesinInt = SqlSatirOku::tamsayi(satir, Kolon::isKizErkekYanyanaGelmesinInt);
    k.isOgretmenMasasinaOgrenciYerlestirInt = SqlSatirOku::tamsayi(satir, Kolon::isOgretmenMasasinaOgrenciYerlestirInt);
    return k;
}

// Duties and seats go in directly, not through the caller's batch; they are
// still inside the plan's transaction.
bool PlanDbTablo::ekleBaglantiliKayitlar(PlanEntity& kayit, SqlBatch*)
{
    // The plan must have its uid by now, since it is stamped into each duty and seat before the
    // insert.
    const qint64 uid = kayit.uid;
    const bool gorevler = BaglantiliKayitlar::ekle<OgretmenGorevEntity>(
        _vt.ogretmenGorev(), kayit.gorevler, [uid](OgretmenGorevEntity& g) { g.planUid = uid; }, nullptr);
    const bool dagilimlar = BaglantiliKayitlar::ekle<PlanDagilimEntity>(
        _vt.planDagilim(), kayit.dagilimlar, [uid](PlanDagilimEntity& d) { d.planUid = uid; }, nullptr);
    return gorevler && dagilimlar;
}

// Replaces every duty and seat; unchanged ones keep their uids.
bool PlanDbTablo::guncelleBaglantiliKayitlar(PlanEntity& kayit, SqlBatch*)
{
    const qint64 uid = kayit.uid;
    // The delete has to come before the insert: it matches on planUid, so run afterwards it would
    // remove the new rows too. With 30 stored seats and 28 in the list, 30 rows go and 28 are
    // written.
    _vt.ogretmenGorev().silFromPlanUid(uid);
    const bool gorevler = BaglantiliKayitlar::ekle<OgretmenGorevEntity>(
        _vt.ogretmenGorev(), kayit.gorevler, [uid](OgretmenGorevEntity& g) { g.planUid = uid; }, nullptr);
    _vt.planDagilim().silFromPlanUid(uid);
    const bool dagilimlar = BaglantiliKayitlar::ekle<PlanDagilimEntity>(
        _vt.planDagilim(), kayit.dagilimlar, [uid](PlanDagilimEntity& d) { d.planUid = uid; }, nullptr);
    return gorevler && dagilimlar;
}

bool PlanDbTablo::silBaglantiliKayitlar(const PlanEntity& kayit)
{
    // Both deletes run even if the first one fails, as each result is stored before they are
    // combined.
    const bool gorevler = _vt.ogretmenGorev().silFromPlanUid(kayit.uid);
    const bool dagilimlar = _vt.planDagilim().silFromPlanUid(kayit.uid);
    return gorevler && dagilimlar;
}

bool PlanDbTablo::listeleBaglantiliKayitlar(PlanEntity& kayit)
{
    // Rows are appended, so a plan whose lists are already filled would hold them twice, and a
    // later update would try to insert both copies.
    kayit.gorevler.append(_vt.ogretmenGorev().listeleFromPlanUid(kayit.uid));
    kayit.dagilimlar.append(_vt.planDagilim().listeleFromPlan(kayit.uid));
    return true;
}
