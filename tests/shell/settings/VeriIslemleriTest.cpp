#include "support/SenaryoSunucu.h"
#include "support/TestGezgin.h"
#include "support/DarDisk.h"
#include "support/DoluDiskVeritabani.h"

#include "languages/DilBase.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "shell/backup/YedekArsivi.h"
#include "shell/backup/VeriIslemleriOrtami.h"
#include "shell/backup/YedekVeritabani.h"
#include "shell/backup/YedeklemeHelper.h"
#include "shell/settings/DataIslemleriController.h"
#include "shell/settings/ManuelYedeklemeController.h"
#include "shell/settings/ManuelYedeklemeEkran.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <stdexcept>

#include <cerrno>
#include <cstring>

namespace {

// A small exam data base: the ten tables, one hall.
class SahteVeritabani : public YedekVeritabani
{
public:
    // The folder can be chosen so that a second data base can stand on a small test disk while the
    // fixture's own stays in the application data folder.
    explicit SahteVeritabani(QString klasor = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
    {
        // SQLite creates a missing file but not a missing folder.
        QDir().mkpath(klasor);
        _yol = QDir(klasor).filePath(QStringLiteral("virelsa1.db"));
        // Rows left by an earlier test would spoil the counts; each data base starts with exactly
        // one hall.
        QFile::remove(_yol);
        ac();
        for (const char* t : {"a", "b", "c", "d", "e", "f", "g", "h", "k", "l"})
            calistir(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (a INTEGER PRIMARY KEY, b INTEGER, c TEXT)").arg(QLatin1String(t)));
        calistir(QStringLiteral("INSERT INTO k VALUES (1, 1, 'Salon A')"));
    }
    ~SahteVeritabani() override { kapat(); }
    QString yol() const override { return _yol; }
    void kapat() override
    {
        // Closing a null connection does nothing in SQLite, so kapat() may be called twice, as
        // when the destructor follows an explicit close.
        sqlite3_close(_db);
        // ac() opens only when this is null, so without the reset a reopening after a restore
        // would keep the closed handle.
        _db = nullptr;
    }
    void ac() override
    {
        // An open connection is kept. Otherwise the file now at the path is opened, which after a
        // restore is the restored one.
        if (!_db && sqlite3_open(QFile::encodeName(_yol).constData(), &_db) != SQLITE_OK)
            throw std::runtime_error("open");
    }
    // This class remembers nothing about the file's contents, so there is nothing to forget before
    // another file takes its place.
    void yerineBaskasiKonacak() override {}
    bool tumVerileriSil() override
    {
        // Fails by exception rather than by returning false, so the controller has to catch it.
        if (silmeHatasi)
            throw std::runtime_error("disk I/O error");
        for (const char* t : {"a", "b", "c", "d", "e", "f", "g", "h", "k", "l"})
            calistir(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        return true;
    }
    // Errors are not reported; a statement that failed shows only in a later row count.
    void calistir(const QString& sql) { sqlite3_exec(_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr); }
    // Counts through the data base's own connection, so after a restore a right count also shows
    // that the connection was opened again.
    int salonAdedi()
    {
        sqlite3_stmt* k = nullptr;
        sqlite3_prepare_v2(_db, "SELECT count(*) FROM k", -1, &k, nullptr);
        sqlite3_step(k);
        const int n = sqlite3_column_int(k, 0);
        // A statement left unfinalised would make sqlite3_close() refuse to close the connection.
        sqlite3_finalize(k);
        return n;
    }
    bool silmeHatasi = false;

private:
    QString _yol;
    sqlite3* _db = nullptr;
};

class VeriIslemleriTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Real English texts, so that one message is told from another.
        DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::genel));
        // Both tables are loaded, because the messages checked here come from DilGenel as well as
        // from Dil.
        Dil::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::uygulama));
        DialogSunucu::kur(&sunucu);
        PlatformServis::kur(&platform);
        VeriIslemleriOrtami& o = VeriIslemleriOrtami::inst();
        o.veritabani = &vt;
        // The hooks only count, so a test can tell that a step ran once, or that it was not
        // reached.
        o.esitlemeTumVerileriSil = [this] { ++esitlemeSilme; };
        o.silinenleriBosalt = [this] { ++silinenBosaltma; };
    }
    // The environment outlives the test, while its pointer and hooks refer to members of this
    // fixture, so they are cleared before those are destroyed.
    void TearDown() override { VeriIslemleriOrtami::inst() = {}; }

    SenaryoSunucu sunucu;
    SahtePlatform platform;
    SahteVeritabani vt;
    int esitlemeSilme = 0;
    int silinenBosaltma = 0;
    // Null unless a test calls gezginiGoster(). Such a test must also call gezginiKapat(), since
    // TearDown does not close it.
    Gezgin* gezgin = nullptr;
};

TEST_F(VeriIslemleriTest, BesinciOnaydaHayirHicbirSeySilmez)
{
    // Four times yes, then no. Five recorded dialogs show that the questions stop at the first
    // refusal, and the hall is still there.
    for (bool b : {true, true, true, true, false})
        sunucu.cevaplar.enqueue(b);
    DataIslemleriController c;
    c.tumVerileriSil();
    EXPECT_EQ(sunucu.dialoglar.size(), 5);
    EXPECT_EQ(vt.salonAdedi(), 1);
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().iptalEdildi()});
    EXPECT_EQ(esitlemeSilme, 0);
}

TEST_F(VeriIslemleriTest, OnBirOnayIleHepsiSilinir)
{
    // No answers are queued, so the presenter agrees each time and all eleven questions are
    // passed.
    DataIslemleriController c;
    QList<bool> mesguller;
    c.mesgul.dinle(&c, [&](bool b) { mesguller << b; });
    c.tumVerileriSil();
    EXPECT_EQ(sunucu.dialoglar.size(), 11);
    EXPECT_EQ(sunucu.guvenliVarsayilan, QList<bool>(11, true)) << "a reflex Enter deletes nothing";
    EXPECT_EQ(vt.salonAdedi(), 0);
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().silindi()});
    EXPECT_EQ(esitlemeSilme, 1);
    // The busy state is raised once and dropped once, and the listener is not called on
    // registration, which would have added a third entry.
    EXPECT_EQ(mesguller, (QList<bool>{true, false}));
}

TEST_F(VeriIslemleriTest, SilmeHatasiUyariVeMesgulKalkar)
{
    vt.silmeHatasi = true;
    DataIslemleriController c;
    // The exception must end inside this call: it becomes a toast, the busy state is dropped, and
    // the synchronisation hook is not reached.
    c.tumVerileriSil();
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().silinemedi()});
    EXPECT_FALSE(c.mesgul.sessizDeger());
    EXPECT_EQ(esitlemeSilme, 0);
}

// The warning and the question read as two sentences with one full stop
// between them, whether or not the warning's text ends in one.
TEST_F(VeriIslemleriTest, OnaySorusundaCiftNoktaYok)
{
    for (const char* dil : {"en", "tr"}) {
        const std::optional<DilHaritasi> harita = DilBase::getDosyaIcerik(QString::fromLatin1(dil), DilType::genel);
        ASSERT_TRUE(harita.has_value());
        DilGenel::inst().setDilFromJson(*harita);
        sunucu.mesajlar.clear();
        sunucu.cevaplar.clear();
        // One refusal for each of the two controllers below. Each stops at its first question,
        // which gives exactly two messages to compare.
        sunucu.cevaplar << false << false;
        DataIslemleriController().tumVerileriSil();
        ManuelYedeklemeController().yedekGeriYukleOnay();
        ASSERT_EQ(sunucu.mesajlar.size(), 2);
        for (const QString& mesaj : sunucu.mesajlar) {
            EXPECT_FALSE(mesaj.contains(QStringLiteral(".."))) << mesaj.toStdString();
            EXPECT_TRUE(mesaj.endsWith(u'?')) << mesaj.toStdString();
            EXPECT_TRUE(mesaj.contains(QStringLiteral(". ") + DilGenel::inst().devamEtmekIstediginizdenEminMisiniz()))
                << mesaj.toStdString();
        }
    }
}

TEST_F(VeriIslemleriTest, YedekSecilenKlasoreKaydedilir)
{
    QTemporaryDir hedef;
    platform.klasor = hedef.path();
    ManuelYedeklemeController c;
    bool bitti = false;
    c.yedekle([&] { bitti = true; });
    EXPECT_TRUE(c.mesgul.sessizDeger()) << "the overlay is up before the work starts";
    // yedekle() returns before the work is done, and the rest runs from the event loop, so events
    // must be processed until the callback comes.
    while (!bitti)
        QCoreApplication::processEvents();
    const QStringList dosyalar = QDir(hedef.path()).entryList({QStringLiteral("VirelsaYedek_*.vrsy")}, QDir::Files);
    EXPECT_EQ(dosyalar.size(), 1);
    EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().islemTamamlandi());
    EXPECT_FALSE(c.mesgul.sessizDeger());
}

// Cancelling the folder choice after clicking the screen's backup button
// shows nothing at all (it used to warn twice).
TEST_F(VeriIslemleriTest, KlasorSecimiIptalEdilinceHicbirSeyGosterilmez)
{
    // A fatal failure inside a helper only leaves the helper, so this macro is needed to stop the
    // test itself before it uses the navigator.
    ASSERT_NO_FATAL_FAILURE(gezginiGoster(gezgin, QSize(420, 760)));
    auto* ekran = new ManuelYedeklemeEkran;
    gezgin->push(ekran);
    QTest::mouseClick(ekran->findChild<QPushButton*>(QStringLiteral("yedekle")), Qt::LeftButton);
    // The busy state is up right after the click; the cancelled choice has to take it down again.
    ASSERT_TRUE(ekran->controller()->mesgul.sessizDeger());
    EXPECT_TRUE(QTest::qWaitFor([ekran] { return !ekran->controller()->mesgul.sessizDeger(); }));
    EXPECT_TRUE(sunucu.toastlar.isEmpty()) << sunucu.toastlar.join(u'|').toStdString();
    EXPECT_TRUE(sunucu.dialoglar.isEmpty());
    EXPECT_TRUE(platform.acilanlar.isEmpty());
    gezginiKapat(gezgin);
}

// A restore that succeeded says so and asks for no restart: the data base is
// reopened in place and the lists read the restored data.
TEST_F(VeriIslemleriTest, GeriYuklemeYenidenBaslatmaSormaz)
{
    const YedekSonuc yedek = YedeklemeHelper(vt).yedekOlustur();
    ASSERT_TRUE(yedek.basarili());
    // Added after the backup, so the counts tell the two states apart: 2 halls before the restore,
    // 1 after it.
    vt.calistir(QStringLiteral("INSERT INTO k VALUES (2, 1, 'Salon B')"));
    platform.dosyalar = {yedek.dosya};

    ASSERT_NO_FATAL_FAILURE(gezginiGoster(gezgin, QSize(420, 760)));
    auto* ekran = new ManuelYedeklemeEkran;
    gezgin->push(ekran);
    QTest::mouseClick(ekran->findChild<QPushButton*>(QStringLiteral("yedegiGeriYukle")), Qt::LeftButton);

    // Checked without waiting: unlike the backup, the restore is finished when the click returns.
    EXPECT_EQ(vt.salonAdedi(), 1);
    EXPECT_EQ(sunucu.dialoglar.size(), 11) << "the eleven confirmations, no restart note";
    EXPECT_EQ(sunucu.guvenliVarsayilan, QList<bool>(11, true)) << "a reflex Enter replaces nothing";
    EXPECT_FALSE(sunucu.mesajlar.contains(DilGenel::inst().uygulamayiYenidenBaslatin()));
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().islemTamamlandi()});
    EXPECT_EQ(silinenBosaltma, 1);
    EXPECT_EQ(esitlemeSilme, 1);
    EXPECT_FALSE(ekran->controller()->mesgul.sessizDeger());
    gezginiKapat(gezgin);
}

// Declining the confirmation or cancelling the file choice is not a failure.
TEST_F(VeriIslemleriTest, GeriYuklemeIptalEdilinceHicbirSeyGosterilmez)
{
    // The first case refuses the question although a file is ready; the second agrees but picks no
    // file.
    const struct { bool onay; bool dosya; } durumlar[] = {{false, true}, {true, false}};
    for (const auto& d : durumlar) {
        sunucu.toastlar.clear();
        sunucu.cevaplar.clear();
        if (!d.onay)
            sunucu.cevaplar.enqueue(false);
        // The path does not exist, so a restore that went on after the refusal would show a
        // failure toast and be noticed.
        platform.dosyalar = d.dosya ? QStringList{QStringLiteral("/yok/x.vrsy")} : QStringList{};
        ManuelYedeklemeController c;
        c.yedegiGeriYukle();
        EXPECT_TRUE(sunucu.toastlar.isEmpty()) << sunucu.toastlar.join(u'|').toStdString();
        EXPECT_EQ(vt.salonAdedi(), 1);
        EXPECT_EQ(silinenBosaltma, 0);
    }
}

// A chosen file that is no backup of this program is named as such, and the
// data stays; a file that went away before the restore is a plain failure.
TEST_F(VeriIslemleriTest, YedekOlmayanDosyaNedeniniSoyler)
{
    QTemporaryDir klasor;
    const QString metin = klasor.filePath(QStringLiteral("notlar.vrsy"));
    {
        // The inner block closes the file, so its text is written out before it is read for the
        // archive below.
        QFile f(metin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a backup");
    }
    const QString baskaGiris = klasor.filePath(QStringLiteral("baska.vrsy"));
    QString hata;
    // A readable archive whose only entry has another name than the data base file.
    ASSERT_TRUE(YedekArsivi::tekDosyaliYaz(baskaGiris, metin, QStringLiteral("liste.txt"), &hata)) << hata.toStdString();
    // A SQLite file under the right name, but without the exam tables.
    const QString yabanciDb = klasor.filePath(QStringLiteral("virelsa1.db"));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(yabanciDb).constData(), &db), SQLITE_OK);
        sqlite3_exec(db, "CREATE TABLE t (a INTEGER)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const QString yabanci = klasor.filePath(QStringLiteral("yabanci.vrsy"));
    ASSERT_TRUE(YedekArsivi::tekDosyaliYaz(yabanci, yabanciDb, QStringLiteral("virelsa1.db"), &hata)) << hata.toStdString();

    // The first three fail at different depths: no archive at all, an archive without the data
    // base entry, and a data base without the exam tables. The last file was never created.
    const struct { QString dosya; QString uyari; } durumlar[] = {
        {metin, Dil::inst().dosyaYedekDegil()},
        {baskaGiris, Dil::inst().dosyaYedekDegil()},
        {yabanci, Dil::inst().dosyaYedekDegil()},
        {klasor.filePath(QStringLiteral("silindi.vrsy")), DilGenel::inst().islemGerceklestirilemedi()},
    };
    // If both texts were equal, the table could not tell a wrong file from a plain failure.
    ASSERT_NE(Dil::inst().dosyaYedekDegil(), DilGenel::inst().islemGerceklestirilemedi());
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.dosya.toStdString());
        sunucu.toastlar.clear();
        platform.dosyalar = {d.dosya};
        ManuelYedeklemeController c;
        c.yedegiGeriYukle();
        EXPECT_EQ(sunucu.toastlar, QStringList{d.uyari});
        EXPECT_EQ(vt.salonAdedi(), 1);
        EXPECT_EQ(silinenBosaltma, 0);
    }
}

// The warning of a full disk, in English and in Turkish.
const QStringList diskDolu = {
    QStringLiteral("The disk is full, so the data could not be saved. Free some space on the disk, then try again."),
    QStringLiteral("Disk dolu olduğu için veriler kaydedilemedi. Diskte yer açın, sonra yeniden deneyin."),
};

// The loaded tables are used without a check, so the language must have both of its files.
void diliYukle(const QString& dil)
{
    DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(dil, DilType::genel));
    Dil::inst().setDilFromJson(*DilBase::getDosyaIcerik(dil, DilType::uygulama));
}

// A backup whose disk is full says so in the interface language, wherever
// the disk runs out (the scratch folder where it is made, the folder the
// user picked), and leaves no backup file there, whole or short.
TEST_F(VeriIslemleriTest, DoluDiskteYedekDiskDoluDer)
{
    // The order matters: the index also picks the expected text from diskDolu, English first.
    const QStringList diller = {QStringLiteral("en"), QStringLiteral("tr")};
    for (const bool hedefDolu : {false, true}) {
        for (qsizetype i = 0; i < diller.size(); ++i) {
            SCOPED_TRACE((hedefDolu ? "the picked folder is full, " : "the scratch folder is full, ") + diller[i].toStdString());
            // A new disk for each round, so neither the filler nor a leftover of the round before
            // can affect the result.
            KucukDisk disk;
            if (!disk.kuruldu())
                GTEST_SKIP() << "no right to mount a small disk here";
            QTemporaryDir bosHedef;
            // Declared after the disk and therefore destroyed before it, so the scratch folder is
            // released before the disk goes away.
            std::unique_ptr<KlasorBagi> gecici;
            if (hedefDolu) {
                platform.klasor = disk.yol();
            } else {
                gecici = std::make_unique<KlasorBagi>(YedeklemeHelper::geciciKlasorYolu(), disk.yol());
                ASSERT_TRUE(gecici->kuruldu());
                platform.klasor = bosHedef.path();
            }
            // Filled last, once the folders are in place, so that the backup is the first to run
            // out of room.
            ASSERT_TRUE(disk.doldur());
            diliYukle(diller[i]);
            sunucu.toastlar.clear();
            ManuelYedeklemeController c;
            bool bitti = false;
            c.yedekle([&] { bitti = true; });
            ASSERT_TRUE(QTest::qWaitFor([&] { return bitti; }, 30000));
            EXPECT_EQ(sunucu.toastlar, QStringList{diskDolu[i]});
            // Hidden entries are listed too, so an unfinished file under a dotted name would be
            // found beside the filler.
            EXPECT_EQ(QDir(disk.yol()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList{QStringLiteral(".dolgu")});
            EXPECT_TRUE(QDir(bosHedef.path()).isEmpty());
            EXPECT_FALSE(c.mesgul.sessizDeger());
        }
    }
    // The string tables are shared by the whole process, so the Turkish of the last round is
    // undone.
    diliYukle(QStringLiteral("en"));
}

// A restore on a full disk says so in the interface language; the data
// base keeps its rows and its bytes.
TEST_F(VeriIslemleriTest, DoluDiskteGeriYuklemeDiskDoluDerVeriDegismez)
{
    KucukDisk disk("size=256k");
    if (!disk.kuruldu())
        GTEST_SKIP() << "no right to mount a small disk here";
    // Declared after the disk, so its connection is closed before the disk is taken away.
    SahteVeritabani diskteki(disk.yol());
    diskteki.calistir(QStringLiteral("INSERT INTO k VALUES (2, 1, 'Salon B')"));
    // Made from the fixture's data base, which has one hall, while the one on the small disk has
    // two. A count of 1 later would mean that the restore went through.
    const YedekSonuc yedek = YedeklemeHelper(vt).yedekOlustur();
    ASSERT_TRUE(yedek.basarili()) << yedek.aciklama.toStdString();
    VeriIslemleriOrtami::inst().veritabani = &diskteki;
    platform.dosyalar = {yedek.dosya};
    // Comes after the extra row and the backup, which both need to succeed.
    ASSERT_TRUE(disk.doldur());
    QFile dosya(diskteki.yol());
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    const QByteArray onceki = dosya.readAll();
    dosya.close();

    const QStringList diller = {QStringLiteral("en"), QStringLiteral("tr")};
    for (qsizetype i = 0; i < diller.size(); ++i) {
        SCOPED_TRACE(diller[i].toStdString());
        diliYukle(diller[i]);
        sunucu.toastlar.clear();
        ManuelYedeklemeController c;
        c.yedegiGeriYukle();
        EXPECT_EQ(sunucu.toastlar, QStringList{diskDolu[i]});
        EXPECT_EQ(diskteki.salonAdedi(), 2);
        ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
        EXPECT_EQ(dosya.readAll(), onceki);
        // An open QFile cannot be opened again, so it is closed for the next language's round.
        dosya.close();
        EXPECT_EQ(silinenBosaltma, 0);
    }
    diliYukle(QStringLiteral("en"));
}

// A restore on a disk with room for the restored file but not for a copy
// of the current data base is refused as a full disk in the interface
// language, before anything is touched: the data base keeps its bytes.
TEST_F(VeriIslemleriTest, OncekiVeriyeYerYoksaGeriYuklemeDiskDoluDer)
{
    KucukDisk disk("size=2m");
    if (!disk.kuruldu())
        GTEST_SKIP() << "no right to mount a small disk here";
    SahteVeritabani diskteki(disk.yol());
    // One transaction for all the rows; otherwise SQLite would commit each insert on its own,
    // which is far slower.
    diskteki.calistir(QStringLiteral("BEGIN"));
    // Rows 2 to 1999 are 1998 inserts, and with the hall from the constructor that makes the 1999
    // counted below.
    for (int i = 2; i < 2000; ++i)
        diskteki.calistir(QStringLiteral("INSERT INTO k VALUES (%1, 1, '%2')").arg(i).arg(QString(400, QLatin1Char('s'))));
    diskteki.calistir(QStringLiteral("COMMIT"));
    // The text alone is 1998 * 400 = 799200 bytes; row and page overhead has to lift the file
    // above 819200. This keeps the data base far too large for the room left below.
    ASSERT_GT(QFileInfo(diskteki.yol()).size(), 800 * 1024);
    const YedekSonuc yedek = YedeklemeHelper(vt).yedekOlustur();
    ASSERT_TRUE(yedek.basarili()) << yedek.aciklama.toStdString();
    VeriIslemleriOrtami::inst().veritabani = &diskteki;
    platform.dosyalar = {yedek.dosya};
    // The 204800 bytes of room are at most a quarter of the current file. The file to restore is
    // small: ten nearly empty tables take about 11 pages, or 45056 bytes with SQLite's usual
    // 4096-byte page.
    ASSERT_TRUE(disk.doldur(200 * 1024));
    QFile dosya(diskteki.yol());
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    const QByteArray onceki = dosya.readAll();
    dosya.close();

    const QStringList diller = {QStringLiteral("en"), QStringLiteral("tr")};
    for (qsizetype i = 0; i < diller.size(); ++i) {
        SCOPED_TRACE(diller[i].toStdString());
        diliYukle(diller[i]);
        sunucu.toastlar.clear();
        ManuelYedeklemeController c;
        c.yedegiGeriYukle();
        EXPECT_EQ(sunucu.toastlar, QStringList{diskDolu[i]});
        EXPECT_EQ(diskteki.salonAdedi(), 1999);
        ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
        // Same bytes, not just the same rows: the refusal must come before the file is written to
        // at all.
        EXPECT_EQ(dosya.readAll(), onceki);
        dosya.close();
        EXPECT_EQ(silinenBosaltma, 0);
    }
    diliYukle(QStringLiteral("en"));
}

// A backup whose copy of the data base the disk refuses says why in the
// interface language: a quota is a full disk, an input/output error means
// the data was not saved.
TEST_F(VeriIslemleriTest, KopyasiYazilamayanYedekNedeniniSoyler)
{
    const QStringList diller = {QStringLiteral("en"), QStringLiteral("tr")};
    const QStringList kaydedilemedi = {
        QStringLiteral("The data could not be saved. Check that the disk is connected and can be written to, then try again."),
        QStringLiteral("Veriler kaydedilemedi. Diskin bağlı ve yazılabilir olduğunu denetleyin, sonra yeniden deneyin."),
    };
    // EDQUOT has to give the same text as a full disk, while EIO has its own.
    for (const int kod : {EDQUOT, EIO}) {
        for (qsizetype i = 0; i < diller.size(); ++i) {
            SCOPED_TRACE(std::string(std::strerror(kod)) + ", " + diller[i].toStdString());
            diliYukle(diller[i]);
            // Checks the wording first, so a changed translation is not mistaken for a backup that
            // reports the wrong cause.
            ASSERT_EQ(DilGenel::inst().veriKaydedilemedi(), kaydedilemedi[i]);
            QTemporaryDir hedef;
            platform.klasor = hedef.path();
            sunucu.toastlar.clear();
            // Given a name so that it lasts for the whole round; a temporary would be gone before
            // the backup starts in the event loop.
            const DoluDiskVeritabani::Red red("/.yedek-", kod);
            ManuelYedeklemeController c;
            bool bitti = false;
            c.yedekle([&] { bitti = true; });
            ASSERT_TRUE(QTest::qWaitFor([&] { return bitti; }, 30000));
            EXPECT_EQ(sunucu.toastlar, QStringList{kod == EDQUOT ? diskDolu[i] : kaydedilemedi[i]});
            // Nothing may reach the picked folder when the copy itself failed, and the source data
            // base keeps its hall.
            EXPECT_TRUE(QDir(hedef.path()).isEmpty());
            EXPECT_EQ(vt.salonAdedi(), 1);
        }
    }
    diliYukle(QStringLiteral("en"));
}

} // namespace
