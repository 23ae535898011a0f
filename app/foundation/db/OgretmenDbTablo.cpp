/*
 * Converts teacher rows to entities and back, and keeps two linked tables in step with a teacher:
 * the duties and the timetable cells. Each hook handles both tables with the teacher's uid and
 * reports success only when both parts succeeded. Reading all teachers attaches the two kinds of
 * rows in separate passes over the same list.
 */
#include "foundation/db/OgretmenDbTablo.h"

#include "foundation/db/BaglantiliKayitlar.h"
#include "foundation/db/SqlSatirOku.h"
#include "foundation/db/Veritabani.h"

QVariantMap OgretmenDbTablo::toMap(const OgretmenEntity& kayit) const
{
    return {
        {Kolon::uid, kayit.uid},
        {Kolon::zaman, kayit.zaman},
        {Kolon::adSoyad, UniqEntity::adKirp(kayit.adSoyad)},
    };
}

OgretmenEntity OgretmenDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    OgretmenEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, Kolon::uid);
    k.zaman = SqlSatirOku::tamsayi(satir, Kolon::zaman);
    k.adSoyad = UniqEntity::adKirp(SqlSatirOku::metin(satir, Kolon::adSoyad));
    return k;
}

QList<OgretmenEntity> OgretmenDbTablo::listeleHizli()
{
    QList<OgretmenEntity> ogretmenler = listele(false);
    // Each pass fills a different list of the teachers, so the rows of the two tables are not
    // multiplied as in a join: a teacher with 3 duties and 20 cells costs 23 linked rows, not 60.
    BaglantiliKayitlar::hizliBagla<OgretmenEntity, OgretmenGorevEntity>(
        ogretmenler, _vt.ogretmenGorev(), [](const OgretmenGorevEntity& g) { return g.ogretmenUid; },
        [](OgretmenEntity& o) -> QList<OgretmenGorevEntity>& { return o.gorevler; });
    BaglantiliKayitlar::hizliBagla<OgretmenEntity, OgretmenProgramEntity>(
        ogretmenler, _vt.ogretmenProgram(), [](const OgretmenProgramEntity& p) { return p.ogretmenUid; },
        [](OgretmenEntity& o) -> QList<OgretmenProgramEntity>& { return o.programlar; });
    return ogretmenler;
}

std::optional<OgretmenEntity> OgretmenDbTablo::getirFromAd(const QString& ad)
{
    // Compared in the form toMap stores, so blanks around the given name make no difference.
    const auto liste = listeleBase(false, SqlMetni::esit(Kolon::adSoyad), {UniqEntity::adKirp(ad)});
    if (liste.isEmpty())
        return std::nullopt;
    return liste.first();
}

bool OgretmenDbTablo::ekleBaglantiliKayitlar(OgretmenEntity& kayit, SqlBatch* batch)
{
    const qint64 uid = kayit.uid;
    // The result is kept in a variable so that the timetable is written even after a failed duty;
    // joining the two calls with && would skip the second one.
    const bool gorevler = BaglantiliKayitlar::ekle<OgretmenGorevEntity>(
        _vt.ogretmenGorev(), kayit.gorevler, [uid](OgretmenGorevEntity& g) { g.ogretmenUid = uid; }, batch);
    const bool programlar = BaglantiliKayitlar::ekle<OgretmenProgramEntity>(
        _vt.ogretmenProgram(), kayit.programlar, [uid](OgretmenProgramEntity& p) { p.ogretmenUid = uid; }, batch);
    return gorevler && programlar;
}

bool OgretmenDbTablo::guncelleBaglantiliKayitlar(OgretmenEntity& kayit, SqlBatch* batch)
{
    const qint64 uid = kayit.uid;
    // A duty is recognised by its plan: a different hall for the same plan changes the stored row
    // instead of replacing it.
    const bool gorevler = BaglantiliKayitlar::esitle<OgretmenGorevEntity>(
        _vt.ogretmenGorev(), kayit.gorevler, _vt.ogretmenGorev().listeleFromOgretmenUid(uid),
        [](const OgretmenGorevEntity& a, const OgretmenGorevEntity& b) { return a.planUid == b.planUid; },
        [uid](OgretmenGorevEntity& g) { g.ogretmenUid = uid; }, batch);
    // A cell is recognised by day and hour together, so a new sinifSube in the same cell is an
    // update. Comparing gun alone would mix up the different hours of one day.
    const bool programlar = BaglantiliKayitlar::esitle<OgretmenProgramEntity>(
        _vt.ogretmenProgram(), kayit.programlar, _vt.ogretmenProgram().listeleFromOgretmenUid(uid),
        [](const OgretmenProgramEntity& a, const OgretmenProgramEntity& b) { return a.gun == b.gun && a.saat == b.saat; },
        [uid](OgretmenProgramEntity& p) { p.ogretmenUid = uid; }, batch);
    return gorevler && programlar;
}

bool OgretmenDbTablo::silBaglantiliKayitlar(const OgretmenEntity& kayit)
{
    const bool gorevler = _vt.ogretmenGorev().silFromOgretmenUid(kayit.uid);
    const bool programlar = _vt.ogretmenProgram().silFromOgretmenUid(kayit.uid);
    return gorevler && programlar;
}

bool OgretmenDbTablo::listeleBaglantiliKayitlar(OgretmenEntity& kayit)
{
    // Both lists are appended to, so they should be empty on entry; otherwise the stored rows
    // follow what is already there.
    kayit.programlar.append(_vt.ogretmenProgram().listeleFromOgretmenUid(kayit.uid));
    kayit.gorevler.append(_vt.ogretmenGorev().listeleFromOgretmenUid(kayit.uid));
    return true;
}
