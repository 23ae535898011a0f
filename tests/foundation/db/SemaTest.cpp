#include "VeritabaniOrtam.h"

#include "foundation/db/SqlBaglanti.h"

#include <QFile>
#include <QStandardPaths>

#include <atomic>

namespace {

using SemaTest = VeritabaniOrtam;

TEST_F(SemaTest, TablolarKolonlarVeIndeksler)
{
    // As SQLite keeps them: "IF NOT EXISTS" and the closing ";" are not stored.
    const QStringList beklenen = {
        "table|a|a|CREATE TABLE `a` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` TEXT,`d` INTEGER NOT NULL )",
        "table|b|b|CREATE TABLE `b` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER NOT NULL )",
        "index|b_index|b|CREATE INDEX b_index ON b (c,d)",
        "table|c|c|CREATE TABLE `c` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER,`d` INTEGER,`e` TEXT,`f` TEXT,`g` INTEGER,`h` INTEGER,`l` INTEGER,`k` BLOB  )",
        "index|c_index|c|CREATE INDEX c_index ON c (c)",
        "table|d|d|CREATE TABLE `d` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` TEXT  NOT NULL)",
        "table|e|e|CREATE TABLE `e` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER  NOT NULL,`e` INTEGER  NOT NULL)",
        "index|e_index|e|CREATE INDEX e_index ON e (c,d)",
        "table|f|f|CREATE TABLE `f` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER ,`e` INTEGER ,`f` TEXT )",
        "index|f_index|f|CREATE INDEX f_index ON f (c)",
        "table|g|g|CREATE TABLE `g` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` TEXT,`d` INTEGER NOT NULL,`e` INTEGER NOT NULL,`f` INTEGER NOT NULL,`g` INTEGER  )",
        "table|h|h|CREATE TABLE `h` (`a` INTEGER PRIMARY KEY , `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER NOT NULL,`e` INTEGER NOT NULL,`f` INTEGER NOT NULL,`g` INTEGER NOT NULL,`h` INTEGER NOT NULL )",
        "index|h_index|h|CREATE INDEX h_index ON h (c)",
        "table|k|k|CREATE TABLE `k` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER,`d` TEXT,`e` TEXT NOT NULL )",
        "table|l|l|CREATE TABLE `l` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER NOT NULL,`e` INTEGER NOT NULL )",
        "index|l_index|l|CREATE INDEX l_index ON l (c)",
    };
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid")), beklenen);
    EXPECT_EQ(sqlite3(QStringLiteral("PRAGMA user_version")), QStringList{"1"});
    // The students' photo column comes after the own-class flag.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT group_concat(name, ',') FROM pragma_table_info('c')")),
              QStringList{"a,b,c,d,e,f,g,h,l,k"});
}

// The statements themselves, as the first version of the program wrote them:
// files made by any version must meet the same text.
TEST(SemaMetniTest, KomutlarHarfiHarfineAyni)
{
    const QStringList beklenen = {
        "CREATE TABLE IF NOT EXISTS `a` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` TEXT,`d` INTEGER NOT NULL )",
        "CREATE TABLE IF NOT EXISTS `b` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER NOT NULL )",
        "CREATE INDEX IF NOT EXISTS b_index ON b (c,d);",
        "CREATE TABLE IF NOT EXISTS `c` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER,`d` INTEGER,`e` TEXT,`f` TEXT,`g` INTEGER,`h` INTEGER,`l` INTEGER,`k` BLOB  )",
        "CREATE INDEX IF NOT EXISTS c_index ON c (c);",
        "CREATE TABLE IF NOT EXISTS `d` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` TEXT  NOT NULL)",
        "CREATE TABLE IF NOT EXISTS `e` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER  NOT NULL,`e` INTEGER  NOT NULL)",
        "CREATE INDEX IF NOT EXISTS e_index ON e (c,d);",
        "CREATE TABLE IF NOT EXISTS `f` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER ,`e` INTEGER ,`f` TEXT )",
        "CREATE INDEX IF NOT EXISTS f_index ON f (c);",
        "CREATE TABLE IF NOT EXISTS `g` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` TEXT,`d` INTEGER NOT NULL,`e` INTEGER NOT NULL,`f` INTEGER NOT NULL,`g` INTEGER  )",
        "CREATE TABLE IF NOT EXISTS `h` (`a` INTEGER PRIMARY KEY , `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER NOT NULL,`e` INTEGER NOT NULL,`f` INTEGER NOT NULL,`g` INTEGER NOT NULL,`h` INTEGER NOT NULL )",
        "CREATE INDEX IF NOT EXISTS h_index ON h (c);",
        "CREATE TABLE IF NOT EXISTS `k` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER,`d` TEXT,`e` TEXT NOT NULL )",
        "CREATE TABLE IF NOT EXISTS `l` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER NOT NULL,`e` INTEGER NOT NULL )",
        "CREATE INDEX IF NOT EXISTS l_index ON l (c);",
    };
    EXPECT_EQ(Veritabani::semaKomutlari(), beklenen);
    EXPECT_EQ(Veritabani::tabloAdlari(), QString::fromLatin1("a,b,c,d,e,f,g,h,k,l").split(u','));
}

TEST_F(SemaTest, IkinciAcilistaHicbirSeyYaratilmaz)
{
    DersEntity d;
    d.ad = QStringLiteral("Fizik");
    d.sinif = 11;
    ASSERT_TRUE(vt().ders().ekle(d));
    vt().kapat();
    vt().init(yol());
    EXPECT_EQ(vt().ders().kayitSayisi(), 1);
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT count(*) FROM sqlite_master")), QStringList{"16"});
}

TEST_F(SemaTest, VarsayilanYerUygulamaVeriKlasoru)
{
    const QString beklenen =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/virelsa1.db");
    EXPECT_EQ(Veritabani::getSqlliteVeritabaniYol(), beklenen);
    vt().kapat();
    vt().init();
    EXPECT_EQ(vt().acikYol(), beklenen);
    EXPECT_TRUE(QFile::exists(beklenen));
}

TEST_F(SemaTest, KapaliykenTabloHataVerir)
{
    vt().kapat();
    EXPECT_THROW(vt().ders(), VeritabaniHatasi);
    EXPECT_THROW(vt().tumVerileriSil(), VeritabaniHatasi);
}

TEST_F(SemaTest, VeritabaniOlmayanDosyaAcikHataVerir)
{
    vt().kapat();
    const QString bozuk = klasor.filePath(QStringLiteral("bozuk.db"));
    QFile f(bozuk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_THROW(vt().init(bozuk), VeritabaniHatasi);
    EXPECT_FALSE(vt().isAcik());
    EXPECT_THROW(vt().ogrenci(), VeritabaniHatasi);
}

TEST_F(SemaTest, SonUidBulEnBuyukZamanBolumunuAlir)
{
    const qint64 t = 20000000000; // in 2030, ahead of the clock
    PlanDagilimEntity d;
    d.uid = t * UniqIdHelper::cihazCarpani + 99999999;
    ASSERT_TRUE(vt().planDagilim().ekle(d));
    SalonBlokEntity b;
    b.uid = (t - 5) * UniqIdHelper::cihazCarpani + 3;
    ASSERT_TRUE(vt().salonBlok().ekle(b));
    UniqIdHelper::sifirla();
    vt().sonUidBul();
    EXPECT_EQ(UniqIdHelper::sonDeger(), t);
    // New ids continue past it even though the clock is far behind.
    EXPECT_EQ(UniqIdHelper::getUniqueInt() / UniqIdHelper::cihazCarpani, t + 1);
}

TEST_F(SemaTest, BosVeritabanindaSonDegerSifir)
{
    vt().sonUidBul();
    EXPECT_EQ(UniqIdHelper::sonDeger(), 0);
}

TEST_F(SemaTest, TumVerileriSil)
{
    EXPECT_TRUE(vt().tumVerileriSil());
    EXPECT_EQ(dinleyici.sonKayitSayisi, 0);

    OgrenciEntity o;
    DersOgrenciEntity l;
    l.dersUid = 5;
    o.dersler = {l};
    ASSERT_TRUE(vt().ogrenci().ekle(o));
    SalonEntity s;
    s.sinif = 9;
    ASSERT_TRUE(vt().salon().ekle(s));
    dinleyici.sifirla();
    EXPECT_TRUE(vt().tumVerileriSil());
    for (const char* t : {"a", "b", "c", "d", "e", "f", "g", "h", "k", "l"})
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(t))), QStringList{"0"}) << t;
    EXPECT_TRUE(dinleyici.silinenler.isEmpty());
    EXPECT_GE(dinleyici.sonKayitSayisi, 1);
}

} // namespace

namespace {

// A file created ahead on a worker: the creation runs once, there, and the
// open that follows finds the file at its version. A creation that fails
// ahead fails that open as it would without the work ahead, and a file
// already there is left to the open.
TEST(SqlOnceOlusturma, CreatedOnceAheadAndFailuresMetByTheOpen)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString yol = klasor.filePath(QStringLiteral("ornek.db"));
    std::atomic<int> olusturma{0};
    auto olustur = [&olusturma](SqlBaglanti& b) {
        ++olusturma;
        b.calistir(QStringLiteral("CREATE TABLE t (a INTEGER)"));
    };
    SqlBaglanti::olusturmayaBasla(yol, 3, olustur);
    const auto baglanti = SqlBaglanti::ac(yol, 3, olustur);
    EXPECT_EQ(olusturma.load(), 1);
    EXPECT_EQ(baglanti->kullaniciSurumu(), 3);
    baglanti->calistir(QStringLiteral("INSERT INTO t VALUES (1)"));

    // Under a plain file no folder can be made.
    QFile engel(klasor.filePath(QStringLiteral("engel")));
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    const QString olmaz = klasor.filePath(QStringLiteral("engel/x.db"));
    SqlBaglanti::olusturmayaBasla(olmaz, 1, olustur);
    EXPECT_THROW(SqlBaglanti::ac(olmaz, 1, olustur), VeritabaniHatasi);

    const QString bozuk = klasor.filePath(QStringLiteral("bozuk.db"));
    QFile dosya(bozuk);
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write(QByteArray(4096, 'x'));
    dosya.close();
    SqlBaglanti::olusturmayaBasla(bozuk, 1, olustur);
    EXPECT_THROW(SqlBaglanti::ac(bozuk, 1, olustur), VeritabaniHatasi);
    EXPECT_EQ(olusturma.load(), 1);
}

} // namespace
