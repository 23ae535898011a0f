/*
 * Opens the tutorial data base, creates or upgrades its tables and merges the replies of the
 * tutorial check into them. init gets one shared connection, and the table getters build their
 * objects over it at first use, so init has to come before them. ogreticileriEsitle first rejects
 * lists with repeated uids, then queues the inserts and updates of all four tables in one batch,
 * and deletes rows after the commit. onceHazirla can start the creation of the default file
 * earlier, with the same version and the same _olustur step that init uses.
 */
#include "help/sistem/VeritabaniSistem.h"

#include "foundation/db/SqlMetni.h"
#include "foundation/db/VeritabaniHatasi.h"
#include "foundation/log/LogHelper.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <QSet>

#include <exception>


VeritabaniSistem& VeritabaniSistem::inst()
{
    static VeritabaniSistem vt;
    return vt;
}

// The list is built once, at the first call. Each column's type text carries its own separator and
// the last one closes the bracket, so a column added at the end has to take over the ")" from the
// one before it. A change here reaches new files only; existing ones need a step in _olustur.
const QStringList& VeritabaniSistem::semaKomutlari()
{
    static const QStringList komutlar = [] {
        using SqlMetni::tabloOlustur;
        QStringList k;
        {
            using K = OgreticiDbTablo::Kolon;
            // The search words column stands last, which is also where ALTER TABLE puts it when
            // _olustur upgrades a file.
            k << tabloOlustur(OgreticiDbTablo::tablo,
                              {{K::uid, " INTEGER PRIMARY KEY, "},
                               {K::zaman, " INTEGER , "},
                               {K::grupUid, " INTEGER, "},
                               {K::baslik, " TEXT, "},
                               {K::aciklama, " TEXT, "},
                               {K::surum, " TEXT, "},
                               {K::videoUrl, " TEXT, "},
                               {K::h, " INTEGER, "},
                               {K::tur, " INTEGER, "},
                               {K::l, " INTEGER, "},
                               {K::aramaKelimeleri, " TEXT)"}});
        }
        {
            using K = OgreticiAdimDbTablo::Kolon;
            k << tabloOlustur(OgreticiAdimDbTablo::tablo,
                              {{K::uid, " INTEGER PRIMARY KEY, "},
                               {K::zaman, " INTEGER , "},
                               {K::ogreticiUid, " INTEGER, "},
                               {K::resimUid, " INTEGER, "},
                               {K::sira, " INTEGER)"}});
        }
        {
            using K = OgreticiGrupDbTablo::Kolon;
            k << tabloOlustur(OgreticiGrupDbTablo::tablo,
                              {{K::uid, " INTEGER PRIMARY KEY, "},
                               {K::zaman, " INTEGER , "},
                               {K::ad, " TEXT, "},
                               {K::sira, " INTEGER)"}});
        }
        {
            using K = OgreticiResimDbTablo::Kolon;
            k << tabloOlustur(OgreticiResimDbTablo::tablo,
                              {{K::uid, " INTEGER PRIMARY KEY, "},
                               {K::zaman, " INTEGER , "},
                               {K::c, " INTEGER, "},
                               {K::d, " INTEGER, "},
                               {K::aciklama, " TEXT)"}});
        }
        return k;
    }();
    return komutlar;
}

QString VeritabaniSistem::getSqlliteVeritabaniYol()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("sistem.db"));
}

// Prepares the default path only; a path of the caller's own is first met in init.
void VeritabaniSistem::onceHazirla()
{
    SqlBaglanti::olusturmayaBasla(getSqlliteVeritabaniYol(), surum, &VeritabaniSistem::_olustur);
}

// Once a connection is held, a later call returns without looking at its path, so a second file
// can be opened only after testIcinKapat.
void VeritabaniSistem::init(const QString& yol)
{
    tur = VeritabaniType::sqllite;
    if (_baglanti)
        return;
    const QString dosya = yol.isEmpty() ? getSqlliteVeritabaniYol() : yol;
    // SQLite creates a missing file but not the folders above it, so these are made first.
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    _baglanti = SqlBaglanti::ac(dosya, surum, &VeritabaniSistem::_olustur);
}

void VeritabaniSistem::_olustur(SqlBaglanti& baglanti)
{
    // SQLite's user_version is 0 in a new file. Such a file gets the full tables, search words
    // column included, and is done; version 1 goes on to the column step below.
    if (baglanti.kullaniciSurumu() < 1) {
        for (const QString& komut : semaKomutlari())
            baglanti.calistir(komut);
        return;
    }
    // A version-1 file: its tutorials get the search words column. A file
    // that already has the column is left as it is, so the upgrade never fails
    // the transaction it runs in.
    const QString tablo = OgreticiDbTablo::tablo;
    const QString kolonAdi = OgreticiDbTablo::Kolon::aramaKelimeleri;
    const QList<SqlSatir> kolonlar = baglanti.hamSorgu(QStringLiteral("PRAGMA table_info(%1)").arg(tablo));
    for (const SqlSatir& kolon : kolonlar) {
        if (kolon.value(QStringLiteral("name")).toString() == kolonAdi)
            return;
    }
    try {
        baglanti.calistir(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT").arg(tablo, kolonAdi));
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("SqliteDb-Öğretici:_onUpgrade->öğrenci"));
    }
}

// Builds the table object at the first request and returns the same one afterwards. The reference
// stays valid until testIcinKapat resets its holder, so callers should not keep it beyond that.
template <class Tablo>
Tablo& VeritabaniSistem::_tablo(std::unique_ptr<Tablo>& yer)
{
    if (!_baglanti)
        throw VeritabaniHatasi(QStringLiteral("The tutorial data base is not open"));
    if (!yer)
        yer = std::make_unique<Tablo>(_baglanti);
    return *yer;
}

OgreticiGrupDbTablo& VeritabaniSistem::ogreticiGrup() { return _tablo(_ogreticiGrup); }
OgreticiDbTablo& VeritabaniSistem::ogretici() { return _tablo(_ogretici); }
OgreticiAdimDbTablo& VeritabaniSistem::ogreticiAdim() { return _tablo(_ogreticiAdim); }
OgreticiResimDbTablo& VeritabaniSistem::ogreticiResim() { return _tablo(_ogreticiResim); }

// The table objects go before the connection because each was given a share of it. References
// handed out earlier are dead after this call, isAcik turns false, and the getters throw until the
// next init.
void VeritabaniSistem::testIcinKapat()
{
    _ogreticiGrup.reset();
    _ogretici.reset();
    _ogreticiAdim.reset();
    _ogreticiResim.reset();
    _baglanti.reset();
}

namespace {

// True when two records of the list carry the same uid (a uid below 1 gets a
// new local one and so never collides).
template <class T>
bool isCiftUid(const QList<T>& liste)
{
    // For the uids 5, 0, 0, 5 the zeros are passed over and the second 5 gives true. One pass with
    // a set keeps long lists cheap.
    QSet<qint64> gorulen;
    gorulen.reserve(liste.size());
    for (const T& k : liste) {
        if (k.uid < 1)
            continue;
        if (gorulen.contains(k.uid))
            return true;
        gorulen.insert(k.uid);
    }
    return false;
}

// Queues the reply's records of one table: inserts for new uids in the
// reply's order, then updates for stored uids in the order of the stored rows.
template <class Tablo, class T>
void esitle(Tablo& tablo, QList<T> yeniler, SqlBatch& batch)
{
    // The stored rows are read once, before anything of this table is queued. The records in
    // yeniler are this function's own copy, so work on them does not reach the reply.
    const QList<T> mevcutlar = tablo.listele(false);
    QSet<qint64> mevcutUidler;
    mevcutUidler.reserve(mevcutlar.size());
    for (const T& m : mevcutlar)
        mevcutUidler.insert(m.uid);
    // Maps a uid to its place in yeniler. It holds one place per uid, so a repeated uid would lose
    // a record; ogreticileriEsitle rules that out with isCiftUid beforehand.
    QHash<qint64, qsizetype> guncellenecek;
    for (qsizetype i = 0; i < yeniler.size(); ++i) {
        T& k = yeniler[i];
        if (k.uid >= 1 && mevcutUidler.contains(k.uid))
            guncellenecek.insert(k.uid, i);
        else
            tablo.ekleBase(k, &batch);
    }
    // With stored rows 3, 7 and a reply of 7, 9, 3, the loop above queues the insert of 9 and this
    // one the updates of 3 and then 7.
    for (const T& m : mevcutlar) {
        const auto yer = guncellenecek.constFind(m.uid);
        if (yer != guncellenecek.cend())
            tablo.guncelleBase(yeniler[*yer], &batch);
    }
}

} // namespace

bool VeritabaniSistem::ogreticileriEsitle(const OgreticiKontrolCevapDto& cevap)
{
    // Checked before any table is touched, so a refused reply writes nothing and deletes nothing.
    // The list of deleted rows needs no such check.
    if (isCiftUid(cevap.ogreticiler) || isCiftUid(cevap.adimlar) || isCiftUid(cevap.gruplar) || isCiftUid(cevap.resimler))
        return false;
    try {
        // The tables are fetched inside the try so that a closed data base gives false instead of
        // an exception. It also guards the dereference of _baglanti below, which is reached only
        // when the getters found a connection.
        OgreticiDbTablo& ogreticiT = ogretici();
        OgreticiAdimDbTablo& adimT = ogreticiAdim();
        OgreticiGrupDbTablo& grupT = ogreticiGrup();
        OgreticiResimDbTablo& resimT = ogreticiResim();
        SqlBatch batch(*_baglanti);
        esitle(ogreticiT, cevap.ogreticiler, batch);
        esitle(adimT, cevap.adimlar, batch);
        esitle(grupT, cevap.gruplar, batch);
        esitle(resimT, cevap.resimler, batch);
        batch.commit();
    } catch (const std::exception&) {
        return false;
    }
    // Runs after the commit, so a uid that the reply both carries and lists as deleted is stored
    // first and then removed. When the batch fails, this loop is not reached.
    for (const OgreticiSilinenDto& s : cevap.silinenler) {
        // A failing delete does not change the result.
        try {
            // The kind selects the table; an unknown kind is passed over, and the rest of the list
            // still runs.
            switch (s.tur) {
            case OgreticiSilinenDto::ogretici: ogretici().silFromUid(s.uid); break;
            case OgreticiSilinenDto::adim: ogreticiAdim().silFromUid(s.uid); break;
            case OgreticiSilinenDto::grup: ogreticiGrup().silFromUid(s.uid); break;
            case OgreticiSilinenDto::resim: ogreticiResim().silFromUid(s.uid); break;
            default: break;
            }
        } catch (const std::exception&) {
        }
    }
    return true;
}
