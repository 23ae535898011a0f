/*
 * Checks the application's system database by opening real SQLite files through the
 * VeritabaniSistem singleton and comparing the results in two ways: through its own table
 * accessors, and through a separate sqlite3 process that reads the file from outside. The cases
 * cover a fresh file, a version 1 file that is upgraded, the default path, a repeated init, use
 * before init, and inserting, listing and deleting records. Because the singleton outlives each
 * test, the fixture closes it before every case. The last two tests need no database and exercise
 * the search, copy and JSON behaviour of OgreticiEntity alone.
 */
#include "foundation/util/DilBicimi.h"
#include "help/sistem/VeritabaniSistem.h"

#include "foundation/util/UniqIdHelper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Returns only what the tool printed on standard output, trimmed. A tool that cannot start or
// reports an error on standard error gives an empty string, so a comparison with non-empty text
// then fails.
QString sqlite(const QString& db, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {db, sql});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// GoogleTest builds a new fixture object for each test, so klasor is a fresh folder each time and
// file names can repeat between tests.
class VeritabaniSistemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An init on an open singleton keeps the earlier file, so without this close a test would
        // go on working on the previous test's data base.
        VeritabaniSistem::inst().testIcinKapat();
        UniqIdHelper::setCihazNo(42);
    }
    QString yol(const char* ad) const { return klasor.filePath(QString::fromUtf8(ad)); }
    QTemporaryDir klasor;
};

TEST_F(VeritabaniSistemTest, IlkAcilisDortTabloyuSirasiylaKurar)
{
    VeritabaniSistem& vt = VeritabaniSistem::inst();
    vt.init(yol("sistem.db"));
    ASSERT_TRUE(vt.isAcik());
    // The rowid order of sqlite_master is the order of creation here, so this checks the sequence
    // as well as the names.
    EXPECT_EQ(sqlite(yol("sistem.db"), QStringLiteral("SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid)")),
              QStringLiteral("b,c,a,d"));
    // The letters run a to h (8) and then k, l, m (3), which makes 11; i and j are not used.
    EXPECT_EQ(sqlite(yol("sistem.db"), QStringLiteral("SELECT count(*) FROM pragma_table_info('b')")), QStringLiteral("11"));
    EXPECT_EQ(sqlite(yol("sistem.db"), QStringLiteral("PRAGMA user_version")), QStringLiteral("2"));
}

// The statements as the first version wrote them, and the upgraded table
// keeps the old text with the search words column added at its end.
TEST_F(VeritabaniSistemTest, SemaMetniHarfiHarfineAyni)
{
    // The lists are compared element by element and character by character, so the order of the
    // statements and even the space before a comma count.
    const QStringList beklenen = {
        "CREATE TABLE IF NOT EXISTS `b` (`a` INTEGER PRIMARY KEY, `b` INTEGER , `c` INTEGER, `d` TEXT, `e` TEXT, `f` TEXT, `g` TEXT, `h` INTEGER, `k` INTEGER, `l` INTEGER, `m` TEXT)",
        "CREATE TABLE IF NOT EXISTS `c` (`a` INTEGER PRIMARY KEY, `b` INTEGER , `c` INTEGER, `d` INTEGER, `e` INTEGER)",
        "CREATE TABLE IF NOT EXISTS `a` (`a` INTEGER PRIMARY KEY, `b` INTEGER , `c` TEXT, `d` INTEGER)",
        "CREATE TABLE IF NOT EXISTS `d` (`a` INTEGER PRIMARY KEY, `b` INTEGER , `c` INTEGER, `d` INTEGER, `e` TEXT)",
    };
    EXPECT_EQ(VeritabaniSistem::semaKomutlari(), beklenen);

    const QString db = yol("eski.db");
    // Table b already exists here, so CREATE TABLE IF NOT EXISTS would leave it without m; the
    // column can only come from an upgrade step.
    sqlite(db, QStringLiteral("CREATE TABLE `b` (`a` INTEGER PRIMARY KEY, `b` INTEGER , `c` INTEGER, `d` TEXT, `e` TEXT, `f` TEXT, `g` TEXT, `h` INTEGER, `k` INTEGER, `l` INTEGER);"
                              "PRAGMA user_version = 1;"));
    VeritabaniSistem::inst().init(db);
    // SQLite keeps the text of an added column as it was written, hence m without backticks here,
    // unlike in the statement for a fresh file.
    EXPECT_EQ(sqlite(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE name='b'")),
              QStringLiteral("CREATE TABLE `b` (`a` INTEGER PRIMARY KEY, `b` INTEGER , `c` INTEGER, `d` TEXT, `e` TEXT, `f` TEXT, `g` TEXT, `h` INTEGER, `k` INTEGER, `l` INTEGER, m TEXT)"));
}

TEST_F(VeritabaniSistemTest, VarsayilanYolUygulamaKlasorunde)
{
    // The default path does not depend on klasor, so this file is not removed with the fixture.
    VeritabaniSistem::inst().init();
    EXPECT_TRUE(QFile::exists(VeritabaniSistem::getSqlliteVeritabaniYol()));
    EXPECT_TRUE(VeritabaniSistem::getSqlliteVeritabaniYol().endsWith(QStringLiteral("/virelsa/sistem.db")));
}

TEST_F(VeritabaniSistemTest, Surum1DosyasinaMKolonuEklenir)
{
    const QString db = yol("eski.db");
    sqlite(db, QStringLiteral("CREATE TABLE `b` (`a` INTEGER PRIMARY KEY, `b` INTEGER , `c` INTEGER, `d` TEXT, `e` TEXT, `f` TEXT, `g` TEXT, `h` INTEGER, `k` INTEGER, `l` INTEGER);"
                              "INSERT INTO b VALUES (7, 1, 2, 'Baslik', 'Aciklama', '2.4.0', '', 0, 1, 0);"
                              "PRAGMA user_version = 1;"));
    VeritabaniSistem& vt = VeritabaniSistem::inst();
    vt.init(db);
    EXPECT_EQ(sqlite(db, QStringLiteral("PRAGMA user_version")), QStringLiteral("2"));
    const auto kayit = vt.ogretici().getirFromUid(7);
    ASSERT_TRUE(kayit.has_value());
    EXPECT_EQ(kayit->baslik, QStringLiteral("Baslik"));
    // QString compares null and empty as equal, so this line passes for both; the isNull check
    // below tells them apart. The old row holds SQL NULL in the added column.
    EXPECT_EQ(kayit->aramaKelimeleri, QString());
    EXPECT_FALSE(kayit->aramaKelimeleri.isNull()) << "no text is null in memory";
}

TEST_F(VeritabaniSistemTest, IkinciInitHicbirSeyAcmaz)
{
    VeritabaniSistem& vt = VeritabaniSistem::inst();
    vt.init(yol("bir.db"));
    vt.init(yol("iki.db"));
    EXPECT_EQ(vt.acikYol(), yol("bir.db"));
    // The second path must not even be created, which shows that the call stops before it opens
    // anything.
    EXPECT_FALSE(QFile::exists(yol("iki.db")));
}

TEST_F(VeritabaniSistemTest, AcilmadanTabloKullanilamaz)
{
    EXPECT_THROW(VeritabaniSistem::inst().ogretici(), VeritabaniHatasi);
}

TEST_F(VeritabaniSistemTest, EklemeListelemeVeSilme)
{
    VeritabaniSistem& vt = VeritabaniSistem::inst();
    vt.init(yol("sistem.db"));
    QList<OgreticiEntity> liste;
    // Two records share "2.4.0" and one has "2.4": the version is matched as whole text, so the
    // lists below hold 2 and 1, and neither value finds the other.
    for (const char* surum : {"2.4.0", "2.4", "2.4.0"}) {
        OgreticiEntity o;
        o.grupUid = 5;
        o.baslik = QStringLiteral("Salon oluşturma");
        o.surum = QString::fromUtf8(surum);
        liste << o;
    }
    // The insert writes uid and zaman back into the list's own elements; the steps below use
    // liste[0].uid as the link for a child record.
    ASSERT_TRUE(vt.ogretici().ekleToplu(liste));
    for (const OgreticiEntity& o : liste) {
        EXPECT_GT(o.uid, 0);
        EXPECT_GT(o.zaman, 0);
    }
    EXPECT_EQ(vt.ogretici().listeleFromSurum(QStringLiteral("2.4.0")).size(), 2);
    EXPECT_EQ(vt.ogretici().listeleFromSurum(QStringLiteral("2.4")).size(), 1);
    EXPECT_EQ(vt.ogretici().listeleFromGrup(5).size(), 3);
    EXPECT_EQ(vt.ogretici().listeleFromGrup(6).size(), 0);

    OgreticiAdimEntity adim;
    adim.ogreticiUid = liste[0].uid;
    adim.sira = 2;
    ASSERT_TRUE(vt.ogreticiAdim().ekle(adim));
    EXPECT_EQ(vt.ogreticiAdim().listeleFromOgretici(liste[0].uid).size(), 1);

    OgreticiGrupEntity grup;
    grup.ad = QStringLiteral("Salonlar");
    grup.sira = 3;
    ASSERT_TRUE(vt.ogreticiGrup().ekle(grup));
    EXPECT_EQ(vt.ogreticiGrup().getirFromUid(grup.uid)->ad, QStringLiteral("Salonlar"));

    OgreticiResimEntity resim;
    resim.aciklama = QStringLiteral("Not");
    ASSERT_TRUE(vt.ogreticiResim().ekle(resim));
    EXPECT_TRUE(vt.ogreticiResim().silFromUid(resim.uid));
    EXPECT_FALSE(vt.ogreticiResim().getirFromUid(resim.uid).has_value());
}

TEST(OgreticiEntityTest, AramaBuyukKucukHarfeDuyarsiz)
{
    OgreticiEntity o;
    o.baslik = QStringLiteral("salon oluşturma");
    o.aciklama = QStringLiteral("Blokları düzenleyin");
    o.aramaKelimeleri = QStringLiteral("sıra masa");
    // The first four match the title, the search words, the description and, for empty text,
    // anything. Only the i's are folded together: "OLUSTURMA" fails because s and ş stay different
    // letters.
    const struct { const char* arama; bool eslesir; } durumlar[] = {
        {"SALON", true}, {"MASA", true}, {"blokları", true}, {"", true}, {"öğrenci", false},
        // The four i's are one letter whatever the language in use.
        {"SIRA", true}, {"BLOKLARI", true}, {"OLUŞTURMA", true}, {"OLUSTURMA", false},
    };
    for (const char* dil : {"en", "tr"}) {
        DilBicimi::setDil(QString::fromLatin1(dil));
        for (const auto& d : durumlar)
            EXPECT_EQ(o.isEslesiyor(QString::fromUtf8(d.arama)), d.eslesir) << dil << " " << d.arama;
    }
    // The loop ends with "tr" set, and the setting would otherwise carry over to tests that run
    // later in the same process.
    DilBicimi::setDil(QString());
}

TEST(OgreticiEntityTest, KopyaVeEsitlik)
{
    OgreticiEntity a;
    a.uid = 3;
    a.baslik = QStringLiteral("x");
    a.tur = 4;
    OgreticiEntity b;
    // The cast hands over the base type, so the copy has to reach the entity's own fields through
    // an Esitlenebilir reference.
    b.setKopya(static_cast<const Esitlenebilir&>(a));
    EXPECT_EQ(b.baslik, QStringLiteral("x"));
    EXPECT_EQ(b.tur, 4);
    EXPECT_TRUE(b.isEsit(a));
    EXPECT_EQ(a.toJson().value(QStringLiteral("k")).toLongLong(), 4);
}

} // namespace
