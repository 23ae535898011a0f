#include "VeritabaniOrtam.h"

#include "foundation/db/SqlBaglanti.h"

#include <QFile>
#include <QSettings>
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

namespace {

class AdBicimiTest : public VeritabaniOrtam
{
protected:
    // Rows the sqlite3 tool writes into the closed data base, whose mark
    // says that the name form `surum` looked at every student; then opened.
    void eskiBicimdeAc(int surum, const QString& satirlar)
    {
        vt().kapat();
        sqlite3(satirlar);
        {
            QSettings iz(_ini(), QSettings::IniFormat);
            iz.clear();
            iz.setValue(QStringLiteral("ogrenci_adlari_bakilan_uid/virelsa1.db"), 42);
            iz.setValue(QStringLiteral("ogrenci_adlari_bicim_surumu/virelsa1.db"), surum);
        }
        vt().init(yol());
    }

    // The code points of the names `sql` reads as (i, m): "i:hex hex|...".
    std::string kodlar(const QString& sql)
    {
        return sqlite3(QStringLiteral("WITH RECURSIVE kod(i, s, m) AS (SELECT i, '', m FROM (%1) UNION ALL "
                                      "SELECT i, s || printf('%X ', unicode(m)), substr(m, 2) FROM kod WHERE m != '') "
                                      "SELECT i || ':' || trim(s) FROM kod WHERE m = '' ORDER BY i")
                           .arg(sql))
            .join(u'|')
            .toStdString();
    }

    // The mark holds the present form, and a second pass changes nothing.
    void bicimGuncel()
    {
        QSettings iz(_ini(), QSettings::IniFormat);
        EXPECT_EQ(iz.value(QStringLiteral("ogrenci_adlari_bicim_surumu/virelsa1.db")).toInt(), UniqEntity::adBicimiSurumu);
        EXPECT_EQ(vt().adlariDuzelt(), 0);
    }

private:
    QString _ini() const { return klasor.filePath(QStringLiteral("tercihler.ini")); }
};

// A data base an older program wrote keeps its names as they came in: with
// decomposed letters, no-break spaces, invisible characters. Opening it puts
// them into the form every name is written and looked up in, so that the
// forms' duplicate checks find them; links, times and the file's version
// stay. Two teachers that differed only by such a character are both kept
// with their duties.
TEST_F(AdBicimiTest, EskiBicimdekiAdlarAcilistaYazildigiBicimeGetirilir)
{
    vt().kapat();
    sqlite3(QStringLiteral(
        "INSERT INTO d VALUES (11, 5, 'S' || char(807) || 'u' || char(776) || 'kran' || char(160) || 'C' || char(807) || 'elik');"
        "INSERT INTO d VALUES (12, 5, 'Ali Veli');"
        "INSERT INTO d VALUES (13, 5, 'Ali' || char(8239) || 'Veli' || char(8203));"
        "INSERT INTO d VALUES (14, 5, 'Can  Er');"
        "INSERT INTO e VALUES (21, 5, 11, 7, 3);"
        "INSERT INTO e VALUES (22, 5, 12, 7, 4);"
        "INSERT INTO e VALUES (23, 5, 13, 8, 5);"
        "INSERT INTO f VALUES (24, 5, 13, 1, 2, '9A');"
        "INSERT INTO a VALUES (31, 5, 'Tu' || char(776) || 'rkc' || char(807) || 'e', 9);"
        "INSERT INTO a VALUES (32, 5, 'Fizik', 9);"
        "INSERT INTO b VALUES (33, 5, 31, 41);"
        "INSERT INTO c (a,b,c,d,e,f,g,h,l) VALUES (41, 5, 101, 9, 'c' || char(807),"
        " char(65279) || 'Ay' || char(173) || 'şe' || char(12288) || 'Kaya ', 2, 0, 0);"
        "INSERT INTO c (a,b,c,d,e,f,g,h,l) VALUES (42, 5, 102, 9, 'A', 'Can Öz', 1, 0, 0);"
        "INSERT INTO k VALUES (51, 5, 9, 'b' || char(160), 'Zemin');"));
    vt().init(yol());

    // Compared by SQLite byte for byte.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a FROM d WHERE c = 'Şükran Çelik'")), QStringList{"11"});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a FROM d WHERE c = 'Ali Veli' ORDER BY a")), (QStringList{"12", "13"}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a FROM d WHERE c = 'Can  Er'")), QStringList{"14"}) << "typed blanks stay";
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a FROM a WHERE c = 'Türkçe' AND d = 9")), QStringList{"31"});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT e || '|' || f FROM c ORDER BY a")),
              (QStringList{QStringLiteral("Ç|Ayşe Kaya"), QStringLiteral("A|Can Öz")}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT d FROM k")), QStringList{"B"});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a || ':' || c FROM e ORDER BY a")), (QStringList{"21:11", "22:12", "23:13"}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c || ':' || f FROM f")), QStringList{"13:9A"});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c || ':' || d FROM b")), QStringList{"31:41"});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT group_concat(DISTINCT b) FROM (SELECT b FROM a UNION ALL SELECT b FROM c "
                                     "UNION ALL SELECT b FROM d UNION ALL SELECT b FROM k)")),
              QStringList{"5"})
        << "a change of form is no edit";
    EXPECT_EQ(sqlite3(QStringLiteral("PRAGMA user_version")), QStringList{"1"});

    // The look-ups of the forms' duplicate checks find the stored rows.
    ASSERT_TRUE(vt().ogretmen().getirFromAd(QStringLiteral("Şükran Çelik")).has_value());
    EXPECT_EQ(vt().ogretmen().getirFromAd(QStringLiteral("Şükran Çelik"))->uid, 11);
    ASSERT_TRUE(vt().ders().getirFromAdSinif(QStringLiteral("Türkçe"), 9).has_value());
    EXPECT_EQ(vt().ders().getirFromAdSinif(QStringLiteral("Türkçe"), 9)->uid, 31);
    ASSERT_TRUE(vt().salon().getirFromSinifSube(9, QStringLiteral("B")).has_value());
    EXPECT_EQ(vt().salon().getirFromSinifSube(9, QStringLiteral("B"))->uid, 51);

    // Every name is in its form now: the next opening writes nothing.
    EXPECT_EQ(vt().adlariDuzelt(), 0);
}


// A later start looks at the students added since the last look, and at
// every student again when the file was replaced by one whose students end
// below that mark (a backup put back).
TEST_F(AdBicimiTest, SonrakiAcilisYeniOgrencilereVeGeriYuklenenDosyayaBakar)
{
    const auto yaz = [this](int uid) {
        sqlite3(QStringLiteral("INSERT INTO c (a,b,c,d,e,f,g,h,l) VALUES (%1, 5, %1, 9, 'a', 'Ay' || char(160) || 'Kaya', 2, 0, 0)")
                    .arg(uid));
    };
    const auto bicimli = [this] { return sqlite3(QStringLiteral("SELECT a FROM c WHERE e = 'A' AND f = 'Ay Kaya' ORDER BY a")); };
    vt().kapat();
    yaz(41);
    vt().init(yol());
    EXPECT_EQ(bicimli(), QStringList{"41"});

    vt().kapat();
    yaz(42);
    vt().init(yol());
    EXPECT_EQ(bicimli(), (QStringList{"41", "42"})) << "a student added since";

    // The file put back from before: its students end below the mark.
    vt().kapat();
    sqlite3(QStringLiteral("DELETE FROM c; "));
    yaz(30);
    yaz(31);
    vt().init(yol());
    EXPECT_EQ(bicimli(), (QStringList{"30", "31"}));

    // A file put back from another school's later backup: its students end
    // above the mark, but those below it were never looked at here.
    vt().kapat();
    sqlite3(QStringLiteral("DELETE FROM c; "));
    yaz(20);
    yaz(50);
    Veritabani::adIziniUnut(yol());
    vt().init(yol());
    EXPECT_EQ(bicimli(), (QStringList{"20", "50"}));
}

// The previous name form kept direction marks and isolates; a data base
// written then holds them (here written by the sqlite3 tool), with a mark in
// tercihler.ini that says all its students were looked at. That mark was
// taken under another form: the opening looks at every row again, and the
// mark then records the form it was taken under, so that the next opening
// spares the students looked at.
TEST_F(AdBicimiTest, OncekiBicimdeAlinanIzleAcilanDosyaTumuyleYazilir)
{
    vt().kapat();
    sqlite3(QStringLiteral(
        "INSERT INTO c (a,b,c,d,e,f,g,h,l) VALUES (41, 5, 101, 9, 'A', 'Ali Veli Y' || char(305) || 'lmaz' || char(8206), 1, 0, 0);"
        "INSERT INTO c (a,b,c,d,e,f,g,h,l) VALUES (42, 5, 102, 9, 'A' || char(8207), char(8296) || 'Ela Su' || char(8297), 2, 0, 0);"
        "INSERT INTO c (a,b,c,d,e,f,g,h,l) VALUES (43, 5, 103, 9, 'A', 'Deniz ' || char(128105, 8205, 127979), 2, 0, 0);"
        "INSERT INTO d VALUES (11, 5, char(350) || char(252) || 'kran ' || char(199) || 'elik' || char(8206));"
        "INSERT INTO d VALUES (12, 5, char(8207) || 'Mehmet Y' || char(305) || 'lmaz');"
        "INSERT INTO e VALUES (21, 5, 11, 7, 3);"
        "INSERT INTO a VALUES (31, 5, 'Fizik' || char(8207), 9);"
        "INSERT INTO k VALUES (51, 5, 9, char(8296) || 'b' || char(8297), 'Zemin');"));
    const QString ini = klasor.filePath(QStringLiteral("tercihler.ini"));
    {
        QSettings iz(ini, QSettings::IniFormat);
        iz.clear();
        iz.setValue(QStringLiteral("ogrenci_adlari_bakilan_uid/virelsa1.db"), 43);
    }
    vt().init(yol());

    // sqlite3 counts the characters: no mark is left, the joiner of the
    // emoji sequence stays.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a || ':' || e || ':' || f || ':' || length(f) FROM c ORDER BY a")),
              (QStringList{QStringLiteral("41:A:Ali Veli Y\u0131lmaz:15"), QStringLiteral("42:A:Ela Su:6"),
                           QStringLiteral("43:A:Deniz \U0001F469\u200D\U0001F3EB:9")}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a || ':' || c || ':' || length(c) FROM d ORDER BY a")),
              (QStringList{QStringLiteral("11:\u015E\u00FCkran \u00C7elik:12"), QStringLiteral("12:Mehmet Y\u0131lmaz:13")}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c || ':' || d FROM e")), QStringList{QStringLiteral("11:7")});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c || ':' || length(c) FROM a")), QStringList{QStringLiteral("Fizik:5")});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT d || ':' || length(d) FROM k")), QStringList{QStringLiteral("B:1")});
    // The SQL functions the pass finds rows with answer in the same form.
    SqlBaglanti& b = vt().ogrenci().veritabani();
    const auto ad = [&b](const QString& sql) { return b.hamSorgu(sql).first().at(0); };
    EXPECT_EQ(ad(QStringLiteral("SELECT virelsa_ad('Ada' || char(8206, 917600))")).toString(), QStringLiteral("Ada"));
    EXPECT_TRUE(ad(QStringLiteral("SELECT virelsa_ad('Ada' || char(8204) || 'Su')")).isNull()) << "already in the form";
    EXPECT_EQ(ad(QStringLiteral("SELECT virelsa_ad_buyuk(char(8207) || 'b')")).toString(), QStringLiteral("B"));

    QSettings iz(ini, QSettings::IniFormat);
    EXPECT_EQ(iz.value(QStringLiteral("ogrenci_adlari_bakilan_uid/virelsa1.db")).toLongLong(), 43);
    EXPECT_EQ(iz.value(QStringLiteral("ogrenci_adlari_bicim_surumu/virelsa1.db")).toInt(), UniqEntity::adBicimiSurumu);
    // Under the same form the mark spares the students below it.
    vt().kapat();
    sqlite3(QStringLiteral("UPDATE c SET f = f || char(8206) WHERE a = 41"));
    vt().init(yol());
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT length(f) FROM c WHERE a = 41")), QStringList{QStringLiteral("16")});
}

// The second name form kept a joiner at a name's end or beside a blank and
// took a Hangul filler or a Braille blank alone for a name; a data base
// written then holds them, its mark taken under that form. The opening puts
// every row, plans too, into the present form: the two "Ali" are one name
// (both kept, with their duties), a name that shows nothing is empty.
TEST_F(AdBicimiTest, IkinciBicimdeSaklananBirlestiricilerVeDolgularAcilistaGider)
{
    vt().kapat();
    sqlite3(QStringLiteral(
        "INSERT INTO c (a,b,c,d,e,f,g,h,l) VALUES (41, 5, 101, 9, 'A' || char(8205), 'Ali' || char(8205, 32) || 'Veli', 1, 0, 0);"
        "INSERT INTO c (a,b,c,d,e,f,g,h,l) VALUES (42, 5, 102, 9, 'A', char(12644), 2, 0, 0);"
        "INSERT INTO c (a,b,c,d,e,f,g,h,l) VALUES (43, 5, 103, 9, 'A', 'Ela' || char(8204) || 'Su', 2, 0, 0);"
        "INSERT INTO d VALUES (11, 5, 'Ali');"
        "INSERT INTO d VALUES (12, 5, 'Ali' || char(8205));"
        "INSERT INTO e VALUES (21, 5, 12, 7, 3);"
        "INSERT INTO a VALUES (31, 5, char(10240), 9);"
        "INSERT INTO g VALUES (61, 5, char(8204) || 'Final' || char(8205), 1, 1, 0, 0);"));
    const QString ini = klasor.filePath(QStringLiteral("tercihler.ini"));
    {
        QSettings iz(ini, QSettings::IniFormat);
        iz.clear();
        iz.setValue(QStringLiteral("ogrenci_adlari_bakilan_uid/virelsa1.db"), 43);
        iz.setValue(QStringLiteral("ogrenci_adlari_bicim_surumu/virelsa1.db"), 2);
    }
    vt().init(yol());

    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a || ':' || e || ':' || f FROM c ORDER BY a")),
              (QStringList{QStringLiteral("41:A:Ali Veli"), QStringLiteral("42:A:"), QStringLiteral("43:A:Ela\u200CSu")}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a || ':' || c FROM d ORDER BY a")), (QStringList{"11:Ali", "12:Ali"}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a || ':' || c FROM e")), QStringList{"21:12"});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a || ':' || length(c) FROM a")), QStringList{"31:0"});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a || ':' || c FROM g")), QStringList{"61:Final"});
    QSettings iz(ini, QSettings::IniFormat);
    EXPECT_EQ(iz.value(QStringLiteral("ogrenci_adlari_bicim_surumu/virelsa1.db")).toInt(), UniqEntity::adBicimiSurumu);
    EXPECT_EQ(vt().adlariDuzelt(), 0);
}

// The third name form kept a non-joiner after a virama at a name's end or
// before a blank, and judged the joiners before composing: a Sinhala vowel
// sign typed in two parts, or a Devanagari accent typed before the virama,
// left a joiner at the end that the form, applied again, drops. A data base
// written then holds such names, its mark taken under that form. The opening
// puts every row into the present form: the two teachers "राम्" are one name
// (both kept, the duty with its own), and a second opening changes nothing.
TEST_F(AdBicimiTest, UcuncuBicimdeSaklananViramaBirlestiricileriAcilistaGider)
{
    vt().kapat();
    sqlite3(QStringLiteral(
        "INSERT INTO c (a,b,c,d,e,f,g,h,l) VALUES (41, 5, 101, 9, 'A', char(2352, 2366, 2350, 2381, 8204), 1, 0, 0);"
        "INSERT INTO c (a,b,c,d,e,f,g,h,l) VALUES (42, 5, 102, 9, 'A', char(3482, 3546, 8205), 2, 0, 0);"
        "INSERT INTO c (a,b,c,d,e,f,g,h,l) VALUES (43, 5, 103, 9, 'A', char(2325, 2381, 8204, 2359), 2, 0, 0);"
        "INSERT INTO d VALUES (11, 5, char(2352, 2366, 2350, 2381));"
        "INSERT INTO d VALUES (12, 5, char(2352, 2366, 2350, 2381, 8204, 32, 2325));"
        "INSERT INTO d VALUES (13, 5, char(2352, 2366, 2350, 2381, 8204));"
        "INSERT INTO e VALUES (21, 5, 13, 7, 3);"
        "INSERT INTO a VALUES (31, 5, char(2325, 2381, 2385, 8205), 9);"));
    const QString ini = klasor.filePath(QStringLiteral("tercihler.ini"));
    {
        QSettings iz(ini, QSettings::IniFormat);
        iz.clear();
        iz.setValue(QStringLiteral("ogrenci_adlari_bakilan_uid/virelsa1.db"), 43);
        iz.setValue(QStringLiteral("ogrenci_adlari_bicim_surumu/virelsa1.db"), 3);
    }
    vt().init(yol());

    // sqlite3 counts the characters.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a || ':' || f || ':' || length(f) FROM c ORDER BY a")),
              (QStringList{QStringLiteral("41:\u0930\u093E\u092E\u094D:4"), QStringLiteral("42:\u0D9A\u0DDA:2"),
                           QStringLiteral("43:\u0915\u094D\u200C\u0937:4")}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a || ':' || c || ':' || length(c) FROM d ORDER BY a")),
              (QStringList{QStringLiteral("11:\u0930\u093E\u092E\u094D:4"),
                           QStringLiteral("12:\u0930\u093E\u092E\u094D \u0915:6"),
                           QStringLiteral("13:\u0930\u093E\u092E\u094D:4")}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a || ':' || c FROM e")), QStringList{"21:13"});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a || ':' || c || ':' || length(c) FROM a")),
              QStringList{QStringLiteral("31:\u0915\u094D\u0951:3")});
    QSettings iz(ini, QSettings::IniFormat);
    EXPECT_EQ(iz.value(QStringLiteral("ogrenci_adlari_bicim_surumu/virelsa1.db")).toInt(), UniqEntity::adBicimiSurumu);
    EXPECT_EQ(vt().adlariDuzelt(), 0);
}

// The fourth name form composed a text once, and Qt 6.4 leaves the rest of
// a text as it was after a pair beyond the first plane composes (Kaithi,
// Chakma, Grantha): a data base written then holds names that the form,
// applied again, changes; its mark taken under that form says every student
// was looked at. The opening puts every row into the present form (checked
// by sqlite3, code point by code point): the two Kaithi teachers are one
// name (both kept, each with its duty), and a second opening changes nothing.
TEST_F(AdBicimiTest, DorduncuBicimdeYarimBirlesenAdlarAcilistaBirlesir)
{
    eskiBicimdeAc(4, QStringLiteral(
        "INSERT INTO c (a,b,c,d,e,f,g,h,l) VALUES (41, 5, 101, 9, 'A', char(69786, 32, 65, 778), 1, 0, 0);"
        "INSERT INTO c (a,b,c,d,e,f,g,h,l) VALUES (42, 5, 102, 9, 'A', 'Ela Su', 2, 0, 0);"
        "INSERT INTO d VALUES (11, 5, char(69786, 69786));"
        "INSERT INTO d VALUES (12, 5, char(69786, 69785, 69818));"
        "INSERT INTO e VALUES (21, 5, 11, 7, 3);"
        "INSERT INTO e VALUES (22, 5, 12, 7, 4);"
        "INSERT INTO a VALUES (31, 5, char(69895, 69934, 32, 69895, 69937, 69927), 9);"
        "INSERT INTO k VALUES (51, 5, 9, char(69786, 65, 776), 'Zemin');"
        "INSERT INTO g VALUES (61, 5, char(70421, 70475, 70421, 70471, 70462), 1, 1, 0, 0);"));
    EXPECT_EQ(kodlar(QStringLiteral("SELECT a AS i, f AS m FROM c")), "41:1109A 20 C5|42:45 6C 61 20 53 75");
    EXPECT_EQ(kodlar(QStringLiteral("SELECT a AS i, c AS m FROM d")), "11:1109A 1109A|12:1109A 1109A");
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a || ':' || c FROM e ORDER BY a")), (QStringList{"21:11", "22:12"}));
    EXPECT_EQ(kodlar(QStringLiteral("SELECT a AS i, c AS m FROM a")), "31:11107 1112E 20 11107 1112E");
    EXPECT_EQ(kodlar(QStringLiteral("SELECT a AS i, d AS m FROM k")), "51:1109A C4");
    EXPECT_EQ(kodlar(QStringLiteral("SELECT a AS i, c AS m FROM g")), "61:11315 1134B 11315 1134B");
    bicimGuncel();
}

// The fifth name form composed with Qt until nothing changed, which still
// leaves a Grantha AU apart after an OO: "1133E 1134B 11347 11357" stood in
// that form for the name typed as "1133E 1134B 1134C". A data base written
// then (here by the sqlite3 tool) is brought into the standard's NFC on the
// next opening, every table's names, each teacher with its duty; a second
// opening changes nothing.
TEST_F(AdBicimiTest, BesinciBicimdeAyrikKalanAdlarAcilistaBirlesir)
{
    eskiBicimdeAc(5, QStringLiteral(
        "INSERT INTO c (a,b,c,d,e,f,g,h,l) VALUES (41, 5, 101, 9, 'A', char(70462, 70475, 70471, 70487), 1, 0, 0);"
        "INSERT INTO c (a,b,c,d,e,f,g,h,l) VALUES (42, 5, 102, 9, 'A', 'Ela Su', 2, 0, 0);"
        "INSERT INTO d VALUES (11, 5, char(70421, 70475, 70471, 70487));"
        "INSERT INTO d VALUES (12, 5, 'Ali Veli');"
        "INSERT INTO e VALUES (21, 5, 11, 7, 3);"
        "INSERT INTO e VALUES (22, 5, 12, 7, 4);"
        "INSERT INTO a VALUES (31, 5, char(70421, 70475, 70471, 70487, 32, 70421), 9);"
        "INSERT INTO k VALUES (51, 5, 9, char(70462, 70475, 70471, 70487), 'Zemin');"
        "INSERT INTO g VALUES (61, 5, char(70421, 70475, 70471, 70487), 1, 1, 0, 0);"));
    EXPECT_EQ(kodlar(QStringLiteral("SELECT a AS i, f AS m FROM c")), "41:1133E 1134B 1134C|42:45 6C 61 20 53 75");
    EXPECT_EQ(kodlar(QStringLiteral("SELECT a AS i, c AS m FROM d")),
              "11:11315 1134B 1134C|12:41 6C 69 20 56 65 6C 69");
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a || ':' || c FROM e ORDER BY a")), (QStringList{"21:11", "22:12"}));
    EXPECT_EQ(kodlar(QStringLiteral("SELECT a AS i, c AS m FROM a")), "31:11315 1134B 1134C 20 11315");
    EXPECT_EQ(kodlar(QStringLiteral("SELECT a AS i, d AS m FROM k")), "51:1133E 1134B 1134C");
    EXPECT_EQ(kodlar(QStringLiteral("SELECT a AS i, c AS m FROM g")), "61:11315 1134B 1134C");
    bicimGuncel();
}

} // namespace
