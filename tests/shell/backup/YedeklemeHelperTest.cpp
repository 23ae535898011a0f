#include "shell/backup/YedekArsivi.h"
#include "shell/backup/YedekVeritabani.h"
#include "shell/backup/YedeklemeHelper.h"

#include "../../support/DarDisk.h"
#include "../../support/DiskAdimKaydi.h"
#include "../../support/DoluDiskVeritabani.h"
#include "../../support/Sqlite3Sorgu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <zip.h>

#include <stdexcept>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* sema[] = {
    "CREATE TABLE IF NOT EXISTS `a` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` TEXT,`d` INTEGER NOT NULL )",
    "CREATE TABLE IF NOT EXISTS `b` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER NOT NULL )",
    "CREATE TABLE IF NOT EXISTS `c` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER,`d` INTEGER,`e` TEXT,`f` TEXT,`g` INTEGER,`h` INTEGER,`l` INTEGER,`k` BLOB  )",
    "CREATE TABLE IF NOT EXISTS `d` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` TEXT  NOT NULL)",
    "CREATE TABLE IF NOT EXISTS `e` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER  NOT NULL,`e` INTEGER  NOT NULL)",
    "CREATE TABLE IF NOT EXISTS `f` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER ,`e` INTEGER ,`f` TEXT )",
    "CREATE TABLE IF NOT EXISTS `g` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` TEXT,`d` INTEGER NOT NULL,`e` INTEGER NOT NULL,`f` INTEGER NOT NULL,`g` INTEGER  )",
    "CREATE TABLE IF NOT EXISTS `h` (`a` INTEGER PRIMARY KEY , `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER NOT NULL,`e` INTEGER NOT NULL,`f` INTEGER NOT NULL,`g` INTEGER NOT NULL,`h` INTEGER NOT NULL )",
    "CREATE TABLE IF NOT EXISTS `k` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER,`d` TEXT,`e` TEXT NOT NULL )",
    "CREATE TABLE IF NOT EXISTS `l` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER NOT NULL,`e` INTEGER NOT NULL )",
};

// An exam data base kept open the way the program keeps it: one connection
// in WAL mode, so recent rows may still sit in the "-wal" file.
class SahteVeritabani : public YedekVeritabani
{
public:
    explicit SahteVeritabani(const QString& yol) : _yol(yol) { ac(); }
    ~SahteVeritabani() override { kapat(); }

    QString yol() const override { return _yol; }
    void kapat() override
    {
        ++kapatmaAdedi;
        sqlite3_close(_db);
        _db = nullptr;
    }
    void ac() override
    {
        if (acmaHatasi > 0) {
            --acmaHatasi;
            throw std::runtime_error("cannot open");
        }
        if (_db)
            return;
        if (sqlite3_open(QFile::encodeName(_yol).constData(), &_db) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(_db));
        calistir("PRAGMA journal_mode=WAL");
        calistir("PRAGMA wal_autocheckpoint=0");
        for (const char* komut : sema)
            calistir(komut);
    }
    void yerineBaskasiKonacak() override
    {
        // Which file lay there when the marks were forgotten, and whether it was closed.
        unutulanDosya = dosyaNo(_yol);
        unuturkenAcik = _db != nullptr;
    }
    bool tumVerileriSil() override
    {
        for (const char* tablo : {"a", "b", "c", "d", "e", "f", "g", "h", "k", "l"})
            calistir(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tablo)).toUtf8().constData());
        return true;
    }

    void calistir(const char* sql)
    {
        char* hata = nullptr;
        if (sqlite3_exec(_db, sql, nullptr, nullptr, &hata) != SQLITE_OK) {
            const std::string metin = hata ? hata : "?";
            sqlite3_free(hata);
            throw std::runtime_error(metin);
        }
    }
    qint64 say(const char* tablo)
    {
        sqlite3_stmt* komut = nullptr;
        const QByteArray sql = QByteArray("SELECT count(*) FROM ") + tablo;
        sqlite3_prepare_v2(_db, sql.constData(), -1, &komut, nullptr);
        qint64 adet = -1;
        if (sqlite3_step(komut) == SQLITE_ROW)
            adet = sqlite3_column_int64(komut, 0);
        sqlite3_finalize(komut);
        return adet;
    }
    bool acik() const { return _db != nullptr; }
    sqlite3* baglanti() const { return _db; }

    // The file's inode: a file put in place by renaming has another.
    static qint64 dosyaNo(const QString& yol)
    {
        struct stat st;
        return ::stat(QFile::encodeName(yol).constData(), &st) == 0 ? qint64(st.st_ino) : -1;
    }

    int kapatmaAdedi = 0;
    int acmaHatasi = 0;
    qint64 unutulanDosya = 0;
    bool unuturkenAcik = false;

private:
    QString _yol;
    sqlite3* _db = nullptr;
};

QString uygulamaKlasoru()
{
    const QString klasor = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(klasor);
    return klasor;
}

// A ZIP made of the given entries (name → bytes), written with the ZIP library.
QString zipYaz(const QString& yol, const QList<QPair<QString, QByteArray>>& girisler)
{
    int kod = 0;
    zip_t* arsiv = zip_open(QFile::encodeName(yol).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    EXPECT_NE(arsiv, nullptr);
    for (const auto& [ad, icerik] : girisler) {
        void* kopya = malloc(static_cast<size_t>(icerik.size()) + 1);
        memcpy(kopya, icerik.constData(), static_cast<size_t>(icerik.size()));
        zip_source_t* kaynak = zip_source_buffer(arsiv, kopya, static_cast<zip_uint64_t>(icerik.size()), 1);
        EXPECT_GE(zip_file_add(arsiv, ad.toUtf8().constData(), kaynak, ZIP_FL_ENC_UTF_8), 0) << ad.toStdString();
    }
    EXPECT_EQ(zip_close(arsiv), 0);
    return yol;
}

QByteArray dosyaOku(const QString& yol)
{
    QFile f(yol);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

class YedeklemeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vtYolu = QDir(uygulamaKlasoru()).filePath(QStringLiteral("virelsa1.db"));
        QFile::remove(vtYolu);
        QFile::remove(vtYolu + QStringLiteral("-wal"));
        QFile::remove(vtYolu + QStringLiteral("-shm"));
        vt = std::make_unique<SahteVeritabani>(vtYolu);
        vt->calistir("INSERT INTO k VALUES (1, 10, 1, 'A', 'Salon A')");
        vt->calistir("INSERT INTO c (a, b, c, d, e, f) VALUES (2, 10, 9, 101, 'Ada', 'Yilmaz')");
        vt->calistir("INSERT INTO c (a, b, c, d, e, f) VALUES (3, 10, 9, 102, 'Can', 'Demir')");
        vt->kapatmaAdedi = 0;
    }

    // A second, independent exam data base packed the way a backup is.
    QByteArray baskaSinavVeritabani(const char* ekSql = nullptr)
    {
        const QString yol = klasor.filePath(QStringLiteral("baska.db"));
        QFile::remove(yol);
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(yol).constData(), &db);
        for (const char* komut : sema)
            sqlite3_exec(db, komut, nullptr, nullptr, nullptr);
        if (ekSql)
            sqlite3_exec(db, ekSql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return dosyaOku(yol);
    }

    QTemporaryDir klasor;
    QString vtYolu;
    std::unique_ptr<SahteVeritabani> vt;
};

TEST(YedekDosyaAdTest, GunAyYilSaatDakika)
{
    const struct { QDateTime an; const char* ad; } durumlar[] = {
        {QDateTime(QDate(2026, 12, 13), QTime(17, 48)), "VirelsaYedek_13_12_2026_17_48.vrsy"},
        {QDateTime(QDate(2027, 3, 5), QTime(9, 7)), "VirelsaYedek_05_03_2027_09_07.vrsy"},
        {QDateTime(QDate(2026, 1, 1), QTime(0, 0)), "VirelsaYedek_01_01_2026_00_00.vrsy"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(YedeklemeHelper::getYedekDosyaAd(d.an).toStdString(), d.ad);
}

TEST(YedekArsiviTest, GirisAdlariDenetlenir)
{
    const struct { const char* ad; bool guvenli; } durumlar[] = {
        {"virelsa1.db", true}, {"klasor/virelsa1.db", true}, {"a..b", true},
        {"../x", false}, {"klasor/../../x", false}, {"/etc/passwd", false}, {"\\x", false},
        {"..\\x", false}, {"C:/x", false}, {"c:x", false}, {"", false}, {"..", false},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(YedekArsivi::girisGuvenli(QString::fromUtf8(d.ad)), d.guvenli) << d.ad;
}

TEST_F(YedeklemeTest, YedekTekGirisliZipVeWalIcindekiKayitlarDahil)
{
    // The last row sits only in the "-wal" file: a plain file copy would miss it.
    vt->calistir("INSERT INTO c (a, b, c, d, e, f) VALUES (4, 10, 9, 103, 'Efe', 'Kaya')");
    ASSERT_GT(QFileInfo(vtYolu + QStringLiteral("-wal")).size(), 0);

    YedeklemeHelper helper(*vt);
    const YedekSonuc sonuc = helper.yedekOlustur(QDateTime(QDate(2026, 12, 13), QTime(17, 48)));
    ASSERT_TRUE(sonuc.basarili()) << sonuc.aciklama.toStdString();
    EXPECT_EQ(QFileInfo(sonuc.dosya).fileName(), QStringLiteral("VirelsaYedek_13_12_2026_17_48.vrsy"));
    EXPECT_EQ(QFileInfo(sonuc.dosya).absolutePath(), QFileInfo(YedeklemeHelper::getGeciciKlasor()).absoluteFilePath());
    EXPECT_EQ(vt->kapatmaAdedi, 0) << "a backup never closes the program's connection";

    // Checked with the independent tools: the archive and the data base in it.
    QProcess unzipT;
    unzipT.start(QStringLiteral("unzip"), {QStringLiteral("-t"), sonuc.dosya});
    ASSERT_TRUE(unzipT.waitForFinished(10000));
    EXPECT_EQ(unzipT.exitCode(), 0) << unzipT.readAllStandardOutput().toStdString();
    QProcess unzipL;
    unzipL.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), sonuc.dosya});
    ASSERT_TRUE(unzipL.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(unzipL.readAllStandardOutput()).trimmed(), QStringLiteral("virelsa1.db"));

    QProcess cikar;
    cikar.start(QStringLiteral("unzip"), {QStringLiteral("-o"), sonuc.dosya, QStringLiteral("-d"), klasor.path()});
    ASSERT_TRUE(cikar.waitForFinished(10000));
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {klasor.filePath(QStringLiteral("virelsa1.db")),
                                             QStringLiteral("SELECT group_concat(e, ',') FROM (SELECT e FROM c ORDER BY a)")});
    ASSERT_TRUE(sqlite.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed(), QStringLiteral("Ada,Can,Efe"));
}

TEST_F(YedeklemeTest, GeriYuklemeKayitlariGeriGetirir)
{
    const qint64 eskiDosya = SahteVeritabani::dosyaNo(vtYolu);
    YedeklemeHelper helper(*vt);
    int geriYuklendi = 0;
    helper.geriYuklendi = [&] { ++geriYuklendi; };
    const YedekSonuc yedek = helper.yedekOlustur();
    ASSERT_TRUE(yedek.basarili()) << yedek.aciklama.toStdString();

    // Change the data after the backup: a new hall, one student gone.
    vt->calistir("INSERT INTO k VALUES (5, 11, 2, 'B', 'Salon B')");
    vt->calistir("DELETE FROM c WHERE a = 2");
    ASSERT_EQ(vt->say("k"), 2);
    ASSERT_EQ(vt->say("c"), 1);

    const YedekSonuc sonuc = helper.yedekGeriYukle(yedek.dosya);
    ASSERT_TRUE(sonuc.basarili()) << sonuc.aciklama.toStdString();
    EXPECT_TRUE(vt->acik());
    EXPECT_EQ(vt->say("k"), 1);
    EXPECT_EQ(vt->say("c"), 2);
    EXPECT_EQ(geriYuklendi, 1);
    // The marks that speak for the file were forgotten while the old one
    // still lay there: a cut right after the swap leaves none of them.
    EXPECT_EQ(vt->unutulanDosya, eskiDosya);
    EXPECT_NE(SahteVeritabani::dosyaNo(vtYolu), eskiDosya);
    EXPECT_FALSE(vt->unuturkenAcik);
    // The backup file stays in the scratch folder; no work folder is left behind.
    EXPECT_TRUE(QFileInfo::exists(yedek.dosya));
    const QStringList artiklar = QDir(uygulamaKlasoru()).entryList({QStringLiteral(".geri_yukleme-*")},
                                                                   QDir::Dirs | QDir::Hidden);
    EXPECT_TRUE(artiklar.isEmpty()) << artiklar.join(u' ').toStdString();
}

// The restored file is on the disk before the rename puts it over the live
// data base, and the rename on the disk after it: a power cut just after a
// restore leaves the old data base or the whole restored one.
TEST_F(YedeklemeTest, GeriYuklenenDosyaYerineKonmadanDiskeYazilir)
{
    YedeklemeHelper helper(*vt);
    const YedekSonuc yedek = helper.yedekOlustur();
    ASSERT_TRUE(yedek.basarili()) << yedek.aciklama.toStdString();
    vt->calistir("DELETE FROM c WHERE a = 2");

    DiskAdimKaydi kayit;
    const YedekSonuc sonuc = helper.yedekGeriYukle(yedek.dosya);
    ASSERT_TRUE(sonuc.basarili()) << sonuc.aciklama.toStdString();
    EXPECT_EQ(vt->say("c"), 2);
    using Tur = DiskAdimKaydi::Tur;
    ASSERT_EQ(kayit.turler(), (QList<Tur>{Tur::dosyaEsitle, Tur::yenidenAdlandir, Tur::klasorEsitle}));
    EXPECT_EQ(kayit.adimlar[0].yol, kayit.adimlar[1].yol) << "the file synced is the file renamed";
    EXPECT_EQ(kayit.adimlar[1].hedef, DiskAdimKaydi::mutlak(vtYolu));
    EXPECT_EQ(kayit.adimlar[2].yol, QFileInfo(vtYolu).absolutePath());
}

// A restored file the disk will not take is never put in place: the restore
// fails, and the live data base keeps its rows and stays open.
TEST_F(YedeklemeTest, DiskeYazilamayanGeriYuklemeVeriyeDokunmaz)
{
    YedeklemeHelper helper(*vt);
    int geriYuklendi = 0;
    helper.geriYuklendi = [&] { ++geriYuklendi; };
    const YedekSonuc yedek = helper.yedekOlustur();
    ASSERT_TRUE(yedek.basarili()) << yedek.aciklama.toStdString();
    vt->calistir("INSERT INTO k VALUES (5, 11, 2, 'B', 'Salon B')");
    const qint64 canliDosya = SahteVeritabani::dosyaNo(vtYolu);

    DiskAdimKaydi kayit;
    kayit.dosyaEsitlemeBozuk = true;
    const YedekSonuc sonuc = helper.yedekGeriYukle(yedek.dosya);
    EXPECT_EQ(sonuc.hata, YedekHata::yerlestirilemedi) << sonuc.aciklama.toStdString();
    EXPECT_EQ(geriYuklendi, 0);
    EXPECT_TRUE(vt->acik());
    EXPECT_EQ(vt->say("k"), 2) << "the row written after the backup is still there";
    EXPECT_EQ(SahteVeritabani::dosyaNo(vtYolu), canliDosya);
}

// A sync the disk refuses is told in the system's words (a file object alone
// only knows "Unknown error"): the failure's text is what the log receives.
TEST_F(YedeklemeTest, EsitlenemeyenGeriYuklemeSisteminSozuyleGunlugeYazilir)
{
    YedeklemeHelper helper(*vt);
    const YedekSonuc yedek = helper.yedekOlustur();
    ASSERT_TRUE(yedek.basarili()) << yedek.aciklama.toStdString();
    for (const int kod : {EIO, ENOSPC}) {
        const QString sistemin = QString::fromLocal8Bit(std::strerror(kod));
        SCOPED_TRACE(sistemin.toStdString());
        DiskAdimKaydi kayit;
        kayit.veriEsitlemeHatasi = kod;
        const YedekSonuc sonuc = helper.yedekGeriYukle(yedek.dosya);
        EXPECT_EQ(sonuc.hata, YedekHata::yerlestirilemedi) << sonuc.aciklama.toStdString();
        EXPECT_TRUE(sonuc.aciklama.contains(sistemin)) << sonuc.aciklama.toStdString();
        EXPECT_FALSE(sonuc.aciklama.contains(QStringLiteral("Unknown error"))) << sonuc.aciklama.toStdString();
        EXPECT_EQ(vt->say("c"), 2);
    }
}

// A backup whose data base this computer's disk will not take while it is
// unpacked is a failure of the disk, told in the system's words, never a
// damaged backup; the live data is untouched.
TEST_F(YedeklemeTest, CikarilirkenDiskeSigmayanYedekBozukSayilmaz)
{
    YedeklemeHelper helper(*vt);
    const YedekSonuc yedek = helper.yedekOlustur();
    ASSERT_TRUE(yedek.basarili()) << yedek.aciklama.toStdString();
    const QByteArray onceki = dosyaOku(vtYolu);
    YedekSonuc sonuc;
    {
        const DosyaBoyuSiniri sinir(4096);
        ASSERT_TRUE(sinir.kuruldu());
        sonuc = helper.yedekGeriYukle(yedek.dosya);
    }
    EXPECT_EQ(sonuc.hata, YedekHata::yerlestirilemedi) << sonuc.aciklama.toStdString();
    EXPECT_TRUE(sonuc.aciklama.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << sonuc.aciklama.toStdString();
    EXPECT_FALSE(sonuc.aciklama.contains(QStringLiteral("Unknown error"))) << sonuc.aciklama.toStdString();
    EXPECT_EQ(dosyaOku(vtYolu), onceki);
    EXPECT_EQ(vt->say("c"), 2);
}

// Every entry of a folder, hidden ones included, as "a,b".
QString klasorIcerigi(const QString& klasor)
{
    return QDir(klasor).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name).join(u',');
}

// A backup on a full disk fails as a full disk, wherever the disk runs out:
// while the data base is copied, or while the archive is written. Nothing
// half made is left in the scratch folder, and a backup already there
// under the same name keeps its bytes.
TEST_F(YedeklemeTest, DoluDiskteYedekDiskDoluDerVeYarimDosyaBirakmaz)
{
    // An incompressible picture makes the archive about as large as the copy.
    QByteArray resim(256 * 1024, Qt::Uninitialized);
    for (char& c : resim)
        c = char(QRandomGenerator::global()->generate());
    sqlite3_stmt* komut = nullptr;
    vt->calistir("PRAGMA wal_checkpoint(TRUNCATE)");
    ASSERT_EQ(sqlite3_prepare_v2(vt->baglanti(), "UPDATE c SET k = ? WHERE a = 2", -1, &komut, nullptr), SQLITE_OK);
    sqlite3_bind_blob(komut, 1, resim.constData(), int(resim.size()), SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(komut), SQLITE_DONE);
    sqlite3_finalize(komut);
    vt->calistir("PRAGMA wal_checkpoint(TRUNCATE)");
    const qint64 kopyaBoyu = QFileInfo(vtYolu).size();
    ASSERT_GT(kopyaBoyu, resim.size());

    const QDateTime an(QDate(2026, 12, 13), QTime(17, 48));
    const QString ad = YedeklemeHelper::getYedekDosyaAd(an);
    const struct { const char* nerede; qint64 bosBirak; YedekHata beklenen; } durumlar[] = {
        {"copying the data base", 0, YedekHata::veritabaniOkunamadi},
        // The copy fits, with room for its journal; the archive does not.
        {"writing the archive", kopyaBoyu + 64 * 1024, YedekHata::arsivYazilamadi},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.nerede);
        KucukDisk disk("size=2m");
        if (!disk.kuruldu())
            GTEST_SKIP() << "no right to mount a small disk here";
        const KlasorBagi gecici(YedeklemeHelper::geciciKlasorYolu(), disk.yol());
        ASSERT_TRUE(gecici.kuruldu());
        {
            QFile onceki(disk.dosya(ad));
            ASSERT_TRUE(onceki.open(QIODevice::WriteOnly));
            onceki.write("an earlier backup");
        }
        ASSERT_TRUE(disk.doldur(d.bosBirak));

        const YedekSonuc sonuc = YedeklemeHelper(*vt).yedekOlustur(an);

        EXPECT_EQ(sonuc.hata, d.beklenen) << sonuc.aciklama.toStdString();
        EXPECT_EQ(sonuc.hataKodu, ENOSPC) << sonuc.aciklama.toStdString();
        EXPECT_TRUE(sonuc.isDiskHatasi());
        EXPECT_TRUE(sonuc.dosya.isEmpty());
        EXPECT_EQ(klasorIcerigi(disk.yol()), QStringLiteral(".dolgu,") + ad);
        EXPECT_EQ(dosyaOku(disk.dosya(ad)), QByteArray("an earlier backup"));
    }
    EXPECT_EQ(vt->say("c"), 2);
}

// A restore on a full disk fails as a full disk and leaves the data base as
// it was, with no work folder or unpacked copy beside it.
TEST_F(YedeklemeTest, DoluDiskteGeriYuklemeDiskDoluDerVeVeriyeDokunmaz)
{
    KucukDisk disk("size=1m");
    if (!disk.kuruldu())
        GTEST_SKIP() << "no right to mount a small disk here";
    SahteVeritabani diskteki(disk.dosya(QStringLiteral("virelsa1.db")));
    diskteki.calistir("INSERT INTO k VALUES (1, 10, 1, 'A', 'Salon A')");
    const YedekSonuc yedek = YedeklemeHelper(*vt).yedekOlustur();
    ASSERT_TRUE(yedek.basarili()) << yedek.aciklama.toStdString();
    diskteki.calistir("PRAGMA wal_checkpoint(TRUNCATE)");
    const QByteArray onceki = dosyaOku(disk.dosya(QStringLiteral("virelsa1.db")));
    ASSERT_TRUE(disk.doldur());
    YedeklemeHelper helper(diskteki);
    int geriYuklendi = 0;
    helper.geriYuklendi = [&] { ++geriYuklendi; };

    const YedekSonuc sonuc = helper.yedekGeriYukle(yedek.dosya);

    EXPECT_EQ(sonuc.hata, YedekHata::yerlestirilemedi) << sonuc.aciklama.toStdString();
    EXPECT_EQ(sonuc.hataKodu, ENOSPC) << sonuc.aciklama.toStdString();
    EXPECT_TRUE(sonuc.isDiskHatasi());
    EXPECT_EQ(geriYuklendi, 0);
    EXPECT_EQ(diskteki.kapatmaAdedi, 0) << "refused before the data base was closed";
    EXPECT_EQ(dosyaOku(disk.dosya(QStringLiteral("virelsa1.db"))), onceki);
    EXPECT_EQ(diskteki.say("k"), 1);
    EXPECT_EQ(diskteki.say("c"), 0);
    EXPECT_EQ(klasorIcerigi(disk.yol()), QStringLiteral(".dolgu,virelsa1.db,virelsa1.db-shm,virelsa1.db-wal"));
}

// A school's data base of `adet` students, about 420 bytes each, with every
// row in the main file.
void okulDoldur(SahteVeritabani& vt, int adet)
{
    vt.calistir("BEGIN");
    for (int i = 0; i < adet; ++i) {
        const QByteArray sql = QStringLiteral("INSERT INTO c (a, b, c, d, e, f) VALUES (%1, 10, 9, %1, 'Ogrenci %1', '%2')")
                                   .arg(1000 + i)
                                   .arg(QString(400, QLatin1Char('x')))
                                   .toUtf8();
        vt.calistir(sql.constData());
    }
    vt.calistir("COMMIT");
    vt.calistir("PRAGMA wal_checkpoint(TRUNCATE)");
}

// A restore on a disk with room for the restored file but not for a copy of
// the current data base is refused before anything is touched: the data
// base keeps its bytes and opens with every student, even where the
// restored file would not have opened.
TEST_F(YedeklemeTest, OncekiVeriyeYerYoksaGeriYuklemeReddedilir)
{
    KucukDisk disk("size=2m");
    if (!disk.kuruldu())
        GTEST_SKIP() << "no right to mount a small disk here";
    const QString okulYolu = disk.dosya(QStringLiteral("virelsa1.db"));
    SahteVeritabani okul(okulYolu);
    const int ogrenciAdedi = 1800;
    okulDoldur(okul, ogrenciAdedi);
    ASSERT_GT(QFileInfo(okulYolu).size(), 800 * 1024);
    const YedekSonuc yedek = YedeklemeHelper(*vt).yedekOlustur();
    ASSERT_TRUE(yedek.basarili()) << yedek.aciklama.toStdString();
    const QByteArray onceki = dosyaOku(okulYolu);
    ASSERT_TRUE(disk.doldur(200 * 1024));
    YedeklemeHelper helper(okul);
    int geriYuklendi = 0;
    helper.geriYuklendi = [&] { ++geriYuklendi; };
    okul.kapatmaAdedi = 0;
    okul.acmaHatasi = 1; // the restored file would not open

    const YedekSonuc sonuc = helper.yedekGeriYukle(yedek.dosya);

    EXPECT_EQ(sonuc.hata, YedekHata::yerlestirilemedi) << sonuc.aciklama.toStdString();
    EXPECT_EQ(sonuc.hataKodu, ENOSPC) << sonuc.aciklama.toStdString();
    EXPECT_TRUE(sonuc.isDiskHatasi());
    EXPECT_EQ(geriYuklendi, 0);
    EXPECT_EQ(okul.kapatmaAdedi, 0) << "refused before the data base was closed";
    EXPECT_EQ(dosyaOku(okulYolu), onceki);
    EXPECT_EQ(okul.say("c"), ogrenciAdedi);
    EXPECT_EQ(klasorIcerigi(disk.yol()), QStringLiteral(".dolgu,virelsa1.db,virelsa1.db-shm,virelsa1.db-wal"));
    EXPECT_EQ(sqlite3Sorgu(okulYolu, QStringLiteral("PRAGMA quick_check")), QStringList{QStringLiteral("ok")});
    EXPECT_EQ(sqlite3Sorgu(okulYolu, QStringLiteral("SELECT count(*), min(a), max(a) FROM c")),
              QStringList{QStringLiteral("%1|1000|%2").arg(ogrenciAdedi).arg(1000 + ogrenciAdedi - 1)});
}

// The copy of the current data base that a restore keeps is whole and on the
// disk, or the restore is refused with the system's reason: a write or a
// sync the disk refuses (a quota, an input/output error) stops it before
// anything is touched.
TEST_F(YedeklemeTest, OncekiVerininKopyasiDiskeYazilamazsaGeriYuklemeReddedilir)
{
    YedeklemeHelper helper(*vt);
    int geriYuklendi = 0;
    helper.geriYuklendi = [&] { ++geriYuklendi; };
    const YedekSonuc yedek = helper.yedekOlustur();
    ASSERT_TRUE(yedek.basarili()) << yedek.aciklama.toStdString();
    vt->calistir("INSERT INTO k VALUES (5, 11, 2, 'B', 'Salon B')");
    vt->calistir("PRAGMA wal_checkpoint(TRUNCATE)");
    const QByteArray onceki = dosyaOku(vtYolu);
    using Adim = DoluDiskVeritabani::Adim;
    const struct { const char* ad; int kod; Adim adim; } durumlar[] = {
        {"quota at a write", EDQUOT, Adim::yazma},
        {"input/output error at a write", EIO, Adim::yazma},
        {"input/output error at the sync", EIO, Adim::esitleme},
        {"no space at a write", ENOSPC, Adim::yazma},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        vt->kapatmaAdedi = 0;
        YedekSonuc sonuc;
        {
            const DoluDiskVeritabani::Red red("/onceki.db", d.kod, d.adim);
            sonuc = helper.yedekGeriYukle(yedek.dosya);
        }
        EXPECT_EQ(sonuc.hata, YedekHata::yerlestirilemedi) << sonuc.aciklama.toStdString();
        EXPECT_EQ(sonuc.hataKodu, d.kod) << sonuc.aciklama.toStdString();
        EXPECT_TRUE(sonuc.isDiskHatasi());
        EXPECT_EQ(geriYuklendi, 0);
        EXPECT_EQ(vt->kapatmaAdedi, 0);
        EXPECT_EQ(dosyaOku(vtYolu), onceki);
        EXPECT_EQ(vt->say("k"), 2);
        EXPECT_EQ(vt->say("c"), 2);
    }
    // Nothing of the refusals is left: the next restore runs.
    ASSERT_TRUE(helper.yedekGeriYukle(yedek.dosya).basarili());
    EXPECT_EQ(vt->say("k"), 1);
}

// A backup whose copy of the data base the disk refuses carries the
// system's reason, whatever it is, so that the user reads a full disk (a
// quota too) or that the data was not saved, never a bare failure.
TEST_F(YedeklemeTest, KopyasiYazilamayanYedekSisteminNedeniniTasir)
{
    for (const int kod : {EDQUOT, EIO, ENOSPC}) {
        SCOPED_TRACE(std::strerror(kod));
        YedekSonuc sonuc;
        {
            const DoluDiskVeritabani::Red red("/.yedek-", kod);
            sonuc = YedeklemeHelper(*vt).yedekOlustur();
        }
        EXPECT_EQ(sonuc.hata, YedekHata::veritabaniOkunamadi) << sonuc.aciklama.toStdString();
        EXPECT_EQ(sonuc.hataKodu, kod) << sonuc.aciklama.toStdString();
        EXPECT_TRUE(sonuc.isDiskHatasi());
        EXPECT_TRUE(sonuc.dosya.isEmpty());
        EXPECT_EQ(QDir(YedeklemeHelper::geciciKlasorYolu())
                      .entryList({QStringLiteral(".yedek-*")}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList());
    }
    EXPECT_EQ(vt->say("c"), 2);
}

// Failures that are not this computer's disk are not told as one.
TEST_F(YedeklemeTest, BozukYedekDiskHatasiSayilmaz)
{
    const QString arsiv = zipYaz(klasor.filePath(QStringLiteral("v.vrsy")), {{QStringLiteral("virelsa1.db"), QByteArray(4096, 'x')}});
    const YedekSonuc sonuc = YedeklemeHelper(*vt).yedekGeriYukle(arsiv);
    EXPECT_EQ(sonuc.hata, YedekHata::veritabaniGecersiz);
    EXPECT_EQ(sonuc.hataKodu, 0);
    EXPECT_FALSE(sonuc.isDiskHatasi());
}

TEST_F(YedeklemeTest, GeciciKlasordenSecilenYedekDeGeriYuklenir)
{
    YedeklemeHelper helper(*vt);
    const YedekSonuc yedek = helper.yedekOlustur();
    ASSERT_TRUE(yedek.basarili());
    vt->tumVerileriSil();
    ASSERT_TRUE(helper.yedekGeriYukle(yedek.dosya).basarili());
    EXPECT_EQ(vt->say("c"), 2);
}

struct KotuArsiv
{
    const char* ad;
    YedekHata beklenen;
};

class KotuArsivTest : public YedeklemeTest, public ::testing::WithParamInterface<KotuArsiv>
{
protected:
    QString arsivYap(const QString& tur)
    {
        const QString yol = klasor.filePath(tur + QStringLiteral(".vrsy"));
        const QByteArray saglam = baskaSinavVeritabani("INSERT INTO k VALUES (9, 1, 1, 'Z', 'Kotu')");
        if (tur == QLatin1String("tehlikeli"))
            return zipYaz(yol, {{QStringLiteral("../x"), QByteArray("kotu")}, {QStringLiteral("virelsa1.db"), saglam}});
        if (tur == QLatin1String("mutlak"))
            return zipYaz(yol, {{QStringLiteral("virelsa1.db"), saglam}, {QStringLiteral("/tmp/virelsa-x"), QByteArray("kotu")}});
        if (tur == QLatin1String("veritabaniDegil"))
            return zipYaz(yol, {{QStringLiteral("virelsa1.db"), QByteArray(4096, 'x')}});
        if (tur == QLatin1String("zipDegil")) {
            QFile f(yol);
            f.open(QIODevice::WriteOnly);
            f.write("Bu bir yedek dosyasi degil.\n");
            return yol;
        }
        if (tur == QLatin1String("kesik")) {
            YedeklemeHelper helper(*vt);
            const QByteArray tam = dosyaOku(zipYaz(yol, {{QStringLiteral("virelsa1.db"), saglam}}));
            QFile f(yol);
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            f.write(tam.left(tam.size() / 2));
            return yol;
        }
        if (tur == QLatin1String("bozuk")) {
            // Bytes changed inside the packed data base: the checksum no longer fits.
            QByteArray tam = dosyaOku(zipYaz(yol, {{QStringLiteral("virelsa1.db"), saglam}}));
            for (int i = 60; i < 90; ++i)
                tam[i] = static_cast<char>(tam[i] ^ 0x5a);
            QFile f(yol);
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            f.write(tam);
            return yol;
        }
        if (tur == QLatin1String("vtYok"))
            return zipYaz(yol, {{QStringLiteral("baska.db"), saglam}});
        if (tur == QLatin1String("ikiVt"))
            return zipYaz(yol, {{QStringLiteral("virelsa1.db"), saglam}, {QStringLiteral("eski/virelsa1.db"), saglam}});
        if (tur == QLatin1String("tablolarEksik")) {
            const QString db = klasor.filePath(QStringLiteral("bos.db"));
            sqlite3* h = nullptr;
            sqlite3_open(QFile::encodeName(db).constData(), &h);
            sqlite3_exec(h, "CREATE TABLE a (a INTEGER PRIMARY KEY)", nullptr, nullptr, nullptr);
            sqlite3_close(h);
            return zipYaz(yol, {{QStringLiteral("virelsa1.db"), dosyaOku(db)}});
        }
        if (tur == QLatin1String("bomba")) {
            // A sound data base followed by 100 MiB of zeros: SQLite would open
            // it, but it packs to about 100 KB, far beyond what a backup may.
            const QString buyuk = klasor.filePath(QStringLiteral("bomba.db"));
            QFile f(buyuk);
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            f.write(saglam);
            f.resize(qint64(100) << 20); // sparse: costs no disk here
            f.close();
            int kod = 0;
            zip_t* arsiv = zip_open(QFile::encodeName(yol).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
            zip_source_t* kaynak = zip_source_file(arsiv, QFile::encodeName(buyuk).constData(), 0, -1);
            EXPECT_GE(zip_file_add(arsiv, "virelsa1.db", kaynak, ZIP_FL_ENC_UTF_8), 0);
            EXPECT_EQ(zip_close(arsiv), 0);
            QFile::remove(buyuk);
            return yol;
        }
        if (tur == QLatin1String("yok"))
            return klasor.filePath(QStringLiteral("bulunmayan.vrsy"));
        ADD_FAILURE() << tur.toStdString();
        return {};
    }
};

TEST_P(KotuArsivTest, ReddedilirVeVeriDokunulmaz)
{
    const QByteArray onceki = dosyaOku(vtYolu);
    const QString arsiv = arsivYap(QString::fromUtf8(GetParam().ad));
    YedeklemeHelper helper(*vt);
    int geriYuklendi = 0;
    helper.geriYuklendi = [&] { ++geriYuklendi; };

    const YedekSonuc sonuc = helper.yedekGeriYukle(arsiv);

    EXPECT_FALSE(sonuc.basarili());
    EXPECT_EQ(sonuc.hata, GetParam().beklenen) << sonuc.aciklama.toStdString();
    EXPECT_FALSE(sonuc.aciklama.isEmpty());
    EXPECT_EQ(geriYuklendi, 0);
    // Refused before anything was touched: the connection was never closed.
    EXPECT_EQ(vt->kapatmaAdedi, 0);
    EXPECT_TRUE(vt->acik());
    EXPECT_EQ(vt->say("k"), 1);
    EXPECT_EQ(vt->say("c"), 2);
    EXPECT_EQ(dosyaOku(vtYolu), onceki);
    EXPECT_FALSE(QFileInfo::exists(QDir(klasor.path()).filePath(QStringLiteral("../x"))));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/virelsa-x")));
}

// The unpacking bomb is a sound archive, refused by the size it declares
// alone, and leaves no working folder and no unpacked copy behind.
TEST_F(KotuArsivTest, AcilmaBombasiBoyuylaReddedilirVeIzBirakmaz)
{
    const QString arsiv = arsivYap(QStringLiteral("bomba"));
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), arsiv});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
    const QByteArray onceki = dosyaOku(vtYolu);
    YedeklemeHelper helper(*vt);

    const YedekSonuc sonuc = helper.yedekGeriYukle(arsiv);

    EXPECT_EQ(sonuc.hata, YedekHata::arsivOkunamadi) << sonuc.aciklama.toStdString();
    // Refused on the size it declares, before a byte of it is unpacked.
    EXPECT_TRUE(sonuc.aciklama.contains(QStringLiteral("declares 104857600 bytes"))) << sonuc.aciklama.toStdString();
    EXPECT_EQ(dosyaOku(vtYolu), onceki);
    EXPECT_EQ(vt->say("c"), 2);
    const QStringList kalanlar = QDir(QFileInfo(vtYolu).absolutePath())
        .entryList({QStringLiteral(".geri_yukleme-*")}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_TRUE(kalanlar.isEmpty()) << kalanlar.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Arsivler, KotuArsivTest,
    ::testing::Values(KotuArsiv{"tehlikeli", YedekHata::tehlikeliGiris},
                      KotuArsiv{"mutlak", YedekHata::tehlikeliGiris},
                      KotuArsiv{"veritabaniDegil", YedekHata::veritabaniGecersiz},
                      KotuArsiv{"zipDegil", YedekHata::arsivOkunamadi},
                      KotuArsiv{"kesik", YedekHata::arsivOkunamadi},
                      KotuArsiv{"bozuk", YedekHata::arsivOkunamadi},
                      KotuArsiv{"vtYok", YedekHata::veritabaniBulunamadi},
                      KotuArsiv{"ikiVt", YedekHata::birdenFazlaVeritabani},
                      KotuArsiv{"tablolarEksik", YedekHata::tablolarEksik},
                      KotuArsiv{"yok", YedekHata::arsivOkunamadi},
                      KotuArsiv{"bomba", YedekHata::arsivOkunamadi}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

TEST_F(YedeklemeTest, AcilamayanGeriYuklemeOncekiVeriyiGeriKoyar)
{
    const QString arsiv = zipYaz(klasor.filePath(QStringLiteral("b.vrsy")),
                                 {{QStringLiteral("virelsa1.db"), baskaSinavVeritabani()}});
    YedeklemeHelper helper(*vt);
    bool geriYuklendi = false;
    helper.geriYuklendi = [&] { geriYuklendi = true; };
    vt->acmaHatasi = 1; // the first open after the swap fails

    const YedekSonuc sonuc = helper.yedekGeriYukle(arsiv);

    EXPECT_EQ(sonuc.hata, YedekHata::acilamadi) << sonuc.aciklama.toStdString();
    EXPECT_FALSE(geriYuklendi);
    EXPECT_TRUE(vt->acik());
    EXPECT_EQ(vt->say("k"), 1);
    EXPECT_EQ(vt->say("c"), 2);
}

// The exam data base of a backup or restore that gets killed: the n-th time
// the operation asks for the data base's path, it tells the test through a
// pipe and waits for its end.
class OldurulenVeritabani : public SahteVeritabani
{
public:
    OldurulenVeritabani(const QString& yol, int durak, int boru) : SahteVeritabani(yol), _durak(durak), _boru(boru) {}
    QString yol() const override
    {
        if (++_cagri == _durak) {
            (void)::write(_boru, "x", 1);
            for (;;)
                ::pause();
        }
        return SahteVeritabani::yol();
    }

private:
    int _durak;
    int _boru;
    mutable int _cagri = 0;
};

// Runs a backup (no archive given) or a restore in a child process and kills
// it at the given call for the data base's path, as a crash or a user ending
// the program would.
void oldurulurken(const QString& vtYolu, const QString& arsiv, int durak)
{
    int boru[2];
    ASSERT_EQ(::pipe(boru), 0);
    const pid_t cocuk = ::fork();
    ASSERT_GE(cocuk, 0);
    if (cocuk == 0) {
        ::close(boru[0]);
        OldurulenVeritabani vt(vtYolu, durak, boru[1]);
        YedeklemeHelper helper(vt);
        if (arsiv.isEmpty())
            helper.yedekOlustur();
        else
            helper.yedekGeriYukle(arsiv);
        ::_exit(3); // never reached: the test kills it first
    }
    ::close(boru[1]);
    char c = 0;
    EXPECT_EQ(::read(boru[0], &c, 1), 1) << "the child did not reach the point to be killed";
    ::close(boru[0]);
    ::kill(cocuk, SIGKILL);
    int durum = 0;
    ::waitpid(cocuk, &durum, 0);
    EXPECT_TRUE(WIFSIGNALED(durum));
}

QStringList artiklar(const QString& klasor, const QString& desen)
{
    return QDir(klasor).entryList({desen}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

int izin(const QString& yol)
{
    struct stat st;
    return ::lstat(QFile::encodeName(yol).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// A backup and a restore killed midway leave their working folders; the next
// start removes them, and keeps the data base and the finished backups. What
// they wrote was their user's only, as the program makes it at start.
TEST_F(YedeklemeTest, OldurulenYedeginArtiklariSonrakiBaslangictaSilinir)
{
    const mode_t eskiMaske = ::umask(077);
    YedeklemeHelper helper(*vt);
    const YedekSonuc yedek = helper.yedekOlustur(QDateTime(QDate(2026, 2, 1), QTime(10, 0)));
    ASSERT_TRUE(yedek.basarili()) << yedek.aciklama.toStdString();
    EXPECT_EQ(izin(yedek.dosya), 0600);
    const QString gecici = YedeklemeHelper::getGeciciKlasor();
    const QString veriKlasoru = QFileInfo(vtYolu).absolutePath();

    oldurulurken(vtYolu, QString(), 1);          // backup: its working folder made, copying
    oldurulurken(vtYolu, yedek.dosya, 2);        // restore: the archive unpacked and checked
    const QStringList yedekArtigi = artiklar(gecici, QStringLiteral(".yedek-*"));
    const QStringList geriYuklemeArtigi = artiklar(veriKlasoru, QStringLiteral(".geri_yukleme-*"));
    ASSERT_EQ(yedekArtigi.size(), 1);
    ASSERT_EQ(geriYuklemeArtigi.size(), 1);
    const QString calisma = QDir(veriKlasoru).filePath(geriYuklemeArtigi[0]);
    EXPECT_EQ(izin(calisma), 0700);
    EXPECT_EQ(izin(QDir(calisma).filePath(QStringLiteral("virelsa1.db"))), 0600);

    // Left as a kill during the data base copy or the archive's writing would
    // leave them; a link named like a working folder is removed, not followed.
    QDir(gecici).mkdir(QStringLiteral(".yedek-kopya1"));
    for (const char* ad : {"virelsa1.db", "virelsa1.db-wal", "virelsa1.db-shm"}) {
        QFile f(QDir(gecici).filePath(QStringLiteral(".yedek-kopya1/") + QLatin1String(ad)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("okul");
    }
    const QString yarimArsiv = yedek.dosya + QStringLiteral(".Ab3dE9");
    ASSERT_TRUE(QFile::copy(yedek.dosya, yarimArsiv));
    QDir(klasor.path()).mkdir(QStringLiteral("baska"));
    QFile korunan(klasor.filePath(QStringLiteral("baska/korunan.txt")));
    ASSERT_TRUE(korunan.open(QIODevice::WriteOnly));
    korunan.close();
    ASSERT_TRUE(QFile::link(klasor.filePath(QStringLiteral("baska")), QDir(gecici).filePath(QStringLiteral(".yedek-bag"))));
    const QByteArray vtOnce = dosyaOku(vtYolu);

    YedeklemeHelper::artiklariTemizle(veriKlasoru);

    EXPECT_EQ(artiklar(gecici, QStringLiteral(".yedek-*")), QStringList());
    EXPECT_EQ(artiklar(veriKlasoru, QStringLiteral(".geri_yukleme-*")), QStringList());
    EXPECT_FALSE(QFileInfo::exists(yarimArsiv));
    EXPECT_TRUE(QFileInfo::exists(klasor.filePath(QStringLiteral("baska/korunan.txt"))));
    EXPECT_TRUE(QFileInfo::exists(yedek.dosya)) << "a finished backup stays";
    EXPECT_EQ(dosyaOku(vtYolu), vtOnce);
    EXPECT_EQ(vt->say("c"), 2);
    ASSERT_TRUE(helper.yedekGeriYukle(yedek.dosya).basarili());
    EXPECT_EQ(artiklar(veriKlasoru, QStringLiteral(".geri_yukleme-*")), QStringList());
    ::umask(eskiMaske);
}

} // namespace
