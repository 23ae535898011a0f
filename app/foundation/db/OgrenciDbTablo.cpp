/*
 * Converts student rows to entities and back, and reads or writes the course links that go with a
 * student. Links are loaded in three ways: by one pass over the link table for all students, by
 * one query on the uids for a short sorted list, and by a query of its own for a single student. A
 * bulk update first fills _topluDersler, from which the update of a student takes its stored
 * links, and the closing hook empties it.
 */
#include "foundation/db/OgrenciDbTablo.h"

#include "foundation/db/BaglantiliKayitlar.h"
#include "foundation/db/SqlSatirOku.h"
#include "foundation/db/Veritabani.h"

// A student without a photo gets an empty QVariant for it, which getFromSqlMap turns back into an
// unset optional.
QVariantMap OgrenciDbTablo::toMap(const OgrenciEntity& kayit) const
{
    return {
        {Kolon::uid, kayit.uid},
        {Kolon::zaman, kayit.zaman},
        {Kolon::numara, kayit.numara},
        {Kolon::sinif, kayit.sinif},
        {Kolon::sube, UniqEntity::adKirpBuyuk(kayit.sube)},
        {Kolon::adSoyad, UniqEntity::adKirp(kayit.adSoyad)},
        {Kolon::cinsiyet, kayit.cinsiyet},
        {Kolon::isUyariNotuEkleInt, kayit.isUyariNotuEkleInt},
        {Kolon::fotograf, kayit.fotograf ? QVariant(*kayit.fotograf) : QVariant()},
        {Kolon::isSinavlardaSabitInt, kayit.isSinavlardaSabitInt},
    };
}

OgrenciEntity OgrenciDbTablo::getFromSqlMap(const SqlSatir& satir) const
{
    OgrenciEntity k;
    k.uid = SqlSatirOku::tamsayi(satir, Kolon::uid);
    k.zaman = SqlSatirOku::tamsayi(satir, Kolon::zaman);
    k.numara = SqlSatirOku::tamsayi(satir, Kolon::numara);
    k.sinif = SqlSatirOku::tamsayi(satir, Kolon::sinif);
    k.sube = UniqEntity::adKirpBuyuk(SqlSatirOku::metin(satir, Kolon::sube));
    k.adSoyad = UniqEntity::adKirp(SqlSatirOku::metin(satir, Kolon::adSoyad));
    k.cinsiyet = SqlSatirOku::tamsayi(satir, Kolon::cinsiyet);
    k.isUyariNotuEkleInt = SqlSatirOku::tamsayi(satir, Kolon::isUyariNotuEkleInt);
    // An invalid or null value leaves fotograf unset, so that callers can test for a photo through
    // the optional alone.
    const QVariant foto = satir.value(Kolon::fotograf);
    if (foto.isValid() && !foto.isNull())
        k.fotograf = foto.toByteArray();
    k.isSinavlardaSabitInt = SqlSatirOku::tamsayi(satir, Kolon::isSinavlardaSabitInt);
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

QList<std::shared_ptr<OgrenciEntity>> OgrenciDbTablo::listeleIlkNumaraSirali(int adet, bool artan)
{
    QList<std::shared_ptr<OgrenciEntity>> ogrenciler;
    // Table and column names are put into the text because SQL cannot bind identifiers; only the
    // limit is bound. The direction applies to the number alone, while rowid rises in both cases:
    // two students numbered 12 in rowids 3 and 8 come as 3, 8 whether artan is true or false.
    // SQLite takes a negative limit as no limit.
    const QString sql = QStringLiteral("SELECT * FROM `%1` ORDER BY `%2` %3, rowid LIMIT ?")
                            .arg(tabloAdi(), QString(Kolon::numara), artan ? QStringLiteral("ASC") : QStringLiteral("DESC"));
    veritabani().hamSorguHer(sql, {adet}, [this, &ogrenciler](const SqlSatir& s) {
        ogrenciler.append(std::make_shared<OgrenciEntity>(getFromSqlMap(s)));
    });
    // The links of these students only, in one read: the whole link table
    // would hold the links of students not read here.
    QVariantList uidler;
    // The raw pointers stay valid because ogrenciler holds the shared_ptr of each student for as
    // long as the index is used.
    QHash<qint64, OgrenciEntity*> indeks;
    for (const std::shared_ptr<OgrenciEntity>& o : std::as_const(ogrenciler)) {
        uidler.append(o->uid);
        indeks.insert(o->uid, o.get());
    }
    // With no students the uid list is empty, and the link table then answers with an empty list
    // without running a query.
    for (const DersOgrenciEntity& l : _vt.dersOgrenci().listeleFromOgrenciUidler(uidler)) {
        if (OgrenciEntity* o = indeks.value(l.ogrenciUid))
            o->dersler.append(l);
    }
    return ogrenciler;
}

std::optional<OgrenciEntity> OgrenciDbTablo::getirFromNumara(qint64 numara)
{
    const auto liste = listeleBase(false, SqlMetni::esit(Kolon::numara), {numara});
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
    // The links are compared by course here, as the student is the same on both sides. With
    // courses 4 and 6 stored and 6 and 9 in the list as new items, 6 is updated under its stored
    // uid, 9 is inserted and 4 is deleted.
    return BaglantiliKayitlar::esitle<DersOgrenciEntity>(
        _vt.dersOgrenci(), kayit.dersler, _kayitliDersler(uid),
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

void OgrenciDbTablo::topluGuncellemeBasliyor(const QList<OgrenciEntity>& liste)
{
    // Emptied before the size check, so that an update of a single student cannot meet entries of
    // an earlier bulk.
    _topluDersler.clear();
    // One student is read as cheaply by its own query.
    if (liste.size() < 2)
        return;
    _topluDersler.reserve(liste.size());
    // Entering the students first, each with an empty list, lets the pass below keep only their
    // links. It also records a student without links as already read; without the entry
    // _kayitliDersler would query the table for it again.
    for (const OgrenciEntity& o : liste)
        _topluDersler.insert(o.uid, {});
    DersOgrenciDbTablo& baglar = _vt.dersOgrenci();
    // In the order the table is read, as the query of one student gives them.
    baglar.veritabani().sorgulaHer(baglar.tabloAdi(), {}, {}, [&](const SqlSatir& s) {
        DersOgrenciEntity l = baglar.getFromSqlMap(s);
        const auto it = _topluDersler.find(l.ogrenciUid);
        if (it != _topluDersler.end())
            it->append(std::move(l));
    });
}

void OgrenciDbTablo::topluGuncellemeBitti() noexcept
{
    _topluDersler.clear();
}

QList<DersOgrenciEntity> OgrenciDbTablo::_kayitliDersler(qint64 uid)
{
    const auto it = _topluDersler.find(uid);
    if (it == _topluDersler.end())
        return _vt.dersOgrenci().listeleFromOgrenciUid(uid);
    // The list must be moved out before the erase, which destroys the entry and makes the iterator
    // invalid.
    QList<DersOgrenciEntity> dersler = std::move(*it);
    _topluDersler.erase(it);
    return dersler;
}
