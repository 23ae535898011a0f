#pragma once

#include "foundation/db/SqlBaglanti.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

// A table of records of class T with the generic add, update, delete, list,
// get and count operations. Each single operation, and each bulk operation as
// a whole, is one transaction: a failure leaves the rows as they were. Errors
// of the engine reach the caller as VeritabaniHatasi.
template <class T>
class TemelTabloSqlite
{
public:
    TemelTabloSqlite(std::shared_ptr<SqlBaglanti> veritabani, QString tabloAdi, QString anahtarKolonAdi)
        : _veritabani(std::move(veritabani)), _tabloAdi(std::move(tabloAdi)), _anahtarKolonAdi(std::move(anahtarKolonAdi))
    {
        if (!_veritabani)
            throw VeritabaniHatasi(QStringLiteral("The data base is not open"));
    }
    virtual ~TemelTabloSqlite() = default;

    SqlBaglanti& veritabani() const { return *_veritabani; }
    const QString& tabloAdi() const { return _tabloAdi; }
    const QString& anahtarKolonAdi() const { return _anahtarKolonAdi; }

    // Record to columns (with the key column and the time), and a row to a
    // record with empty linked lists.
    virtual QVariantMap toMap(const T& kayit) const = 0;
    virtual T getFromSqlMap(const SqlSatir& satir) const = 0;

    // --- reading
    QList<T> listeleBase(bool isBaglantili = true, const QString& where = {}, const QVariantList& whereArgs = {})
    {
        QList<T> kayitlar;
        veritabani().sorgulaHer(_tabloAdi, where, whereArgs,
                                [this, &kayitlar](const SqlSatir& s) { kayitlar.append(getFromSqlMap(s)); });
        // Linked lists are read once the table's own statement is finished.
        if (isBaglantili)
            for (T& kayit : kayitlar)
                listeleBaglantiliKayitlar(kayit);
        return kayitlar;
    }
    QList<T> listele(bool isBaglantili = true) { return listeleBase(isBaglantili); }
    std::optional<T> getirFromPrimaryKey(const QVariant& anahtar)
    {
        const auto liste = listeleBase(true, _where(), {anahtar});
        if (liste.isEmpty())
            return std::nullopt;
        return liste.first();
    }
    // The row with the largest key, without linked records.
    std::optional<T> getSonEklenen()
    {
        const auto satirlar = veritabani().sorgula(_tabloAdi, {}, {}, QLatin1Char('`') + _anahtarKolonAdi + QStringLiteral("` DESC"), 1);
        if (satirlar.isEmpty())
            return std::nullopt;
        return getFromSqlMap(satirlar.first());
    }
    qint64 kayitSayisi()
    {
        const auto satirlar = veritabani().hamSorgu(QStringLiteral("SELECT COUNT(*) FROM `%1`").arg(_tabloAdi));
        if (satirlar.isEmpty() || satirlar.first().isEmpty())
            return 0;
        return satirlar.first().at(0).toLongLong();
    }
    bool isVeriMevcut() { return kayitSayisi() > 0; }

    // --- writing one record; with a batch the statement joins its transaction
    bool ekle(T& kayit) { return _tekIslem([&] { return ekleBase(kayit, nullptr); }); }
    virtual bool ekleBase(T& kayit, SqlBatch* batch)
    {
        onEklemeOncesi(kayit);
        const qint64 rowId = veritabani().ekle(_tabloAdi, toMap(kayit));
        if (!batch && rowId < 1)
            return false;
        ekleBaglantiliKayitlar(kayit, batch);
        veritabani().degisiklikBildir();
        return true;
    }
    bool guncelle(T& kayit) { return _tekIslem([&] { return guncelleBase(kayit, nullptr); }); }
    virtual bool guncelleBase(T& kayit, SqlBatch* batch)
    {
        onEklemeOncesi(kayit);
        const int degisen = veritabani().guncelle(_tabloAdi, toMap(kayit), _where(), _whereArgs(kayit));
        if (!batch && degisen < 1)
            return false;
        guncelleBaglantiliKayitlar(kayit, batch);
        if (degisen > 0)
            veritabani().degisiklikBildir();
        return true;
    }
    bool sil(const T& kayit) { return _tekIslem([&] { return silBase(kayit, nullptr); }); }
    virtual bool silBase(const T& kayit, SqlBatch* batch)
    {
        const int silinen = veritabani().sil(_tabloAdi, _where(), _whereArgs(kayit));
        if (!batch && silinen < 1)
            return false;
        silBaglantiliKayitlar(kayit);
        onSilindi(kayit);
        return true;
    }

    // --- bulk writes: one batch, one transaction
    bool ekleToplu(QList<T>& liste) { return ekleTopluBase(liste); }
    bool ekleTopluBase(QList<T>& liste) { return _toplu(liste, [this](T& k, SqlBatch* b) { return ekleBase(k, b); }); }
    bool guncelleToplu(QList<T>& liste) { return guncelleTopluBase(liste); }
    bool guncelleTopluBase(QList<T>& liste)
    {
        struct Bitir
        {
            TemelTabloSqlite& tablo;
            ~Bitir() { tablo.topluGuncellemeBitti(); }
        };
        const Bitir bitir{*this};
        return _toplu(liste, [this](T& k, SqlBatch* b) { return guncelleBase(k, b); },
                      [this, &liste] { topluGuncellemeBasliyor(liste); });
    }
    bool silToplu(const QList<T>& liste) { return silTopluBase(liste); }
    bool silTopluBase(const QList<T>& liste)
    {
        SqlBatch batch(veritabani());
        for (const T& k : liste)
            silBase(k, &batch);
        batch.commit();
        return true;
    }

    // --- deletes by a condition: no hooks, no deleted-record entries
    bool silKosulBase(const QString& where = {}, const QVariantList& whereArgs = {})
    {
        const int silinen = veritabani().sil(_tabloAdi, where, whereArgs);
        if (silinen < 1)
            return false;
        veritabani().degisiklikBildir();
        return true;
    }
    bool silFromPrimaryKey(const QVariant& anahtar) { return silKosulBase(_where(), {anahtar}); }
    bool hepsiniSil() { return silKosulBase(); }

protected:
    // Record hooks: before every insert and update, after every delete of a record.
    virtual void onEklemeOncesi(T& kayit) {}
    virtual void onSilindi(const T& kayit) { veritabani().degisiklikBildir(); }

    // Link hooks; the answer is not used by the caller.
    virtual bool ekleBaglantiliKayitlar(T& kayit, SqlBatch* batch) { return true; }
    virtual bool guncelleBaglantiliKayitlar(T& kayit, SqlBatch* batch) { return true; }
    virtual bool silBaglantiliKayitlar(const T& kayit) { return true; }
    virtual bool listeleBaglantiliKayitlar(T& kayit) { return true; }

    // Around a bulk update: a table whose update hook reads each record's
    // stored linked rows may read them for all the records at once here, and
    // must forget them when the update ends (also when it fails).
    virtual void topluGuncellemeBasliyor(const QList<T>& liste) {}
    virtual void topluGuncellemeBitti() noexcept {}

    QString _where() const { return _anahtarKolonAdi + QStringLiteral("=?"); }
    virtual QVariantList _whereArgs(const T& kayit) const = 0;

private:
    template <class F>
    bool _tekIslem(F&& f)
    {
        IslemKapsami islem(veritabani());
        const bool sonuc = f();
        islem.tamam();
        return sonuc;
    }
    template <class F>
    bool _toplu(QList<T>& liste, F&& f, const std::function<void()>& basinda = {})
    {
        SqlBatch batch(veritabani());
        // Inside the transaction, so that what it reads is what the rows see.
        if (basinda)
            basinda();
        for (T& k : liste)
            f(k, &batch);
        batch.commit();
        return true;
    }

    std::shared_ptr<SqlBaglanti> _veritabani;
    QString _tabloAdi;
    QString _anahtarKolonAdi;
};
