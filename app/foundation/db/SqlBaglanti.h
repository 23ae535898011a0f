#pragma once

#include "foundation/db/VeritabaniHatasi.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// One result row: column name to value. INTEGER reads as qint64, TEXT as
// QString, BLOB as QByteArray, NULL as an invalid QVariant.
using SqlSatir = QVariantMap;

// An open SQLite data base file. Every value reaches the engine as a bound
// parameter; table and column names come only from the program's own code.
// Writes of one operation run inside one transaction (see IslemKapsami), and
// the change bookkeeping hears of them only once that transaction committed.
class SqlBaglanti
{
public:
    // Opens (or creates) the file. When its user version is below `surum`,
    // `olustur` runs and the version is set, all in one transaction.
    static std::shared_ptr<SqlBaglanti> ac(const QString& yol, int surum,
                                           const std::function<void(SqlBaglanti&)>& olustur);
    ~SqlBaglanti();
    SqlBaglanti(const SqlBaglanti&) = delete;
    SqlBaglanti& operator=(const SqlBaglanti&) = delete;

    const QString& yol() const { return _yol; }
    int kullaniciSurumu();

    // A statement without arguments and without result rows.
    void calistir(const QString& sql);
    // Any statement with bound arguments; the result rows.
    QList<SqlSatir> hamSorgu(const QString& sql, const QVariantList& args = {});
    // INSERT of the given columns; the row id of the new row.
    qint64 ekle(const QString& tablo, const QVariantMap& degerler);
    // UPDATE of the given columns where the clause holds; the number of changed rows.
    int guncelle(const QString& tablo, const QVariantMap& degerler, const QString& where, const QVariantList& whereArgs);
    // DELETE where the clause holds (every row without one); the number of deleted rows.
    int sil(const QString& tablo, const QString& where, const QVariantList& whereArgs);
    // SELECT * with an optional clause, order and limit.
    QList<SqlSatir> sorgula(const QString& tablo, const QString& where = {}, const QVariantList& whereArgs = {},
                            const QString& orderBy = {}, int limit = -1);

    // Transactions, nested by depth: only the outermost one begins and commits.
    void islemBaslat();
    void islemBitir(bool basarili);
    bool isIslemde() const { return _islemDerinligi > 0; }

    // Change bookkeeping: passed on at once outside a transaction, after the
    // commit inside one, and dropped when the transaction rolls back.
    void degisiklikBildir();
    void silinenBildir(const QString& tablo, qint64 uid);

private:
    SqlBaglanti() = default;
    sqlite3_stmt* _hazirla(const QString& sql);
    void _bagla(sqlite3_stmt* stmt, const QVariantList& args, const QString& sql);
    int _adimAt(sqlite3_stmt* stmt, const QString& sql);
    [[noreturn]] void _hata(const QString& ne);
    void _bildirimleriGonder();

    sqlite3* _db = nullptr;
    QString _yol;
    QHash<QString, sqlite3_stmt*> _hazirlar;
    int _islemDerinligi = 0;
    bool _islemBozuldu = false;
    bool _bekleyenDegisiklik = false;
    QList<std::pair<QString, qint64>> _bekleyenSilinenler;
};

// Runs a block inside a transaction: commit with `tamam()`; leaving the scope
// without it (an early return or an exception) rolls the whole outer
// transaction back.
class IslemKapsami
{
public:
    explicit IslemKapsami(SqlBaglanti& baglanti) : _baglanti(baglanti) { _baglanti.islemBaslat(); }
    ~IslemKapsami()
    {
        if (!_bitti) {
            try {
                _baglanti.islemBitir(false);
            } catch (...) {
            }
        }
    }
    void tamam()
    {
        _bitti = true;
        _baglanti.islemBitir(true);
    }
    IslemKapsami(const IslemKapsami&) = delete;
    IslemKapsami& operator=(const IslemKapsami&) = delete;

private:
    SqlBaglanti& _baglanti;
    bool _bitti = false;
};

// A batch of writes that take effect together: statements given with it run
// inside its transaction, and `commit` makes them permanent. A batch dropped
// without a commit, or a failing statement, leaves none of them.
class SqlBatch
{
public:
    explicit SqlBatch(SqlBaglanti& baglanti) : _kapsam(baglanti) {}
    void commit() { _kapsam.tamam(); }

private:
    IslemKapsami _kapsam;
};
