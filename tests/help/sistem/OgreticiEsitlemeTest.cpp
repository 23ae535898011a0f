#include "help/sistem/VeritabaniSistem.h"

#include "foundation/util/UniqIdHelper.h"
#include "support/Sqlite3Sorgu.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QThread>

#include <stdexcept>

namespace {

class OgreticiEsitlemeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VeritabaniSistem::inst().testIcinKapat();
        UniqIdHelper::setCihazNo(42);
        db = klasor.filePath(QStringLiteral("sistem.db"));
        VeritabaniSistem::inst().init(db);
    }

    // The tables as short text: "b: uid title version | c: uid tutorial picture position | a: ... | d: ...".
    QString tablolar()
    {
        auto satirlar = [this](const QString& sql) { return sqlite3Sorgu(db, sql).join(u';'); };
        return QStringLiteral("b:%1 c:%2 a:%3 d:%4")
            .arg(satirlar(QStringLiteral("SELECT a||' '||d||' '||f FROM b ORDER BY a")),
                 satirlar(QStringLiteral("SELECT a||' '||c||' '||d||' '||e FROM c ORDER BY a")),
                 satirlar(QStringLiteral("SELECT a||' '||c||' '||d FROM a ORDER BY a")),
                 satirlar(QStringLiteral("SELECT a||' '||e FROM d ORDER BY a")));
    }
    static OgreticiKontrolCevapDto cevap(const char* json) { return OgreticiKontrolCevapDto::getFromJson(QString::fromUtf8(json)); }

    QTemporaryDir klasor;
    QString db;
};

const char* ILK = R"({"a":[{"a":10,"f":1,"g":"Plan","h":"Bir plan","k":"2.4.0","l":"","m":7,"n":1,"o":"sinav","b":99,"e":"x"}],
  "b":[{"a":100,"d":5,"f":"Bir","k":6},{"a":101,"f":"Iki"}],
  "c":[{"a":20,"f":10,"g":100,"h":1},{"a":21,"f":10,"g":101,"h":2}],
  "d":[{"a":1,"f":"Planlar","g":3}],
  "e":[]})";

TEST_F(OgreticiEsitlemeTest, IlkCevapDortTabloyaYazilir)
{
    ASSERT_TRUE(VeritabaniSistem::inst().ogreticileriEsitle(cevap(ILK)));
    EXPECT_EQ(tablolar(), QStringLiteral("b:10 Plan 2.4.0 c:20 10 100 1;21 10 101 2 a:1 Planlar 3 d:100 Bir;101 Iki"));
    // Every key lands in its column; b is the local write time, not a reply value.
    EXPECT_EQ(sqlite3Sorgu(db, QStringLiteral("SELECT c||','||e||','||g||','||h||','||k||','||l||','||m FROM b")),
              QStringList{QStringLiteral("1,Bir plan,,7,1,0,sinav")});
    EXPECT_EQ(sqlite3Sorgu(db, QStringLiteral("SELECT c||','||d FROM d WHERE a=100")), QStringList{QStringLiteral("5,6")});
    EXPECT_GT(sqlite3Sorgu(db, QStringLiteral("SELECT b FROM b")).value(0).toLongLong(), 1700000000);
}

TEST_F(OgreticiEsitlemeTest, GuncellemeSilmeVeYeniUid)
{
    ASSERT_TRUE(VeritabaniSistem::inst().ogreticileriEsitle(cevap(ILK)));
    sqlite3Sorgu(db, QStringLiteral("UPDATE b SET b=1"));
    // The same tutorial unchanged is still rewritten (its b moves); a step
    // and a picture are deleted, kind 5 is skipped, a record with uid 0 gets
    // a new local uid, and rows the reply does not carry stay.
    ASSERT_TRUE(VeritabaniSistem::inst().ogreticileriEsitle(cevap(R"({"a":[{"a":10,"f":1,"g":"Plan","k":"2.5.0"}],
        "b":[],"c":[],"d":[{"a":0,"f":"Yeni","g":1}],
        "e":[{"a":21,"b":2},{"a":101,"b":4},{"a":10,"b":5},{"a":999,"b":1}]})")));
    EXPECT_NE(sqlite3Sorgu(db, QStringLiteral("SELECT b FROM b")).value(0), QStringLiteral("1"));
    EXPECT_EQ(sqlite3Sorgu(db, QStringLiteral("SELECT f FROM b")), QStringList{QStringLiteral("2.5.0")});
    EXPECT_EQ(sqlite3Sorgu(db, QStringLiteral("SELECT a FROM c")), QStringList{QStringLiteral("20")});
    EXPECT_EQ(sqlite3Sorgu(db, QStringLiteral("SELECT a FROM d")), QStringList{QStringLiteral("100")});
    const QStringList gruplar = sqlite3Sorgu(db, QStringLiteral("SELECT a||' '||c FROM a ORDER BY c"));
    ASSERT_EQ(gruplar.size(), 2);
    EXPECT_EQ(gruplar[0], QStringLiteral("1 Planlar"));
    EXPECT_TRUE(gruplar[1].endsWith(QStringLiteral(" Yeni")));
    EXPECT_GT(gruplar[1].section(u' ', 0, 0).toLongLong(), 1000);

    // Each kind deletes from its own table.
    ASSERT_TRUE(VeritabaniSistem::inst().ogreticileriEsitle(cevap(R"({"a":[],"b":[],"c":[],"d":[],
        "e":[{"a":10,"b":1},{"a":20,"b":2},{"a":1,"b":3},{"a":100,"b":4}]})")));
    EXPECT_EQ(tablolar().section(u' ', 0, 0), QStringLiteral("b:"));
    EXPECT_EQ(sqlite3Sorgu(db, QStringLiteral("SELECT count(*) FROM c")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(sqlite3Sorgu(db, QStringLiteral("SELECT count(*) FROM a")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(sqlite3Sorgu(db, QStringLiteral("SELECT count(*) FROM d")), QStringList{QStringLiteral("0")});
}

// Two records with one uid in a list store nothing of the reply, whether
// the uid is new or stored already.
TEST_F(OgreticiEsitlemeTest, AyniUidIkiKezHicbirSeyYazmaz)
{
    ASSERT_TRUE(VeritabaniSistem::inst().ogreticileriEsitle(cevap(ILK)));
    const QString once = tablolar();
    const char* ciftler[] = {
        R"({"a":[{"a":50,"g":"X"},{"a":50,"g":"Y"}],"b":[],"c":[],"d":[{"a":7,"f":"Z"}],"e":[]})",
        R"({"a":[{"a":10,"g":"X"},{"a":10,"g":"Y"}],"b":[],"c":[],"d":[],"e":[]})",
        R"({"a":[{"a":60,"g":"X"}],"b":[{"a":100},{"a":100}],"c":[],"d":[],"e":[{"a":10,"b":1}]})",
    };
    for (const char* c : ciftler) {
        EXPECT_FALSE(VeritabaniSistem::inst().ogreticileriEsitle(cevap(c))) << c;
        EXPECT_EQ(tablolar(), once) << c;
    }
}

TEST_F(OgreticiEsitlemeTest, BozukCevapOkunmaz)
{
    EXPECT_TRUE(OgreticiKontrolCevapDto::getFromJson(std::nullopt).ogreticiler.isEmpty());
    const char* bozuklar[] = {
        "not json",
        "[]",
        R"({"a":[],"b":[],"c":[],"d":[]})",                       // "e" missing
        R"({"a":[1],"b":[],"c":[],"d":[],"e":[]})",               // an item that is no object
        R"({"a":[{"a":"10"}],"b":[],"c":[],"d":[],"e":[]})",      // a text where a number belongs
        R"({"a":[{"a":1,"g":5}],"b":[],"c":[],"d":[],"e":[]})",   // a number where a text belongs
        R"({"a":[{"a":9223372036854775808}],"b":[],"c":[],"d":[],"e":[]})",   // 2^63: beyond a 64-bit integer
        R"({"a":[{"a":-1e19}],"b":[],"c":[],"d":[],"e":[]})",
    };
    for (const char* b : bozuklar)
        EXPECT_THROW(cevap(b), std::runtime_error) << b;
}

TEST_F(OgreticiEsitlemeTest, AcilmamisVeritabaniYanlisVerir)
{
    VeritabaniSistem::inst().testIcinKapat();
    EXPECT_FALSE(VeritabaniSistem::inst().ogreticileriEsitle(cevap(ILK)));
}

} // namespace
