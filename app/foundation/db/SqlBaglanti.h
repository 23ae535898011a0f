#pragma once

#include "foundation/db/VeritabaniHatasi.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QByteArrayView>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// One result row: column name to value. INTEGER reads as qint64, TEXT as
// QString, BLOB as QByteArray, NULL as an invalid QVariant. The rows of one
// result share their column names.
class SqlSatir
{
public:
    SqlSatir() = default;
    SqlSatir(std::shared_ptr<const QStringList> kolonlar, QVariantList degerler)
        : _kolonlar(std::move(kolonlar)), _degerler(std::move(degerler))
    {
    }
    // The value of a column; an invalid QVariant when there is no such column.
    // A reference into the row, so that reading a column copies nothing.
    const QVariant& value(const QString& kolon) const
    {
        static const QVariant yok;
        if (!_kolonlar)
            return yok;
        const qsizetype i = _indeks(kolon);
        return i < 0 ? yok : _degerler.at(i);
    }
    bool contains(const QString& kolon) const { return _kolonlar && _indeks(kolon) >= 0; }
    bool isEmpty() const { return _degerler.isEmpty(); }
    qsizetype size() const { return _degerler.size(); }
    const QVariant& at(qsizetype i) const { return _degerler.at(i); }
    QVariantMap toMap() const
    {
        QVariantMap m;
        for (qsizetype i = 0; i < _degerler.size(); ++i)
            m.insert(_kolonlar->at(i), _degerler.at(i));
        return m;
    }

private:
    friend class SqlBaglanti;
    qsizetype _indeks(const QString& kolon) const
    {
        // Column names of this system are single letters: compare those directly.
        if (kolon.size() == 1) {
            const QChar k = kolon.at(0);
            for (qsizetype i = 0; i < _kolonlar->size(); ++i) {
                const QString& ad = _kolonlar->at(i);
                if (ad.size() == 1 && ad.at(0) == k)
                    return i;
            }
            return -1;
        }
        return _kolonlar->indexOf(kolon);
    }
    std::shared_ptr<const QStringList> _kolonlar;
    QVariantList _degerler;
};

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
    // A file not there yet is created (folder too) and brought up to `surum`
    // on a worker thread, so that the next `ac` of it, which waits for that,
    // finds it ready. A failure is left for that `ac` to meet.
    static void olusturmayaBasla(const QString& yol, int surum, std::function<void(SqlBaglanti&)> olustur);
    ~SqlBaglanti();
    SqlBaglanti(const SqlBaglanti&) = delete;
    SqlBaglanti& operator=(const SqlBaglanti&) = delete;

    const QString& yol() const { return _yol; }
    int kullaniciSurumu();

    // A statement without arguments and without result rows.
    void calistir(const QString& sql);
    // Any statement with bound arguments; the result rows.
    QList<SqlSatir> hamSorgu(const QString& sql, const QVariantList& args = {});
    // The same, handing each row to `her` as it is read instead of keeping them.
    void hamSorguHer(const QString& sql, const QVariantList& args, const std::function<void(const SqlSatir&)>& her);
    void sorgulaHer(const QString& tablo, const QString& where, const QVariantList& whereArgs,
                    const std::function<void(const SqlSatir&)>& her);
    // INSERT of the given columns; the row id of the new row.
    qint64 ekle(const QString& tablo, const QVariantMap& degerler);
    // UPDATE of the given columns where the clause holds; the number of changed rows.
    int guncelle(const QString& tablo, const QVariantMap& degerler, const QString& where, const QVariantList& whereArgs);
    // DELETE where the clause holds (every row without one); the number of deleted rows.
    int sil(const QString& tablo, const QString& where, const QVariantList& whereArgs);
    // SELECT * with an optional clause, order and limit.
    QList<SqlSatir> sorgula(const QString& tablo, const QString& where = {}, const QVariantList& whereArgs = {},
                            const QString& orderBy = {}, int limit = -1);

    // Makes `ad(x)` an SQL function of this connection: a text argument
    // reaches `donustur` as its UTF-8 bytes and the function answers the
    // text it gives back, or NULL when it gives none; any other argument
    // answers NULL. `donustur` must answer the same for the same bytes.
    void metinFonksiyonuTanimla(const QString& ad, std::function<std::optional<QString>(QByteArrayView)> donustur);

    // Transactions, nested by depth: only the outermost one begins and commits.
    void islemBaslat();
    void islemBitir(bool basarili);
    bool isIslemde() const { return _islemDerinligi > 0; }

    // Change bookkeeping: passed on at once outside a transaction, after the
    // commit inside one, and dropped when the transaction rolls back.
    void degisiklikBildir();
    void silinenBildir(const QString& tablo, qint64 uid);

private:
    static std::shared_ptr<SqlBaglanti> _ac(const QString& yol, int surum,
                                            const std::function<void(SqlBaglanti&)>& olustur);
    SqlBaglanti() = default;
    sqlite3_stmt* _hazirla(const QString& sql);
    void _sayiKontrol(sqlite3_stmt* stmt, qsizetype verilen);
    void _degerBagla(sqlite3_stmt* stmt, int n, const QVariant& v);
    void _bagla(sqlite3_stmt* stmt, const QVariantList& args);
    void _bagla(sqlite3_stmt* stmt, const QVariantMap& degerler, const QVariantList& ek);
    int _adimAt(sqlite3_stmt* stmt);
    [[noreturn]] void _hata(const QString& ne);
    void _bildirimleriGonder();

    sqlite3* _db = nullptr;
    QString _yol;
    QHash<QString, sqlite3_stmt*> _hazirlar;
    // Insert statements per table with the columns they were made for.
    QHash<QString, std::pair<QStringList, sqlite3_stmt*>> _ekleHazirlari;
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
