#include "help/sistem/VeritabaniSistem.h"

#include "foundation/db/VeritabaniHatasi.h"
#include "foundation/log/LogHelper.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <exception>


VeritabaniSistem& VeritabaniSistem::inst()
{
    static VeritabaniSistem vt;
    return vt;
}

const QStringList& VeritabaniSistem::semaKomutlari()
{
    static const QStringList komutlar = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS `b` (`a` INTEGER PRIMARY KEY, `b` INTEGER , `c` INTEGER, `d` TEXT, `e` TEXT, `f` TEXT, `g` TEXT, `h` INTEGER, `k` INTEGER, `l` INTEGER, `m` TEXT)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS `c` (`a` INTEGER PRIMARY KEY, `b` INTEGER , `c` INTEGER, `d` INTEGER, `e` INTEGER)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS `a` (`a` INTEGER PRIMARY KEY, `b` INTEGER , `c` TEXT, `d` INTEGER)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS `d` (`a` INTEGER PRIMARY KEY, `b` INTEGER , `c` INTEGER, `d` INTEGER, `e` TEXT)"),
    };
    return komutlar;
}

QString VeritabaniSistem::getSqlliteVeritabaniYol()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("sistem.db"));
}

void VeritabaniSistem::init(const QString& yol)
{
    tur = VeritabaniType::sqllite;
    if (_baglanti)
        return;
    const QString dosya = yol.isEmpty() ? getSqlliteVeritabaniYol() : yol;
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    _baglanti = SqlBaglanti::ac(dosya, surum, &VeritabaniSistem::_olustur);
}

void VeritabaniSistem::_olustur(SqlBaglanti& baglanti)
{
    if (baglanti.kullaniciSurumu() < 1) {
        for (const QString& komut : semaKomutlari())
            baglanti.calistir(komut);
        return;
    }
    // A version-1 file: its tutorials get the search words column. A file
    // that already has the column is left as it is, so the upgrade never fails
    // the transaction it runs in.
    const QList<SqlSatir> kolonlar = baglanti.hamSorgu(QStringLiteral("PRAGMA table_info(b)"));
    for (const SqlSatir& kolon : kolonlar) {
        if (kolon.value(QStringLiteral("name")).toString() == QLatin1String("m"))
            return;
    }
    try {
        baglanti.calistir(QStringLiteral("ALTER TABLE b ADD COLUMN m TEXT"));
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("SqliteDb-Öğretici:_onUpgrade->öğrenci"));
    }
}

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

void VeritabaniSistem::testIcinKapat()
{
    _ogreticiGrup.reset();
    _ogretici.reset();
    _ogreticiAdim.reset();
    _ogreticiResim.reset();
    _baglanti.reset();
}
