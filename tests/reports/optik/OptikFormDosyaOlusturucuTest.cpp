#include "RaporTestAraclari.h"
#include "RaporVeriOrtam.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/db/VeritabaniHatasi.h"
#include "foundation/util/JsonDeger.h"
#include "reports/optik/OptikFormDosyaOlusturucu.h"
#include "reports/settings/RaporAyar.h"

#include <gtest/gtest.h>

namespace {

// The file's text decrypted by openssl with the configured key and IV.
QByteArray coz(const QByteArray& dosya)
{
    const QByteArray key = Yapilandirma::inst().metin("aes.key").toUtf8().toHex();
    const QByteArray iv = Yapilandirma::inst().metin("aes.iv").toUtf8().toHex();
    const auto s = RaporTestAraclari::calistir(
        "openssl", {"enc", "-d", "-aes-256-cbc", "-base64", "-A", "-K", QString::fromLatin1(key), "-iv",
                    QString::fromLatin1(iv)},
        dosya);
    EXPECT_EQ(s.kod, 0) << s.hata.toStdString();
    return s.cikti;
}

QByteArray ogrenciJson(const char* ad, int numara, const char* sinif)
{
    return QByteArray(R"({"a":0,"b":0,"c":0,"d":")") + ad + R"(","e":)" + QByteArray::number(numara)
        + R"(,"f":")" + sinif + R"(","g":null,"h":null,"k":null,"l":null,"m":0,"n":0})";
}

class OptikFormTest : public RaporVeriOrtam
{
protected:
    SeatingFixture f;
};

PlanDagilimEntity koltuk(qint64 sira, qint64 blok, qint64 ogrenci = 1)
{
    PlanDagilimEntity k;
    k.sira = sira;
    k.blok = blok;
    k.ogrenciUid = ogrenci;
    return k;
}

QString sira(const QList<PlanDagilimEntity>& koltuklar)
{
    QStringList s;
    for (const auto& k : koltuklar)
        s << QStringLiteral("%1/%2").arg(k.sira).arg(k.blok);
    return s.join(' ');
}

} // namespace

TEST(JsonDegerTest, KeyOrderAndEscapes)
{
    JsonDeger n = JsonDeger::nesne({{"z", 1}, {"a", JsonDeger()}, {"m", true}});
    n.ekle("s", QString::fromUtf8("Çağ \"x\"\\ \n\t\x01/é"));
    n.ekle("d", JsonDeger::dizi({1.5, 2.0, qint64(-3)}));
    EXPECT_EQ(n.yaz(), QByteArray(R"({"z":1,"a":null,"m":true,"s":"Çağ \"x\"\\ \n\t\u0001/é","d":[1.5,2.0,-3]})"));
    QString yalniz(QChar(0xD800));
    EXPECT_EQ(JsonDeger(yalniz).yaz(), QByteArray(R"("\ud800")"));
    EXPECT_EQ(JsonDeger(QString::fromUtf8("😀")).yaz(), QByteArray("\"😀\""));
}

// The papers' order in a hall with blocks 0 to 3 and three full rows.
TEST(OptikFormSiraTest, ColumnPairsAndDirection)
{
    QList<PlanDagilimEntity> salon;
    for (int r = 0; r < 3; ++r)
        for (int b = 0; b < 4; ++b)
            salon << koltuk(r, b);
    EXPECT_EQ(sira(OptikFormDosyaOlusturucu::kagitSirasi(salon, 0)),
              "0/0 0/1 1/0 1/1 2/0 2/1 2/3 2/2 1/3 1/2 0/3 0/2");
    EXPECT_EQ(sira(OptikFormDosyaOlusturucu::kagitSirasi(salon, 1)),
              "0/0 0/1 1/0 1/1 2/0 2/1 0/2 0/3 1/2 1/3 2/2 2/3");
    // Pairs come in the order of their first seat, not by number.
    QList<PlanDagilimEntity> ters = {koltuk(0, 3), koltuk(0, 0), koltuk(1, 2), koltuk(1, 1)};
    EXPECT_EQ(sira(OptikFormDosyaOlusturucu::kagitSirasi(ters, 1)), "0/3 1/2 0/0 1/1");
    // The teacher's desk and waiting seats form pair 0 (even).
    QList<PlanDagilimEntity> masa = {koltuk(-2, -2), koltuk(0, 0), koltuk(-1, -1)};
    EXPECT_EQ(sira(OptikFormDosyaOlusturucu::kagitSirasi(masa, 0)), "-1/-1 -2/-2 0/0");
    EXPECT_EQ(sira(OptikFormDosyaOlusturucu::kagitSirasi(masa, 1)), "-2/-2 -1/-1 0/0");
}

// The whole file: every hall in natural order, students in paper order,
// empty and orphaned seats skipped, decrypted by openssl byte for byte.
TEST_F(OptikFormTest, DecryptsToTheExpectedJson)
{
    SalonEntity s11;
    s11.uid = 300;
    s11.sinif = 11;
    s11.sube = "C";
    f.salonlar << s11;
    f.ogrenci(1001).adSoyad = QString::fromUtf8("Çağla \"Öz\"");
    f.koltuk(SeatingFixture::salon10A, 0, 2, 1003, 1);
    f.koltuk(SeatingFixture::salon10A, 0, 0, 1001, 1);
    f.koltuk(SeatingFixture::salon10A, 1, 0, 0, 0);      // empty seat
    f.koltuk(SeatingFixture::salon10A, 1, 2, 9999, 1);   // deleted student
    f.koltuk(SeatingFixture::salon10A, 1, 3, 1002, 1);
    f.koltuk(4242, 0, 0, 1004, 1);                       // deleted hall
    f.koltuk(SeatingFixture::salon9A, 0, 1, 1016, 3);
    f.plan.ad = "Final";
    yaz(f);

    OptikFormDosyaOlusturucu o;
    const auto dosya = o.olustur(f.plan);
    ASSERT_TRUE(dosya.has_value());
    EXPECT_EQ(dosya->uzanti, "mzof");
    EXPECT_EQ(dosya->ad, "Final Optical Form File");
    const QByteArray beklenen = "[" R"({"a":"9A","b":"Final","c":[)" + ogrenciJson("student  NUMBER16", 16, "9B")
        + "]}," R"({"a":"10A","b":"Final","c":[)" + ogrenciJson("student  NUMBER2", 2, "10B") + ","
        + ogrenciJson("student  NUMBER3", 3, "10A") + "," + ogrenciJson("Çağla \\\"Öz\\\"", 1, "10A") + "]},"
        + R"({"a":"11C","b":"Final","c":[]})" "]";
    // Pair 2 (blocks 2, 3) came first and runs back to front with setting 22 at 0;
    // the empty seat and the deleted student and hall leave no object.
    EXPECT_EQ(QString::fromUtf8(coz(*dosya->bytes)), QString::fromUtf8(beklenen));
    EXPECT_FALSE(dosya->bytes->contains('\n'));

    RaporAyar().setSinavKagidiSiralamaType(1);
    const QByteArray ileri = "[" R"({"a":"9A","b":"Final","c":[)" + ogrenciJson("student  NUMBER16", 16, "9B")
        + "]}," R"({"a":"10A","b":"Final","c":[)" + ogrenciJson("student  NUMBER3", 3, "10A") + ","
        + ogrenciJson("student  NUMBER2", 2, "10B") + "," + ogrenciJson("Çağla \\\"Öz\\\"", 1, "10A") + "]},"
        + R"({"a":"11C","b":"Final","c":[]})" "]";
    EXPECT_EQ(QString::fromUtf8(coz(*OptikFormDosyaOlusturucu().olustur(f.plan)->bytes)), QString::fromUtf8(ileri));

    // Made on a worker (as the report run does): the very same file.
    const auto arkaplan = bekle(OptikFormDosyaOlusturucu().olusturArkaplanda(f.plan));
    ASSERT_TRUE(arkaplan.has_value());
    EXPECT_EQ(arkaplan->tamAd(), "Final Optical Form File.mzof");
    EXPECT_EQ(*arkaplan->bytes, *OptikFormDosyaOlusturucu().olustur(f.plan)->bytes);
    EXPECT_EQ(QString::fromUtf8(coz(*arkaplan->bytes)), QString::fromUtf8(ileri));
}

TEST_F(OptikFormTest, NoHallsGivesAnEmptyArray)
{
    f.plan.dagilimlar.clear();
    Veritabani::inst().plan().ekle(f.plan);
    const auto dosya = OptikFormDosyaOlusturucu().olustur(f.plan);
    ASSERT_TRUE(dosya.has_value());
    EXPECT_EQ(dosya->bytes->size(), 24);
    EXPECT_EQ(coz(*dosya->bytes), "[]");
}

// A plan name that would climb out of a folder or hold separators is made
// into one plain file name; double blanks become one.
TEST_F(OptikFormTest, FileNameIsSafe)
{
    const QList<std::pair<QString, QString>> durumlar = {
        {"midterm  EXAM", "Midterm Exam Optical Form File"},
        {"../../etc/x", "-..-etc-x Optical Form File"},
        {"a\\b:c?", "A-b_c_ Optical Form File"},
    };
    for (const auto& [ad, beklenen] : durumlar) {
        PlanEntity p;
        p.ad = ad;
        EXPECT_EQ(OptikFormDosyaOlusturucu::dosyaAdi(p), beklenen) << ad.toStdString();
    }
}

// Without a configured key the file is not made and the failure is logged.
TEST_F(OptikFormTest, MissingKeyGivesNoFile)
{
    Yapilandirma::inst().ayarla("aes.key", {});
    yaz(f);
    EXPECT_FALSE(OptikFormDosyaOlusturucu().olustur(f.plan).has_value());
    EXPECT_FALSE(bekle(OptikFormDosyaOlusturucu().olusturArkaplanda(f.plan)).has_value());
}

// A data base that cannot be read (a damaged one, one of the tables the form
// reads gone) fails the future, as it fails the report run, instead of
// throwing at the caller or leaving the form out without a word.
TEST_F(OptikFormTest, AnUnreadableDataBaseFailsTheFuture)
{
    yaz(f);
    const QString yol = klasor.filePath(QStringLiteral("virelsa1.db"));
    const auto sql = [&yol](const QString& komut) {
        const auto s = RaporTestAraclari::calistir("sqlite3", {yol, komut}, {});
        EXPECT_EQ(s.kod, 0) << s.hata.toStdString();
    };
    const struct
    {
        const char* tablo;
        const char* ne;
    } tablolar[] = {{"h", "seats"}, {"c", "students"}, {"k", "halls"}};
    for (const auto& t : tablolar) {
        SCOPED_TRACE(t.ne);
        sql(QStringLiteral("ALTER TABLE %1 RENAME TO hasarli").arg(QLatin1String(t.tablo)));
        QFuture<std::optional<DosyaData>> gelecek;
        ASSERT_NO_THROW(gelecek = OptikFormDosyaOlusturucu().olusturArkaplanda(f.plan));
        EXPECT_THROW(bekle(gelecek), VeritabaniHatasi);
        sql(QStringLiteral("ALTER TABLE hasarli RENAME TO %1").arg(QLatin1String(t.tablo)));
    }
    // Whole again, the form is made.
    EXPECT_TRUE(bekle(OptikFormDosyaOlusturucu().olusturArkaplanda(f.plan)).has_value());
}
