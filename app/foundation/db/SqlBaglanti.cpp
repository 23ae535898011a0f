/*
 * Wraps one SQLite connection: it opens and versions the file, runs statements with bound values
 * and groups writes into transactions. Statement text goes through `_hazirla`, which keeps
 * prepared statements for reuse; `_bagla` then resets and fills them, and `_adimAt` runs them and
 * turns errors into exceptions. Notices of changes and deletions gather in pending fields shared
 * with the transaction code, and reach the listener after the commit or are dropped with a
 * rollback. Nested transactions share a depth counter and a failure flag, so one failed inner part
 * undoes the whole.
 */
#include "foundation/db/SqlBaglanti.h"

#include "foundation/db/DegisiklikDinleyici.h"
#include "foundation/log/LogHelper.h"
#include "foundation/util/OnceYapilanlar.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <sqlite3.h>
#include <cerrno>

namespace {

// The system's error number of a full disk behind a failed call, else 0:
// SQLite reports a disk without space as SQLITE_FULL, and a user's quota as
// an input/output error whose reason is EDQUOT.
int doluDiskKodu(sqlite3* db, int rc)
{
    // The low byte is the basic result code, the bits above it the detail. A failed write, for
    // example, comes as 778 = 3 * 256 + 10, and 778 & 0xFF gives 10, which is SQLITE_IOERR.
    if ((rc & 0xFF) == SQLITE_FULL)
        return ENOSPC;
    // The system's error number counts only together with an input/output error, since it may
    // otherwise be left over from an earlier call.
    if (const int kod = sqlite3_system_errno(db); (rc & 0xFF) == SQLITE_IOERR && SistemHatasiBilgisi::isDiskDoluKodu(kod))
        return kod;
    return 0;
}

// A QVariantMap runs in key order, so keys d and c give `c`,`d`. `_bagla` walks the map in the
// same order, which is what puts the values under the right columns.
QString kolonListesi(const QVariantMap& degerler)
{
    QStringList kolonlar;
    for (auto it = degerler.keyBegin(); it != degerler.keyEnd(); ++it)
        kolonlar.append(QLatin1Char('`') + *it + QLatin1Char('`'));
    return kolonlar.join(QLatin1Char(','));
}

} // namespace

namespace {

// Files being made ready on a worker, until an `ac` of theirs waits for them.
OnceYapilanlar<bool>& hazirlananlar()
{
    static OnceYapilanlar<bool> h;
    return h;
}

} // namespace

void SqlBaglanti::olusturmayaBasla(const QString& yol, int surum, std::function<void(SqlBaglanti&)> olustur)
{
    // An existing file is left to `ac`, even when its version is too low.
    if (QFileInfo::exists(yol))
        return;
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(QFileInfo(yol).absolutePath());
    hazirlananlar().baslat(yol, [yol, surum, olustur = std::move(olustur)] {
        // The worker's connection is closed again at once; what remains is the finished file.
        // After a failure in `olustur` the version is still the old one, so the following `ac`
        // runs it again.
        try {
            (void)_ac(yol, surum, olustur);
        } catch (...) {
            // Met again, and reported, by the `ac` that follows.
        }
        // Says that the work has ended, not that it succeeded.
        return true;
    });
}

std::shared_ptr<SqlBaglanti> SqlBaglanti::ac(const QString& yol, int surum,
                                             const std::function<void(SqlBaglanti&)>& olustur)
{
    (void)hazirlananlar().al(yol, true);
    // Opens a connection of its own after the wait. If the worker succeeded, the version already
    // equals `surum` and `olustur` is not run a second time.
    return _ac(yol, surum, olustur);
}

// Opens the file and, if its version is below `surum`, runs `olustur` on it. A file with an equal
// or higher version is opened as it stands.
std::shared_ptr<SqlBaglanti> SqlBaglanti::_ac(const QString& yol, int surum,
                                              const std::function<void(SqlBaglanti&)>& olustur)
{
    // One connection used from one thread: the engine's own locking is not needed.
    std::shared_ptr<SqlBaglanti> b(new SqlBaglanti());
    b->_yol = yol;
    const QByteArray yolUtf8 = yol.toUtf8();
    // The handle lands directly in the shared object, so an exception from here on closes it
    // through the destructor.
    const int rc = sqlite3_open_v2(yolUtf8.constData(), &b->_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle holding the message; without one, only the
        // result code can be put into words.
        const QString neden = b->_db ? QString::fromUtf8(sqlite3_errmsg(b->_db)) : QString::fromUtf8(sqlite3_errstr(rc));
        throw VeritabaniHatasi(QStringLiteral("The data base %1 could not be opened: %2").arg(yol, neden));
    }
    sqlite3_extended_result_codes(b->_db, 1);
    // A second process (or a backup copy) holding the file briefly must not fail a write at once.
    sqlite3_busy_timeout(b->_db, 5000);
    // Reading the version is the first access: a file that is no data base fails here.
    if (b->kullaniciSurumu() < surum) {
        // If `olustur` throws, its tables and the version number are undone together, so the next
        // opening starts again from the old state.
        IslemKapsami islem(*b);
        olustur(*b);
        b->calistir(QStringLiteral("PRAGMA user_version = %1").arg(surum));
        islem.tamam();
    }
    return b;
}

SqlBaglanti::~SqlBaglanti()
{
    // Statements go before their connection. `_ekleHazirlari` holds the same pointers as
    // `_hazirlar` and must not be finalized as well.
    for (sqlite3_stmt* s : std::as_const(_hazirlar))
        sqlite3_finalize(s);
    if (_db)
        sqlite3_close_v2(_db);
}

int SqlBaglanti::kullaniciSurumu()
{
    const auto satirlar = hamSorgu(QStringLiteral("PRAGMA user_version"));
    // No row, or a row without columns, counts as version 0, the value SQLite gives a new file.
    return satirlar.isEmpty() || satirlar.first().isEmpty() ? 0 : satirlar.first().at(0).toInt();
}

// Reads the error from the connection, which remembers just its latest call: nothing else may use
// the connection between the failure and this call.
void SqlBaglanti::_hata(const QString& ne)
{
    const int kod = doluDiskKodu(_db, sqlite3_extended_errcode(_db));
    throw VeritabaniHatasi(QStringLiteral("%1: %2").arg(ne, QString::fromUtf8(sqlite3_errmsg(_db))), kod, kod != 0);
}

// Looks the statement up by its exact text and prepares it on first use. It stays cached until the
// connection closes, so values belong in arguments: written into the text, each new value would
// leave another statement behind.
sqlite3_stmt* SqlBaglanti::_hazirla(const QString& sql)
{
    if (sqlite3_stmt* s = _hazirlar.value(sql))
        return s;
    sqlite3_stmt* s = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    // A failed preparation leaves `s` null, so there is nothing to release and nothing enters the
    // cache.
    if (sqlite3_prepare_v3(_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
        _hata(QStringLiteral("Statement \"%1\" is not valid").arg(sql));
    _hazirlar.insert(sql, s);
    return s;
}

void SqlBaglanti::_sayiKontrol(sqlite3_stmt* stmt, qsizetype verilen)
{
    // A statement that has been stepped refuses new values until it is reset. The reset keeps the
    // old values, so without the count check a missing argument would silently reuse the one from
    // the previous run.
    sqlite3_reset(stmt);
    if (verilen != sqlite3_bind_parameter_count(stmt))
        throw VeritabaniHatasi(QStringLiteral("Statement \"%1\" takes %2 arguments, %3 given")
                                   .arg(QString::fromUtf8(sqlite3_sql(stmt)))
                                   .arg(sqlite3_bind_parameter_count(stmt))
                                   .arg(verilen));
}

void SqlBaglanti::_degerBagla(sqlite3_stmt* stmt, int n, const QVariant& v)
{
    int rc = SQLITE_OK;
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(stmt, n);
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Long:
        case QMetaType::Short:
        case QMetaType::Char:
            rc = sqlite3_bind_int64(stmt, n, v.toLongLong());
            break;
        case QMetaType::ULongLong:
        case QMetaType::ULong:
            // SQLite integers are signed 64-bit, so values from 2^63 up wrap: 18446744073709551615
            // is stored as -1 and reads back as -1.
            rc = sqlite3_bind_int64(stmt, n, qint64(v.toULongLong()));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt, n, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite take its own copy, because `b` is gone before the
            // statement runs.
            rc = sqlite3_bind_blob64(stmt, n, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            // Other types are stored as their QVariant text. A null QString inside a valid
            // QVariant arrives here and is stored as empty text, not as NULL.
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text64(stmt, n, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        _hata(QStringLiteral("Argument %1 of \"%2\" could not be bound").arg(n).arg(QString::fromUtf8(sqlite3_sql(stmt))));
}

void SqlBaglanti::_bagla(sqlite3_stmt* stmt, const QVariantList& args)
{
    _sayiKontrol(stmt, args.size());
    // SQLite numbers parameters from 1, the list from 0.
    for (int i = 0; i < args.size(); ++i)
        _degerBagla(stmt, i + 1, args.at(i));
}

// Binds the column values first and `ek` after them, as in an UPDATE whose SET stands before its
// WHERE: with columns c and d and one clause argument, these take positions 1, 2 and 3.
void SqlBaglanti::_bagla(sqlite3_stmt* stmt, const QVariantMap& degerler, const QVariantList& ek)
{
    _sayiKontrol(stmt, degerler.size() + ek.size());
    int n = 0;
    for (const QVariant& v : degerler)
        _degerBagla(stmt, ++n, v);
    for (const QVariant& v : ek)
        _degerBagla(stmt, ++n, v);
}

int SqlBaglanti::_adimAt(sqlite3_stmt* stmt)
{
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        const QString sql = QString::fromUtf8(sqlite3_sql(stmt));
        // The reset ends the failed run but reports the same error again, so `_hata` still finds
        // it on the connection.
        sqlite3_reset(stmt);
        _hata(QStringLiteral("\"%1\" failed").arg(sql));
    }
    return rc;
}

// Runs the text directly, past the statement cache. The message is copied into a QString before
// SQLite's buffer is freed.
void SqlBaglanti::calistir(const QString& sql)
{
    char* hata = nullptr;
    if (const int rc = sqlite3_exec(_db, sql.toUtf8().constData(), nullptr, nullptr, &hata); rc != SQLITE_OK) {
        const QString neden = QString::fromUtf8(hata ? hata : sqlite3_errmsg(_db));
        sqlite3_free(hata);
        const int kod = doluDiskKodu(_db, rc);
        throw VeritabaniHatasi(QStringLiteral("\"%1\" failed: %2").arg(sql, neden), kod, kod != 0);
    }
}

QList<SqlSatir> SqlBaglanti::hamSorgu(const QString& sql, const QVariantList& args)
{
    QList<SqlSatir> satirlar;
    // The kept rows are copies that share one list of column names.
    hamSorguHer(sql, args, [&satirlar](const SqlSatir& s) { satirlar.append(s); });
    return satirlar;
}

void SqlBaglanti::hamSorguHer(const QString& sql, const QVariantList& args,
                              const std::function<void(const SqlSatir&)>& her)
{
    sqlite3_stmt* stmt = _hazirla(sql);
    // A receiver that runs the same query again while this one is still
    // being read would reset the shared statement under the outer loop:
    // such an inner query gets a statement of its own.
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> kendi(nullptr, &sqlite3_finalize);
    // Busy means stepped but neither finished nor reset, which is the case while an outer call is
    // still handing out rows.
    if (sqlite3_stmt_busy(stmt)) {
        sqlite3_stmt* s = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(_db, utf8.constData(), int(utf8.size()), &s, nullptr) != SQLITE_OK) {
            sqlite3_finalize(s);
            _hata(QStringLiteral("Statement \"%1\" is not valid").arg(sql));
        }
        kendi.reset(s);
        stmt = s;
    }
    _bagla(stmt, args);
    const int kolonSayisi = sqlite3_column_count(stmt);
    auto adlar = std::make_shared<QStringList>();
    for (int c = 0; c < kolonSayisi; ++c)
        adlar->append(QString::fromUtf8(sqlite3_column_name(stmt, c)));
    SqlSatir satir;
    satir._kolonlar = std::move(adlar);
    try {
        while (_adimAt(stmt) == SQLITE_ROW) {
            // One row object, refilled for every row; a receiver that keeps it gets a copy.
            satir._degerler.clear();
            satir._degerler.reserve(kolonSayisi);
            for (int c = 0; c < kolonSayisi; ++c) {
                // The type is asked per value, not per column, because SQLite lets the rows of one
                // column hold different types.
                switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER:
                    satir._degerler.append(qint64(sqlite3_column_int64(stmt, c)));
                    break;
                case SQLITE_FLOAT:
                    satir._degerler.append(sqlite3_column_double(stmt, c));
                    break;
                case SQLITE_TEXT:
                    satir._degerler.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                                             sqlite3_column_bytes(stmt, c)));
                    break;
                case SQLITE_BLOB: {
                    const void* veri = sqlite3_column_blob(stmt, c);
                    // An empty blob comes as a null pointer with length 0, which QByteArray takes
                    // as empty.
                    satir._degerler.append(QByteArray(static_cast<const char*>(veri), sqlite3_column_bytes(stmt, c)));
                    break;
                }
                default:
                    satir._degerler.append(QVariant());
                    break;
                }
            }
            her(satir);
        }
    } catch (...) {
        // An exception from `her` leaves the statement half read. Without the reset it would stay
        // busy and keep its read open.
        sqlite3_reset(stmt);
        throw;
    }
    sqlite3_reset(stmt);
}

qint64 SqlBaglanti::ekle(const QString& tablo, const QVariantMap& degerler)
{
    // A table's inserts name the same columns every time: keep the statement
    // per table instead of building its text again for every row.
    sqlite3_stmt* stmt = nullptr;
    const auto it = _ekleHazirlari.constFind(tablo);
    // Same count and same names in the same order are required. With c, d remembered, a map of c,
    // e fails at the second name and gets its own statement.
    if (it != _ekleHazirlari.constEnd() && it->first.size() == degerler.size()
        && std::equal(degerler.keyBegin(), degerler.keyEnd(), it->first.cbegin())) {
        stmt = it->second;
    } else {
        // Table k with columns c and d gives INSERT INTO `k` (`c`,`d`) VALUES (?,?).
        QString sql = QStringLiteral("INSERT INTO `%1` (%2) VALUES (").arg(tablo, kolonListesi(degerler));
        for (int i = 0; i < degerler.size(); ++i)
            sql += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
        sql += QLatin1Char(')');
        stmt = _hazirla(sql);
        // Replaces the table's earlier entry; the older statement stays owned by `_hazirlar`.
        _ekleHazirlari.insert(tablo, {degerler.keys(), stmt});
    }
    _bagla(stmt, degerler, {});
    _adimAt(stmt);
    sqlite3_reset(stmt);
    // This is the connection's latest insert, so it must be read before another one runs.
    return sqlite3_last_insert_rowid(_db);
}

int SqlBaglanti::guncelle(const QString& tablo, const QVariantMap& degerler, const QString& where,
                          const QVariantList& whereArgs)
{
    QStringList atamalar;
    for (auto it = degerler.keyBegin(); it != degerler.keyEnd(); ++it)
        atamalar.append(QLatin1Char('`') + *it + QStringLiteral("`=?"));
    // Table k with columns c and d and a clause `b`=? gives UPDATE `k` SET `c`=?,`d`=? WHERE
    // `b`=?. An empty clause updates the whole table.
    QString sql = QStringLiteral("UPDATE `%1` SET %2").arg(tablo, atamalar.join(QLatin1Char(',')));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    sqlite3_stmt* stmt = _hazirla(sql);
    _bagla(stmt, degerler, whereArgs);
    _adimAt(stmt);
    sqlite3_reset(stmt);
    // Counts the rows the clause matched, including those whose values stayed the same.
    return sqlite3_changes(_db);
}

int SqlBaglanti::sil(const QString& tablo, const QString& where, const QVariantList& whereArgs)
{
    QString sql = QStringLiteral("DELETE FROM `%1`").arg(tablo);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    sqlite3_stmt* stmt = _hazirla(sql);
    _bagla(stmt, whereArgs);
    _adimAt(stmt);
    sqlite3_reset(stmt);
    return sqlite3_changes(_db);
}

void SqlBaglanti::sorgulaHer(const QString& tablo, const QString& where, const QVariantList& whereArgs,
                             const std::function<void(const SqlSatir&)>& her)
{
    QString sql = QStringLiteral("SELECT * FROM `%1`").arg(tablo);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    // The rows are read while `her` runs, so the statement stays open until the last one is
    // handled.
    hamSorguHer(sql, whereArgs, her);
}

QList<SqlSatir> SqlBaglanti::sorgula(const QString& tablo, const QString& where, const QVariantList& whereArgs,
                                     const QString& orderBy, int limit)
{
    QString sql = QStringLiteral("SELECT * FROM `%1`").arg(tablo);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    // A negative limit means no limit, while 0 asks for no rows at all.
    if (limit >= 0)
        sql += QStringLiteral(" LIMIT %1").arg(limit);
    return hamSorgu(sql, whereArgs);
}

void SqlBaglanti::metinFonksiyonuTanimla(const QString& ad,
                                         std::function<std::optional<QString>(QByteArrayView)> donustur)
{
    using Donustur = std::function<std::optional<QString>(QByteArrayView)>;
    // SQLite keeps this pointer for as long as the function exists and hands it to `birak` at the
    // end, so nothing here deletes it.
    auto* veri = new Donustur(std::move(donustur));
    // SQLite takes a plain function pointer, so the lambda captures nothing and gets the converter
    // through the user data.
    const auto cagir = [](sqlite3_context* baglam, int, sqlite3_value** argumanlar) {
        if (sqlite3_value_type(argumanlar[0]) != SQLITE_TEXT) {
            sqlite3_result_null(baglam);
            return;
        }
        const auto* metin = reinterpret_cast<const char*>(sqlite3_value_text(argumanlar[0]));
        // The bytes belong to SQLite and last only for this call; the converter must not keep the
        // view.
        const QByteArrayView baytlar(metin, sqlite3_value_bytes(argumanlar[0]));
        try {
            const std::optional<QString> sonuc = (*static_cast<Donustur*>(sqlite3_user_data(baglam)))(baytlar);
            if (!sonuc) {
                sqlite3_result_null(baglam);
                return;
            }
            const QByteArray utf8 = sonuc->toUtf8();
            sqlite3_result_text64(baglam, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        } catch (const std::exception& e) {
            // A C++ exception must not pass through SQLite's C code. It becomes an SQL error
            // instead, which the running statement reports as its own failure.
            sqlite3_result_error(baglam, e.what(), -1);
        }
    };
    const auto birak = [](void* v) { delete static_cast<Donustur*>(v); };
    // On failure SQLite has already released `veri` through `birak`.
    if (sqlite3_create_function_v2(_db, ad.toUtf8().constData(), 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, veri, cagir,
                                   nullptr, nullptr, birak)
        != SQLITE_OK)
        _hata(QStringLiteral("The SQL function %1 could not be made").arg(ad));
}

void SqlBaglanti::islemBaslat()
{
    if (_islemDerinligi == 0) {
        // IMMEDIATE takes the write lock now, so waiting for another process happens here and not
        // in the middle of the writes. If it fails, the depth is still 0 and no transaction counts
        // as open.
        calistir(QStringLiteral("BEGIN IMMEDIATE"));
        _islemBozuldu = false;
        _bekleyenDegisiklik = false;
        _bekleyenSilinenler.clear();
    }
    ++_islemDerinligi;
}

void SqlBaglanti::islemBitir(bool basarili)
{
    if (_islemDerinligi == 0)
        return;
    // The flag outlives the inner level. At depth 2 an inner `false` sets it and goes down to 1;
    // an outer `true` then reaches 0, rolls everything back and throws.
    if (!basarili)
        _islemBozuldu = true;
    if (--_islemDerinligi > 0)
        return;
    if (_islemBozuldu) {
        _bekleyenDegisiklik = false;
        _bekleyenSilinenler.clear();
        // Some errors (full disk, I/O) already made the engine roll back.
        if (!sqlite3_get_autocommit(_db))
            calistir(QStringLiteral("ROLLBACK"));
        // The outermost caller believes it succeeded and has to be told otherwise; one that
        // reported the failure itself already knows.
        if (basarili)
            throw VeritabaniHatasi(QStringLiteral("A part of the transaction failed; nothing was written"));
        return;
    }
    try {
        calistir(QStringLiteral("COMMIT"));
    } catch (...) {
        _bekleyenDegisiklik = false;
        _bekleyenSilinenler.clear();
        // A failed commit can leave the transaction open. The rollback goes straight to SQLite so
        // that an error of its own cannot replace the one being rethrown.
        if (!sqlite3_get_autocommit(_db))
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // The depth is already 0 here, so the notices go out with the transaction closed.
    _bildirimleriGonder();
}

void SqlBaglanti::degisiklikBildir()
{
    // A flag is enough: many changes in one transaction lead to a single stamp.
    _bekleyenDegisiklik = true;
    if (!isIslemde())
        _bildirimleriGonder();
}

void SqlBaglanti::silinenBildir(const QString& tablo, qint64 uid)
{
    _bekleyenSilinenler.append({tablo, uid});
    if (!isIslemde())
        _bildirimleriGonder();
}

void SqlBaglanti::_bildirimleriGonder()
{
    // Both pending fields are emptied before the listener is called, so a notice raised during
    // that call cannot send the same entries twice. Without a listener they are simply dropped.
    const bool degisti = std::exchange(_bekleyenDegisiklik, false);
    const auto silinenler = std::exchange(_bekleyenSilinenler, {});
    DegisiklikDinleyici* d = DegisiklikKaydi::dinleyici();
    if (!d)
        return;
    // The rows are written: a failing bookkeeping must not turn that into a
    // reported failure of the write, so it is logged instead.
    try {
        // One stamp of the last-change time covers every row of the transaction.
        if (degisti || !silinenler.isEmpty())
            d->setSonKayitUtc();
        for (const auto& [tablo, uid] : silinenler)
            d->silinenEkle(tablo, uid);
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("SqlBaglanti->bildirimleriGonder"));
    }
}
