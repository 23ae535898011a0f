#include "help/sistem/VeritabaniSistem.h"

#include "foundation/db/SqlMetni.h"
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
    static const QStringList komutlar = [] {
        using SqlMetni::tabloOlustur;
        QStringList k;
        {
            using K = OgreticiDbTablo::Kolon;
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
