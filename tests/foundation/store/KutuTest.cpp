/*
 * Pins down the box store: the exact bytes of its frames, how values survive reopening, and what a
 * box does when writing, locking, compaction or reading goes wrong. A typical test writes through
 * a box, closes it, and opens it again, so that the second box is built from the file alone.
 * Others put hand-made frames into the file and check which records come back, what remains on
 * disk and what is reported. A box holds a lock on its name while open, so the first handle must
 * be closed or destroyed before the same name is opened again. The service tests work in the
 * service's own folder instead of the temporary one.
 */
#include "KutuTestYardim.h"

#include "foundation/store/GenelKutuServis.h"
#include "foundation/store/KutuCerceve.h"
#include "foundation/store/KutuHatasi.h"
#include "foundation/store/OgreticiResim.h"
#include "support/TestOrtam.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

using namespace KutuTestYardim;

namespace {

class KutuTest : public ::testing::Test
{
protected:
    // The defaults open box "ay" with its values in memory. Calling this twice for one name while
    // the first box is still open throws, which is why tests scope or reset the first handle. In
    // durum(*ac()) the box lives only until the end of that statement.
    std::shared_ptr<Kutu> ac(const QString& ad = QStringLiteral("ay"), KutuTuru tur = KutuTuru::Bellekte,
                             KutuSecenekleri secenekler = {})
    {
        return Kutu::ac(klasor.path(), ad, tur, adapterler(), std::move(secenekler));
    }
    QString yol(const QString& ad) const { return QDir(klasor.path()).filePath(ad); }

    // Each test gets a fixture of its own and so an empty folder, which is removed together with
    // the fixture.
    QTemporaryDir klasor;
};

// A data file that refuses writes after a number of bytes, as a full disk would.
class DoluDisk : public KutuDosyasi
{
public:
    // The byte budget stays with the test and is shared through the pointer, so a test can shrink
    // or refill it while the box is open. It must outlive the box.
    explicit DoluDisk(qint64* kalan) : _kalan(kalan) {}
    // A write that fits lowers the budget. One that does not fit leaves a torn frame: with 10
    // bytes left and a longer frame, the first 10 bytes reach the file, the budget drops to 0 and
    // the call fails. Later writes then fail at once until the test refills the budget.
    bool yaz(qint64 ofset, const char* veri, qint64 n) override
    {
        if (n > *_kalan) {
            KutuDosyasi::yaz(ofset, veri, *_kalan); // part of it reaches the disk
            *_kalan = 0;
            return false;
        }
        *_kalan -= n;
        return KutuDosyasi::yaz(ofset, veri, n);
    }

private:
    qint64* _kalan;
};

} // namespace

TEST(KutuCerceveTest, Crc32IsTheZlibOne)
{
    // This is the standard check value of CRC-32 for the digits 1 to 9.
    EXPECT_EQ(KutuCerceve::crc32("123456789", 9), 0xCBF43926u);
}

TEST_F(KutuTest, FrameLayoutIsByteExact)
{
    auto kutu = ac();
    kutu->koy(KutuAnahtari(5u), KutuDeger(ayar(-1, 3, qint64(7))));
    kutu->koy(KutuAnahtari(QStringLiteral("ğ")), KutuDeger(QStringLiteral("a")));
    kutu->sil(KutuAnahtari(5u));
    // Read while the box is still open, so each write must already have reached the file.
    const QByteArray dosya = oku(kutu->dosyaYolu());

    // Frame 1: int key 5, record of type 0 (stored 32) with 4 integer fields.
    QByteArray govde = QByteArray::fromHex("00" "05000000" "20" "04"
                                           "00" "01" "000000000000f0bf"   // -1.0
                                           "01" "01" "0000000000000840"   // 3.0
                                           "02" "01" "00000040fc54d941"   // 1700000000.0
                                           "03" "01" "0000000000001c40"); // 7.0
    QByteArray beklenen;
    // A frame is a length, the body and a checksum, with both numbers little-endian. The length
    // counts the whole frame, hence the 8 added to the body: the 5-byte body of a deletion gives
    // 13. The checksum covers the length field as well as the body.
    auto cerceve = [&](const QByteArray& g) {
        QByteArray c;
        const quint32 n = quint32(g.size() + 8);
        c.append(char(n & 0xff)).append(char((n >> 8) & 0xff)).append(char((n >> 16) & 0xff)).append(char(n >> 24));
        c.append(g);
        const quint32 crc = KutuCerceve::crc32(c.constData(), c.size());
        c.append(char(crc & 0xff)).append(char((crc >> 8) & 0xff)).append(char((crc >> 16) & 0xff)).append(char(crc >> 24));
        return c;
    };
    beklenen += cerceve(govde);
    // Frame 2: text key "ğ" (2 UTF-8 bytes), text value "a".
    beklenen += cerceve(QByteArray::fromHex("01" "02" "c49f" "04" "01000000" "61"));
    // Frame 3: deletion of key 5.
    beklenen += cerceve(QByteArray::fromHex("00" "05000000"));
    EXPECT_EQ(dosya.toHex(), beklenen.toHex());
}

TEST_F(KutuTest, EveryValueKindSurvivesReopening)
{
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(1718000000123LL, Qt::UTC);
    const QDateTime yerel = QDateTime::fromMSecsSinceEpoch(1718000000456LL);
    const qint64 uid = 612345678912345678LL; // a real 64-bit id, far beyond 2^53
    // Appending gives the keys 0 to 14 in this order, so the local date at the end is key 14,
    // which is looked up below. Adding a value before it shifts that key.
    const QList<KutuDeger> degerler = {
        KutuDeger(), KutuDeger(qint64(0)), KutuDeger(qint64(-42)), KutuDeger(qint64(9007199254740993LL)),
        KutuDeger(uid), KutuDeger(std::numeric_limits<qint64>::max()), KutuDeger(std::numeric_limits<qint64>::min()),
        KutuDeger(2.5), KutuDeger(true), KutuDeger(false), KutuDeger(QString()),
        KutuDeger(QStringLiteral("Öğrenci şğüİı — طالب")), KutuDeger(QByteArray("\x00\x01\xff", 3)),
        KutuDeger(utc), KutuDeger(yerel),
    };
    QString once;
    {
        // The scope closes this box before the next opening, which needs the lock and has to
        // rebuild the values from the file.
        auto kutu = ac();
        for (const auto& d : degerler)
            kutu->ekle(KutuDeger(ayar(-1, 1, d)));
        once = durum(*kutu);
    }
    auto kutu = ac();
    EXPECT_EQ(durum(*kutu), once);
    // A date keeps its kind: the local one reads back as local time.
    const auto yerelKayit = std::dynamic_pointer_cast<Ayar>(std::get<std::shared_ptr<KutuKaydi>>(*kutu->getir(14u)));
    EXPECT_EQ(std::get<QDateTime>(yerelKayit->deger).timeSpec(), Qt::LocalTime);
    EXPECT_EQ(std::get<QDateTime>(yerelKayit->deger), yerel);
    // 2^53 + 1 and the real id come back exactly.
    EXPECT_TRUE(once.contains(QStringLiteral("i9007199254740993")));
    EXPECT_TRUE(once.contains(QStringLiteral("i612345678912345678")));
}

TEST_F(KutuTest, IntegersWithinTwoPowFiftyThreeAreWrittenAsDoubles)
{
    // Values a double holds exactly keep the plain integer encoding.
    QByteArray kucuk, buyuk;
    // 9007199254740992 is 2^53, the last value before doubles begin to skip integers. One more
    // would be rounded back to 2^53, so it needs the separate 64-bit kind.
    KutuCerceve::degerYaz(kucuk, KutuDeger(qint64(9007199254740992LL)), adapterler());
    KutuCerceve::degerYaz(buyuk, KutuDeger(qint64(9007199254740993LL)), adapterler());
    EXPECT_EQ(quint8(kucuk[0]), KutuCerceve::Tamsayi);
    EXPECT_EQ(quint8(buyuk[0]), KutuCerceve::Tamsayi64);
    // Integers written by the double encoding read back by truncation.
    QByteArray ondalik = QByteArray::fromHex("01" "0000000000000c40"); // 3.5 as kind 1
    const char* p = ondalik.constData();
    EXPECT_EQ(std::get<qint64>(KutuCerceve::degerOku(p, p + ondalik.size(), adapterler())), 3);
}

TEST_F(KutuTest, DeletingAnAbsentKeyWritesNothing)
{
    auto kutu = ac();
    kutu->ekle(KutuDeger(ayar(1, 1, qint64(1))));
    // The size is compared both as the box tracks it and as the file has it, since a stray frame
    // could show up in only one of them.
    const qint64 boy = kutu->dosyaBoyu();
    kutu->sil(KutuAnahtari(99u));
    EXPECT_EQ(kutu->dosyaBoyu(), boy);
    EXPECT_EQ(kutu->eskiCerceveSayisi(), 0);
    EXPECT_EQ(oku(kutu->dosyaYolu()).size(), boy);
}

TEST_F(KutuTest, SixtyOneReplacementsCompactToThreeFrames)
{
    auto kutu = ac();
    // Three live records, of which only key 2 is replaced. Each replacement leaves one obsolete
    // frame: the 60th is still tolerated, the 61st passes the threshold, and compaction leaves one
    // frame for each key.
    kutu->koy(0u, KutuDeger(ayar(1, 0, qint64(0))));
    kutu->koy(1u, KutuDeger(ayar(1, 1, qint64(0))));
    kutu->koy(2u, KutuDeger(ayar(1, 2, qint64(0))));
    for (int i = 1; i <= 60; ++i)
        kutu->koy(2u, KutuDeger(ayar(1, 2, qint64(i))));
    EXPECT_EQ(kutu->eskiCerceveSayisi(), 60); // 60 is not above the threshold
    kutu->koy(2u, KutuDeger(ayar(1, 2, qint64(61))));
    EXPECT_EQ(kutu->eskiCerceveSayisi(), 0);
    const QByteArray dosya = oku(kutu->dosyaYolu());
    int cerceveler = 0;
    // Walks the file frame by frame: denetle checks the frame at the offset and puts its whole
    // length in n, which leads to the next one. The assertion ends the test on a bad frame, so the
    // loop does not go on with a useless length.
    for (qint64 o = 0; o < dosya.size(); ++cerceveler) {
        quint32 n = 0;
        ASSERT_EQ(KutuCerceve::denetle(dosya.constData() + o, dosya.size() - o, n), KutuCerceve::Sorun::Yok);
        o += n;
    }
    EXPECT_EQ(cerceveler, 3);
    EXPECT_FALSE(QFile::exists(kutu->kopyaYolu()));
    // Reads after the compaction find the moved frames.
    const QString beklenen = durum(*kutu);
    kutu.reset();
    EXPECT_EQ(durum(*ac()), beklenen);
    EXPECT_TRUE(beklenen.endsWith(QStringLiteral("2=1/2/i61")));
}

TEST_F(KutuTest, ClearRestartsKeysAtZero)
{
    auto kutu = ac();
    kutu->ekle(KutuDeger(ayar(1, 1, qint64(1))));
    kutu->ekle(KutuDeger(ayar(1, 2, qint64(1))));
    // The return value is the number of records removed. The file is emptied too, so no old frame
    // is left from which a higher next key could be taken.
    EXPECT_EQ(kutu->temizle(), 2);
    EXPECT_EQ(oku(kutu->dosyaYolu()).size(), 0);
    EXPECT_EQ(kutu->ekle(KutuDeger(ayar(1, 3, qint64(1)))), 0u);
}

TEST_F(KutuTest, NextKeyFollowsTheHighestKeySeen)
{
    {
        // The file keeps the frame that wrote key 41 as well as its deletion, and the next opening
        // counts both. The box is empty then, yet the next key is 42 and not 0.
        auto kutu = ac();
        kutu->koy(41u, KutuDeger(ayar(1, 1, qint64(1))));
        kutu->sil(41u); // a delete does not lower it
    }
    auto kutu = ac();
    EXPECT_EQ(kutu->ekle(KutuDeger(ayar(1, 2, qint64(1)))), 42u);
}

TEST_F(KutuTest, LeftoverCompactedCopyIsResolvedAtOpening)
{
    QByteArray icerik;
    {
        auto kutu = ac();
        kutu->ekle(KutuDeger(ayar(1, 1, qint64(5))));
        // Taken while the box holds one record, to serve later as a valid compacted copy.
        icerik = oku(kutu->dosyaYolu());
    }
    // Beside a data file the copy is dropped...
    yaz(yol("ay.kutuc"), QByteArray("garbage"));
    EXPECT_EQ(durum(*ac()), QStringLiteral("0=1/1/i5"));
    EXPECT_FALSE(QFile::exists(yol("ay.kutuc")));
    // ...alone it becomes the data file.
    QFile::remove(yol("ay.kutu"));
    yaz(yol("ay.kutuc"), icerik);
    EXPECT_EQ(durum(*ac()), QStringLiteral("0=1/1/i5"));
    EXPECT_FALSE(QFile::exists(yol("ay.kutuc")));
}

TEST_F(KutuTest, SecondOpenerGetsTheTypedLockFailure)
{
    auto kutu = ac();
    EXPECT_TRUE(QFile::exists(yol("ay.lock")));
    try {
        // The lock also works within one process, and the failure has its own type and names the
        // box, so a caller can tell it from damage.
        ac();
        FAIL() << "the second open should fail";
    } catch (const KutuKilitliHatasi& e) {
        EXPECT_EQ(e.kutuAdi(), QStringLiteral("ay"));
    }
    // Closing releases the lock at once, although the box object itself lives on.
    kutu->kapat();
    EXPECT_NO_THROW(ac());
}

TEST_F(KutuTest, BoxNamesAreLowered)
{
    auto kutu = ac(QStringLiteral("AY"));
    EXPECT_EQ(kutu->ad(), QStringLiteral("ay"));
    EXPECT_TRUE(QFile::exists(yol("ay.kutu")));
}

TEST_F(KutuTest, RecordBelongsToOneBoxUnderOneKey)
{
    auto kutu = ac();
    auto diger = ac(QStringLiteral("lg"));
    auto kayit = ayar(1, 1, qint64(1));
    // From here the record knows its box and key. Storing the same object under another key or in
    // another box is refused, because its kaydet and sil could then refer to only one of the
    // places.
    kutu->koy(3u, KutuDeger(kayit));
    EXPECT_THROW(kutu->koy(4u, KutuDeger(kayit)), KutuHatasi);
    EXPECT_THROW(diger->ekle(KutuDeger(kayit)), KutuHatasi);
    // Saving it again under its own key is fine and replaces the frame.
    kayit->deger = qint64(2);
    // The record writes itself through the box it is attached to, which makes its earlier frame
    // obsolete.
    kayit->kaydet();
    EXPECT_EQ(kutu->eskiCerceveSayisi(), 1);
    EXPECT_EQ(durum(*kutu), QStringLiteral("3=1/1/i2"));
    // Not even within one call.
    auto ikili = ayar(1, 9, qint64(9));
    // The batch is refused as a whole: key 7 was fine on its own, yet it must not be there
    // afterwards.
    EXPECT_THROW(kutu->koyHepsi({{7u, KutuDeger(ikili)}, {8u, KutuDeger(ikili)}}), KutuHatasi);
    EXPECT_FALSE(kutu->icerir(7u));
    // Once deleted, it is free again.
    kayit->sil();
    EXPECT_FALSE(kayit->isBagli());
    EXPECT_NO_THROW(diger->ekle(KutuDeger(kayit)));
}

TEST_F(KutuTest, MovingARecordKeepsTheObjectAttachedUnderItsNewKey)
{
    auto kutu = ac();
    auto kayit = ayar(1, 1, qint64(1));
    kutu->koy(QStringLiteral("y1"), KutuDeger(kayit));
    // The target key is occupied on purpose: the move replaces this record, so that only one is
    // left.
    kutu->koy(5u, KutuDeger(ayar(1, 5, qint64(5))));
    kutu->tasi(QStringLiteral("y1"), 5u);
    EXPECT_EQ(durum(*kutu), QStringLiteral("5=1/1/i1"));
    ASSERT_TRUE(kayit->isBagli());
    EXPECT_EQ(*kayit->kutuAnahtari(), KutuAnahtari(5u));
    // Saving after the move must write under key 5. If the object still held its old key, the
    // reopened box would show "y1" again.
    kayit->deger = qint64(2);
    kayit->kaydet();
    kutu.reset();
    EXPECT_EQ(durum(*ac()), QStringLiteral("5=1/1/i2"));
}

TEST_F(KutuTest, FailedMoveLeavesTheRecordUnderItsOldKey)
{
    qint64 kalan = 1000000;
    KutuSecenekleri secenekler;
    secenekler.dosyaFabrikasi = [&] { return std::make_unique<DoluDisk>(&kalan); };
    auto kutu = ac(QStringLiteral("ay"), KutuTuru::Bellekte, secenekler);
    auto kayit = ayar(1, 1, qint64(1));
    kutu->koy(QStringLiteral("y1"), KutuDeger(kayit));
    // Ten bytes are too few for the frame of the move, so it breaks off halfway. The box and the
    // record's own key must both still say "y1" afterwards.
    kalan = 10;
    EXPECT_THROW(kutu->tasi(QStringLiteral("y1"), 5u), KutuYazmaHatasi);
    // Moving a key that is not there is refused as well and leaves the box as it is.
    EXPECT_THROW(kutu->tasi(QStringLiteral("yok"), 6u), KutuHatasi);
    EXPECT_EQ(durum(*kutu), QStringLiteral("y1=1/1/i1"));
    EXPECT_EQ(*kayit->kutuAnahtari(), KutuAnahtari(QStringLiteral("y1")));
}

TEST_F(KutuTest, FailedWriteIsReportedAndLeavesTheBoxAsBefore)
{
    qint64 kalan = 1000000;
    KutuSecenekleri secenekler;
    secenekler.dosyaFabrikasi = [&] { return std::make_unique<DoluDisk>(&kalan); };
    auto kutu = ac(QStringLiteral("ay"), KutuTuru::Bellekte, secenekler);
    auto kayit = ayar(1, 1, qint64(1));
    kutu->ekle(KutuDeger(kayit));
    const QString once = durum(*kutu);
    const qint64 boy = kutu->dosyaBoyu();

    kalan = 10; // the disk fills up in the middle of the next frame
    EXPECT_THROW(kutu->ekle(KutuDeger(ayar(1, 2, qint64(2)))), KutuYazmaHatasi);
    auto yeni = ayar(1, 1, qint64(9));
    // The first failure used up the budget, so this replacement fails without writing a byte. The
    // old record must stay attached and the new one must not become attached, or a later save
    // would go to the wrong object.
    EXPECT_THROW(kutu->koy(0u, KutuDeger(yeni)), KutuYazmaHatasi);
    EXPECT_EQ(durum(*kutu), once);
    // The box does not count the torn bytes at the end of the file. That keeps the end of the last
    // good frame as the place for the next write.
    EXPECT_EQ(kutu->dosyaBoyu(), boy);
    EXPECT_EQ(kutu->eskiCerceveSayisi(), 0);
    EXPECT_FALSE(yeni->isBagli());
    EXPECT_TRUE(kayit->isBagli());

    kalan = 1000000; // space again: the next write lands where the failed one began
    kutu->ekle(KutuDeger(ayar(1, 3, qint64(3))));
    const QString sonra = durum(*kutu);
    kutu.reset();
    // Opened without the limited disk, so this reads what is really in the file. Leftovers of the
    // torn frame would show here as damage.
    EXPECT_EQ(durum(*ac()), sonra);
}

TEST_F(KutuTest, OnDemandBoxLoadsOneFrameAtATime)
{
    const QByteArray buyuk(200000, 'x'); // larger than the read buffer
    {
        auto kutu = ac(QStringLiteral("md"), KutuTuru::Istenince);
        kutu->koy(7u, KutuDeger(std::make_shared<MesajDosya>(buyuk)));
        kutu->koy(QStringLiteral("12tr_TR"), KutuDeger(std::make_shared<MesajDosya>(QByteArray("abc"))));
        // Stored and then deleted, so that opening must drop this key from its index: the box has
        // two records and getir finds nothing for key 8.
        kutu->koy(8u, KutuDeger(std::make_shared<MesajDosya>(std::nullopt)));
        kutu->sil(8u);
    }
    auto kutu = ac(QStringLiteral("md"), KutuTuru::Istenince);
    EXPECT_EQ(kutu->uzunluk(), 2);
    // An on-demand box does not hold its values in memory, so asking for all of them at once is
    // refused.
    EXPECT_THROW(kutu->degerler(), KutuHatasi);
    auto kayit = std::dynamic_pointer_cast<MesajDosya>(std::get<std::shared_ptr<KutuKaydi>>(*kutu->getir(7u)));
    ASSERT_TRUE(kayit);
    EXPECT_EQ(kayit->veri, buyuk);
    auto metinli = std::dynamic_pointer_cast<MesajDosya>(std::get<std::shared_ptr<KutuKaydi>>(*kutu->getir(QStringLiteral("12tr_TR"))));
    EXPECT_EQ(metinli->veri, QByteArray("abc"));
    EXPECT_FALSE(kutu->getir(8u).has_value());
    // A record read on demand can be saved in place.
    metinli->veri = QByteArray("def");
    metinli->kaydet();
    // Fetched again after the save, so the lookup must lead to the new frame and not to the one it
    // replaced.
    auto tekrar = std::dynamic_pointer_cast<MesajDosya>(std::get<std::shared_ptr<KutuKaydi>>(*kutu->getir(QStringLiteral("12tr_TR"))));
    EXPECT_EQ(tekrar->veri, QByteArray("def"));
}

TEST_F(KutuTest, TextKeysLongerThan255BytesAreRefused)
{
    auto kutu = ac();
    // The limit is on UTF-8 bytes, not on characters, as the key length is stored in a single
    // byte. This letter takes two bytes, so 128 of them make 256 and are refused, while 127 make
    // 254 and fit.
    EXPECT_THROW(kutu->koy(QString(128, QChar(0x011F)), KutuDeger(qint64(1))), KutuHatasi);
    EXPECT_NO_THROW(kutu->koy(QString(127, QChar(0x011F)), KutuDeger(qint64(1))));
    // Still equal after the refused key, which therefore left nothing in the file.
    EXPECT_EQ(kutu->dosyaBoyu(), oku(kutu->dosyaYolu()).size());
}

TEST_F(KutuTest, RequiredFieldsAndUnknownFields)
{
    // A Mesaj with field 7 absent reads with no size; one without field 0 cannot be read.
    auto cerceve = [](const QByteArray& govde) {
        // Four bytes are reserved for the length and filled in once the size is known. Only the
        // lower two are set, so this helper is good for frames below 64 KiB. The checksum comes
        // last, as it covers the finished length.
        QByteArray c(4, 0);
        c += govde;
        const quint32 n = quint32(c.size() + 4);
        c[0] = char(n & 0xff);
        c[1] = char(n >> 8);
        const quint32 crc = KutuCerceve::crc32(c.constData(), c.size());
        for (int i = 0; i < 4; ++i)
            c.append(char((crc >> (8 * i)) & 0xff));
        return c;
    };
    // One integer field: its number, kind 1, and the value as the 8 raw bytes of a double. Copying
    // the bytes directly matches the format on a little-endian machine.
    auto alanInt = [](int no, double v) {
        QByteArray b;
        b.append(char(no)).append(char(1));
        b.append(reinterpret_cast<const char*>(&v), 8);
        return b;
    };
    QByteArray metin = QByteArray::fromHex("01" "04" "01000000") + "m";
    // The byte 22 is type id 2, as ids are stored with 32 added, and 08 is the field count: 0 to 6
    // and the unknown 9. Field 7 is left out, so the record must read with no size.
    QByteArray tamMesaj = QByteArray::fromHex("00" "00000000" "22" "08") + alanInt(0, 5) + metin
                          + QByteArray::fromHex("0200" "0300") + alanInt(4, 1) + alanInt(5, 0) + alanInt(6, 1)
                          + QByteArray::fromHex("0900"); // field 9 is unknown and ignored
    // The same record without field 0, hence the count of 6. Its checksum is right, so only the
    // missing field can be what refuses it.
    QByteArray eksik = QByteArray::fromHex("00" "01000000" "22" "06") + metin
                       + QByteArray::fromHex("0200" "0300") + alanInt(4, 1) + alanInt(5, 0) + alanInt(6, 1);
    yaz(yol("ms.kutu"), cerceve(tamMesaj) + cerceve(eksik));
    QStringList olaylar;
    KutuSecenekleri secenekler;
    secenekler.olayBildir = [&](const QString& m) { olaylar.append(m); };
    auto kutu = ac(QStringLiteral("ms"), KutuTuru::Bellekte, secenekler);
    // The second frame counts as damage: the first message stays, and the one report names the
    // missing field.
    ASSERT_EQ(kutu->uzunluk(), 1);
    auto mesaj = std::dynamic_pointer_cast<Mesaj>(std::get<std::shared_ptr<KutuKaydi>>(*kutu->ilk()));
    EXPECT_EQ(mesaj->id, 5);
    EXPECT_FALSE(mesaj->dosyaBoyutu.has_value());
    EXPECT_FALSE(mesaj->ceviri.has_value());
    ASSERT_EQ(olaylar.size(), 1);
    EXPECT_TRUE(olaylar[0].contains(QStringLiteral("required field 0")));
}

TEST_F(KutuTest, FrameWithUnknownTypeIdKeepsEverythingBeforeIt)
{
    {
        auto kutu = ac();
        kutu->ekle(KutuDeger(ayar(1, 1, qint64(1))));
        kutu->ekle(KutuDeger(ayar(1, 2, qint64(2))));
    }
    // Append a well-formed frame whose value has type id 7 (a list kind).
    QByteArray govde = QByteArray::fromHex("00" "09000000" "07");
    // The frame is 14 bytes long, so setting the lowest length byte is enough. Length and checksum
    // are valid, which leaves the type id as the only reason to stop.
    QByteArray c(4, 0);
    c += govde;
    c[0] = char(c.size() + 4);
    const quint32 crc = KutuCerceve::crc32(c.constData(), c.size());
    for (int i = 0; i < 4; ++i)
        c.append(char((crc >> (8 * i)) & 0xff));
    const QByteArray once = oku(yol("ay.kutu"));
    // Good frames follow the unknown one, to show that nothing after the stopping point is taken
    // over, even if it could be read.
    yaz(yol("ay.kutu"), once + c + once);

    QStringList olaylar;
    KutuSecenekleri secenekler;
    secenekler.olayBildir = [&](const QString& m) { olaylar.append(m); };
    auto kutu = ac(QStringLiteral("ay"), KutuTuru::Bellekte, secenekler);
    EXPECT_EQ(durum(*kutu), QStringLiteral("0=1/1/i1;1=1/2/i2"));
    EXPECT_EQ(oku(yol("ay.kutu")), once);
    ASSERT_EQ(olaylar.size(), 1);
    EXPECT_TRUE(olaylar[0].contains(QStringLiteral("Unknown type id 7")));
    const QStringList kopyalar = dosyalar(klasor.path(), QStringLiteral(".hasarli"));
    // The repair cuts the file, so the complete earlier content has to survive in the copy beside
    // it.
    ASSERT_EQ(kopyalar.size(), 1);
    EXPECT_EQ(oku(yol(kopyalar[0])), once + c + once);
}

TEST_F(KutuTest, ServiceOpensEveryBoxAndLogsARepair)
{
    // This name hides the fixture's temporary folder: the service chooses its own folder, and the
    // damaged file has to lie there before init.
    const QString klasor = GenelKutuServis::kutuKlasoru();
    QDir().mkpath(klasor);
    // Read as a length, the first four bytes are 0x7fffffff, far more than the 5 bytes of the
    // file. No frame can be read, so the box must open empty.
    yaz(QDir(klasor).filePath(QStringLiteral("ay.kutu")), QByteArray::fromHex("ffffff7f00"));
    GenelKutuServis& servis = GenelKutuServis::inst();
    EXPECT_THROW(servis.ayar.degerler(), KutuHatasi); // nothing is open before init
    servis.init();
    for (const char* ad : {"ay", "lg", "ms", "sl", "ch", "chw", "kl", "dl", "gs", "rf", "md", "ogr", "gfl"})
        EXPECT_TRUE(QFile::exists(QDir(klasor).filePath(QString::fromLatin1(ad) + ".kutu"))) << ad;
    EXPECT_TRUE(servis.ayar.isBos());
    // The repair of "ay" is reported as one record in the log, which names the box and the place
    // where it was noticed.
    const auto loglar = servis.log.degerler();
    ASSERT_EQ(loglar.size(), 1);
    EXPECT_TRUE(loglar[0]->mesaj.contains(QStringLiteral("\"ay\"")));
    EXPECT_EQ(loglar[0]->konum, QStringLiteral("GenelKutuServis->init"));
    EXPECT_EQ(dosyalar(klasor, QStringLiteral(".hasarli")).size(), 1);

    // A second init is a no-op; a second program is refused by the locks.
    servis.init();
    // The service holds the locks of its boxes until kapat, so opening one directly fails even in
    // the same program.
    EXPECT_THROW(Kutu::ac(klasor, QStringLiteral("ay"), KutuTuru::Bellekte, adapterler()), KutuKilitliHatasi);
    servis.kapat();
}

// A message box holding an unsent text with the text and time of a sent one
// (see fixtures/ms_eski_kesik_tasima.txt): a cut move of the previous version
// leaves such a box, and so does a text written twice in one second. The two
// cannot be told apart, so opening keeps every text as it is, also on disk:
// a resend is at worst a duplicate, dropping the copy may lose a text.
TEST_F(KutuTest, AnUnsentTextLikeASentOneStaysUnsent)
{
    const QString klasor = GenelKutuServis::kutuKlasoru();
    QDir().mkpath(klasor);
    const QString yol = QDir(klasor).filePath(QStringLiteral("ms.kutu"));
    // Removes a message box that may remain from an earlier test, so that the fixture's content is
    // all there is.
    QFile::remove(yol);
    yaz(yol, oku(TestOrtam::fixture(QStringLiteral("foundation/store/fixtures/ms_eski_kesik_tasima.kutu"))));
    // "key=id/text/time/direction;..." in key order.
    auto icerik = [](const TipliKutu<Mesaj>& kutu) {
        QStringList l;
        for (const KutuAnahtari& a : kutu.kutu().anahtarlar()) {
            const auto m = kutu.getir(a);
            l << QStringLiteral("%1=%2/%3/%4/%5").arg(a.toString()).arg(m->id).arg(m->metin).arg(m->olusturmaUtc).arg(m->gelen);
        }
        return l.join(u';');
    };
    // Key y1 has both the text and the time of message 15, y2 shares only the text and y3 only the
    // time. All three must stay as they are.
    const QString beklenen = QStringLiteral("14=14/Merhaba, nasıl yardımcı olabiliriz?/1700000014/1;"
                                            "15=15/Yardım lazım/1700000100/0;"
                                            "y1=0/Yardım lazım/1700000100/0;"
                                            "y2=0/Yardım lazım/1700000200/0;"
                                            "y3=0/Sınav listesi/1700000100/0");
    GenelKutuServis& servis = GenelKutuServis::inst();
    // Two rounds, because a change made by the first opening might show only when the file is
    // opened again.
    for (int acilis = 0; acilis < 2; ++acilis) {
        SCOPED_TRACE(acilis);
        servis.init();
        EXPECT_EQ(icerik(servis.mesaj), beklenen);
        for (const auto& k : servis.log.degerler())
            EXPECT_FALSE(k->mesaj.contains(QStringLiteral("interrupted move"))) << k->mesaj.toStdString();
        servis.kapat();
        // What the next opening reads is the file itself.
        const TipliKutu<Mesaj> ham(Kutu::ac(klasor, QStringLiteral("ms"), KutuTuru::Bellekte, adapterler()));
        EXPECT_EQ(icerik(ham), beklenen);
    }
}

TEST(AdapterKaydiTest, TypeIdsAreUniqueAndInRange)
{
    AdapterKaydi kayit;
    kayit.kaydet(std::make_shared<AyarAdapter>());
    EXPECT_THROW(kayit.kaydet(std::make_shared<AyarAdapter>()), KutuHatasi);
    // Ids are stored in one byte with 32 added, so 223 becomes 255 and is the last that fits; 224
    // would need 256.
    struct Disarida : public KayitAdapter {
        int tipId() const override { return 224; }
        void yaz(const KutuKaydi&, KayitYazici&) const override {}
        std::shared_ptr<KutuKaydi> oku(const KayitOkuyucu&) const override { return nullptr; }
    };
    EXPECT_THROW(kayit.kaydet(std::make_shared<Disarida>()), KutuHatasi);
    // Adapters compare by class and hash by type id.
    EXPECT_TRUE(AyarAdapter() == AyarAdapter());
    EXPECT_FALSE(AyarAdapter() == LogAdapter());
    EXPECT_EQ(qHash(LogAdapter()), qHash(1));
}

TEST_F(KutuTest, OnDemandBoxCompactsAndReportsAFrameThatNoLongerReads)
{
    auto kutu = ac(QStringLiteral("ogr"), KutuTuru::Istenince);
    kutu->koy(QStringLiteral("1tr_TR"), KutuDeger(std::make_shared<OgreticiResim>(QByteArray("bir"))));
    kutu->koy(QStringLiteral("2tr_TR"), KutuDeger(std::make_shared<OgreticiResim>(QByteArray("iki"))));
    // This writes one key 62 times, which makes 61 replacements and so passes the threshold of 60
    // once. The last value written is "61".
    for (int i = 0; i <= 61; ++i)
        kutu->koy(QStringLiteral("3tr_TR"), KutuDeger(std::make_shared<OgreticiResim>(QByteArray::number(i))));
    EXPECT_LT(kutu->eskiCerceveSayisi(), 61); // compacted on the way
    // Hides the file-reading helper of the same name, which is why that one is called with its
    // namespace below. Each call goes through getir and so reads the frame again.
    auto oku = [&](const char* anahtar) {
        return std::dynamic_pointer_cast<OgreticiResim>(std::get<std::shared_ptr<KutuKaydi>>(*kutu->getir(QString::fromLatin1(anahtar))))->veri;
    };
    // Compaction moved this frame without rewriting its value, so the box must have taken over its
    // new place in the file.
    EXPECT_EQ(oku("1tr_TR"), QByteArray("bir"));
    EXPECT_EQ(oku("3tr_TR"), QByteArray("61"));

    // Damage that appears after opening shows when the frame is read.
    QByteArray dosya = KutuTestYardim::oku(kutu->dosyaYolu());
    const qsizetype konum = dosya.indexOf("iki");
    ASSERT_GT(konum, 0);
    QFile f(kutu->dosyaYolu());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The three letters are replaced by three others, so lengths and offsets stay right and only
    // the checksum no longer fits. The damage is therefore limited to this one frame, and the
    // other keys stay readable.
    f.seek(konum);
    f.write("IKI");
    f.close();
    EXPECT_THROW(kutu->getir(QStringLiteral("2tr_TR")), KutuBicimHatasi);
    EXPECT_EQ(oku("1tr_TR"), QByteArray("bir"));
}

TEST_F(KutuTest, DamagedBoxIsLeftUntouchedWhenItsCopyCannotBeKept)
{
    {
        auto kutu = ac();
        kutu->ekle(KutuDeger(ayar(1, 1, qint64(1))));
    }
    // The added length says 0x30, which is 48 bytes, but only 6 follow in all, as after a write
    // that broke off.
    const QByteArray bozuk = oku(yol("ay.kutu")) + QByteArray("\x30\x00\x00\x00xx", 6);
    yaz(yol("ay.kutu"), bozuk);
    // Fails just the step that sets the damaged file aside. The repair has to stop there, because
    // cutting the file without a copy would lose the tail for good.
    struct KopyasizDisk : public KutuDosyasi {
        bool kopyala(const QString&) override { return false; }
    };
    KutuSecenekleri secenekler;
    secenekler.dosyaFabrikasi = [] { return std::make_unique<KopyasizDisk>(); };
    EXPECT_THROW(ac(QStringLiteral("ay"), KutuTuru::Bellekte, secenekler), KutuYazmaHatasi);
    // Compared byte for byte: the refused opening must not have shortened the file.
    EXPECT_EQ(oku(yol("ay.kutu")), bozuk);
    // With room again the repair goes through and keeps the copy.
    EXPECT_EQ(durum(*ac()), QStringLiteral("0=1/1/i1"));
    EXPECT_EQ(dosyalar(klasor.path(), QStringLiteral(".hasarli")).size(), 1);
}

TEST(GenelKutuServisKilit, AnotherProgramHoldingALockStopsTheStartCleanly)
{
    // Another process (the flock tool) holds the lock of box "lg".
    const QString klasor = GenelKutuServis::kutuKlasoru();
    QDir().mkpath(klasor);
    const QString kilit = QDir(klasor).filePath(QStringLiteral("lg.lock"));
    QProcess tutucu;
    // -o: only flock itself holds the lock, so killing it releases the lock.
    tutucu.start(QStringLiteral("flock"), {QStringLiteral("-o"), kilit, QStringLiteral("sh"), QStringLiteral("-c"),
                                           QStringLiteral("echo hazir; exec sleep 5")});
    // The word is printed only once flock has the lock. Without this wait, init could be faster
    // and take the lock itself.
    ASSERT_TRUE(tutucu.waitForReadyRead(10000));

    GenelKutuServis& servis = GenelKutuServis::inst();
    // Closes what an earlier test may have left open, since init does nothing on a service that is
    // already running.
    servis.kapat();
    try {
        servis.init();
        FAIL() << "init should fail while another program holds a lock";
    } catch (const KutuKilitliHatasi& e) {
        EXPECT_EQ(e.kutuAdi(), QStringLiteral("lg"));
        EXPECT_TRUE(e.mesaj().contains(QStringLiteral("already running")));
    }
    // Nothing stays half open: "ay" is free again, and a later start works.
    EXPECT_FALSE(servis.isAcik());
    // The box opened here is a temporary that is gone after the statement, so it does not block
    // the second init.
    EXPECT_NO_THROW(Kutu::ac(klasor, QStringLiteral("ay"), KutuTuru::Bellekte, adapterler()));
    tutucu.kill();
    // Waiting for the end of the process matters, as the lock is free only once flock has really
    // exited.
    tutucu.waitForFinished();
    EXPECT_NO_THROW(servis.init());
    EXPECT_TRUE(servis.isAcik());
    servis.kapat();
}

TEST_F(KutuTest, PlainIntegerEncodingReadsAsItsDouble)
{
    // Files written with only the plain encoding keep their meaning: a value
    // beyond 2^53 that was written as a double reads back as that double.
    struct Durum {
        double yazilan;
        qint64 okunan;
    };
    // The fraction is cut toward zero, so -3.7 gives -3 and not -4. Values outside the 64-bit
    // range end at its nearest limit.
    const Durum durumlar[] = {
        {double(9007199254740993LL), 9007199254740992LL}, // 2^53 + 1 as a double is 2^53
        {-3.7, -3},
        {1e300, std::numeric_limits<qint64>::max()},
        {-1e300, std::numeric_limits<qint64>::min()},
    };
    for (const auto& d : durumlar) {
        // Builds the value as it stands in a frame: the kind byte, then the raw bytes of the
        // double.
        QByteArray b(1, char(KutuCerceve::Tamsayi));
        b.append(reinterpret_cast<const char*>(&d.yazilan), 8);
        const char* p = b.constData();
        EXPECT_EQ(std::get<qint64>(KutuCerceve::degerOku(p, p + b.size(), adapterler())), d.okunan) << d.yazilan;
    }
}

TEST_F(KutuTest, DeviceRecordKeepsTheFieldsOfItsFormat)
{
    // Fields 0 and 1 keep their kinds and numbers; the local device number is
    // an extra, nullable field 2 that readers of the two fields ignore.
    {
        auto kutu = ac(QStringLiteral("ch"));
        kutu->ekle(KutuDeger(std::static_pointer_cast<KutuKaydi>(std::make_shared<Cihaz>(QStringLiteral("s"), QStringLiteral("u"), 42))));
    }
    const QByteArray dosya = oku(yol(QStringLiteral("ch.kutu")));
    // Cuts away the length (4), the key with its kind byte (5) and the checksum at the end (4), so
    // that only the value is compared.
    const QByteArray govde = dosya.mid(4 + 5, dosya.size() - 4 - 5 - 4);
    const double kirkIki = 42;
    // In order: type id 4 stored as 24, three fields, the texts "s" and "u" with their lengths,
    // and 42 as a double.
    EXPECT_EQ(govde.toHex(), (QByteArray::fromHex("24" "03" "00" "04" "01000000" "73" "01" "04" "01000000" "75" "02" "01")
                              + QByteArray(reinterpret_cast<const char*>(&kirkIki), 8)).toHex());

    // A record with only the two fields of the format reads with no local number.
    auto cerceve = [](const QByteArray& g) {
        QByteArray c(4, 0);
        c += g;
        const quint32 n = quint32(c.size() + 4);
        // Only the lowest length byte is set, so this helper is for frames shorter than 256 bytes.
        c[0] = char(n);
        const quint32 crc = KutuCerceve::crc32(c.constData(), c.size());
        for (int i = 0; i < 4; ++i)
            c.append(char((crc >> (8 * i)) & 0xff));
        return c;
    };
    // Field 1 is present but null, and field 2 is missing altogether. Both must read as having no
    // value.
    yaz(yol(QStringLiteral("ch.kutu")),
        cerceve(QByteArray::fromHex("00" "00000000" "24" "02" "00" "04" "01000000" "73" "01" "00")));
    auto kutu = ac(QStringLiteral("ch"));
    ASSERT_EQ(kutu->uzunluk(), 1);
    const auto cihaz = std::dynamic_pointer_cast<Cihaz>(std::get<std::shared_ptr<KutuKaydi>>(*kutu->ilk()));
    ASSERT_TRUE(cihaz);
    EXPECT_EQ(cihaz->sifreliCihazId, QStringLiteral("s"));
    EXPECT_FALSE(cihaz->uid.has_value());
    EXPECT_FALSE(cihaz->yerelCihazNo.has_value());
}

TEST_F(KutuTest, DeletingAKeyNamedTwiceWritesOneFrame)
{
    auto kutu = ac();
    kutu->ekle(KutuDeger(ayar(1, 1, qint64(1))));
    kutu->ekle(KutuDeger(ayar(1, 2, qint64(2))));
    const qint64 boy = kutu->dosyaBoyu();
    // Key 0 is given twice and key 7 does not exist. Only the first mention finds something to
    // delete, so one frame is written and one earlier frame becomes obsolete.
    kutu->silHepsi({KutuAnahtari(0u), KutuAnahtari(0u), KutuAnahtari(7u)});
    EXPECT_EQ(kutu->dosyaBoyu() - boy, 13); // length, key kind, key, checksum
    EXPECT_EQ(kutu->eskiCerceveSayisi(), 1);
    EXPECT_EQ(kutu->uzunluk(), 1);
}

namespace {

// Settings records nested inside each other, `derinlik` records in all.
std::shared_ptr<Ayar> icIceAyar(int derinlik)
{
    // The innermost record holds the number 7, and each pass wraps the one before. The loop starts
    // at 1 because this record already counts as a level.
    auto kayit = ayar(1, 0, qint64(7));
    for (int i = 1; i < derinlik; ++i)
        kayit = ayar(1, i, KutuDeger(std::static_pointer_cast<KutuKaydi>(kayit)));
    return kayit;
}

// Counts records from the outside in until a value is no longer a record. It follows a pointer
// into each record instead of copying, and expects every nested record to be an Ayar.
int derinlik(const KutuDeger& deger)
{
    int n = 0;
    for (const KutuDeger* d = &deger; std::holds_alternative<std::shared_ptr<KutuKaydi>>(*d);) {
        ++n;
        d = &std::static_pointer_cast<Ayar>(std::get<std::shared_ptr<KutuKaydi>>(*d))->deger;
    }
    return n;
}

} // namespace

TEST_F(KutuTest, NestingIsLimitedOnWritingAndReading)
{
    {
        auto kutu = ac();
        // A depth of exactly the limit must be accepted and one more refused, before any byte is
        // written.
        kutu->koy(KutuAnahtari(0u), KutuDeger(icIceAyar(KutuCerceve::EN_FAZLA_DERINLIK)));
        const qint64 boy = kutu->dosyaBoyu();
        EXPECT_THROW(kutu->koy(KutuAnahtari(1u), KutuDeger(icIceAyar(KutuCerceve::EN_FAZLA_DERINLIK + 1))), KutuHatasi);
        EXPECT_EQ(kutu->dosyaBoyu(), boy) << "a refused record writes nothing";
    }
    const QByteArray saglam = oku(yol("ay.kutu"));

    // A crafted settings record holding a record inside a record, 200,000
    // levels deep (three bytes a level: type id, one field, field number 3),
    // followed by a sound frame that must not come back either.
    QByteArray derin;
    constexpr int seviye = 200000;
    derin.reserve(seviye * 3 + 16);
    for (int i = 0; i < seviye; ++i)
        derin.append("\x20\x01\x03", 3);
    // The innermost value is null, so the frame is complete and only its depth can be the reason
    // for refusing it.
    derin.append(char(KutuCerceve::Null));
    const QByteArray hasarli = cerceve(QByteArray::fromHex("0001000000") + derin);
    const QByteArray sonraki = cerceve(QByteArray::fromHex("0002000000") + QByteArray::fromHex("0300"));
    yaz(yol("ay.kutu"), saglam + hasarli + sonraki);

    QStringList olaylar;
    KutuSecenekleri secenekler;
    secenekler.olayBildir = [&](const QString& m) { olaylar.append(m); };
    auto kutu = ac(QStringLiteral("ay"), KutuTuru::Bellekte, secenekler);
    // Key 2 is missing too although its frame is sound: reading stops at the first damage, and the
    // file is cut back to that point.
    ASSERT_EQ(kutu->anahtarlar(), QList<KutuAnahtari>{KutuAnahtari(0u)});
    EXPECT_EQ(derinlik(*kutu->ilk()), KutuCerceve::EN_FAZLA_DERINLIK);
    EXPECT_EQ(oku(yol("ay.kutu")), saglam);
    ASSERT_EQ(olaylar.size(), 1);
    EXPECT_TRUE(olaylar[0].contains(QStringLiteral("nested"))) << olaylar[0].toStdString();
    const QStringList kopyalar = dosyalar(klasor.path(), QStringLiteral(".hasarli"));
    ASSERT_EQ(kopyalar.size(), 1);
    EXPECT_EQ(oku(yol(kopyalar[0])), saglam + hasarli + sonraki);
}

TEST_F(KutuTest, DatesOutOfRangeReadAsDamage)
{
    const double sinir = KutuCerceve::EN_BUYUK_TARIH_MS;
    struct Durum {
        double ms;
        bool okunur;
    };
    // The limit itself is valid on both sides, and one millisecond beyond is damage. Infinity and
    // NaN have to be caught while still doubles, since C++ does not define their conversion to an
    // integer.
    const Durum durumlar[] = {
        {0, true},
        {sinir, true},
        {-sinir, true},
        {sinir + 1, false},
        {-sinir - 1, false},
        {1e300, false},
        {-1e300, false},
        {std::numeric_limits<double>::infinity(), false},
        {-std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto& d : durumlar) {
        QByteArray b(1, char(KutuCerceve::TarihZaman));
        b.append(reinterpret_cast<const char*>(&d.ms), 8);
        b.append(char(1));
        const char* p = b.constData();
        if (d.okunur)
            EXPECT_EQ(std::get<QDateTime>(KutuCerceve::degerOku(p, p + b.size(), adapterler())).toMSecsSinceEpoch(),
                      qint64(d.ms)) << d.ms;
        else
            EXPECT_THROW(KutuCerceve::degerOku(p, p + b.size(), adapterler()), KutuBicimHatasi) << d.ms;
    }

    // The writer keeps to the same range, so it never makes a frame that reads as damage.
    auto kutu = ac();
    const QDateTime uzak = QDateTime::fromMSecsSinceEpoch(qint64(sinir) + 1, Qt::UTC);
    EXPECT_THROW(kutu->koy(KutuAnahtari(0u), KutuDeger(uzak)), KutuHatasi);
    EXPECT_EQ(kutu->dosyaBoyu(), 0);

    // In a box, such a date is damage: the box opens with what came before it.
    kutu->koy(KutuAnahtari(0u), KutuDeger(ayar(1, 1, qint64(1))));
    // Closing by hand is needed here. In the assignment below, the new box is opened before the
    // old one is destroyed, so an open box would still hold the lock.
    kutu->kapat();
    const QByteArray saglam = oku(yol("ay.kutu"));
    // Integer key 1 with a NaN as its date, framed with a valid checksum, so that the value itself
    // is what fails.
    QByteArray tarih = QByteArray::fromHex("0001000000") + char(KutuCerceve::TarihZaman);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    tarih.append(reinterpret_cast<const char*>(&nan), 8);
    tarih.append(char(0));
    yaz(yol("ay.kutu"), saglam + cerceve(tarih));
    QStringList olaylar;
    KutuSecenekleri secenekler;
    secenekler.olayBildir = [&](const QString& m) { olaylar.append(m); };
    kutu = ac(QStringLiteral("ay"), KutuTuru::Bellekte, secenekler);
    EXPECT_EQ(durum(*kutu), QStringLiteral("0=1/1/i1"));
    EXPECT_EQ(oku(yol("ay.kutu")), saglam);
    ASSERT_EQ(olaylar.size(), 1);
    EXPECT_TRUE(olaylar[0].contains(QStringLiteral("date"))) << olaylar[0].toStdString();
}

TEST_F(KutuTest, AGlanceReadsTheFirstValueOfABoxHeldOpen)
{
    // No box file exists yet, and that gives no value instead of an exception.
    EXPECT_FALSE(Kutu::ilkDegeriOku(klasor.path(), QStringLiteral("dl"), adapterler()));
    auto kutu = ac(QStringLiteral("dl"));
    // Key 5 is written before key 2, so that the order in the file differs from the order of the
    // keys.
    kutu->koy(KutuAnahtari(5u), KutuDeger(std::static_pointer_cast<KutuKaydi>(std::make_shared<DilAyar>(QStringLiteral("en")))));
    kutu->koy(KutuAnahtari(2u), KutuDeger(std::static_pointer_cast<KutuKaydi>(std::make_shared<DilAyar>(QStringLiteral("tr")))));
    // Each call reads the file anew while the box is open and locked, so it sees the deletion
    // below. The capital letters check that the name is lowered here as well.
    auto dil = [&] {
        const auto deger = Kutu::ilkDegeriOku(klasor.path(), QStringLiteral("DL"), adapterler());
        if (!deger)
            return QStringLiteral("none");
        return std::static_pointer_cast<DilAyar>(std::get<std::shared_ptr<KutuKaydi>>(*deger))->languageCode;
    };
    EXPECT_EQ(dil(), QStringLiteral("tr")) << "the first key, not the first frame";
    kutu->sil(KutuAnahtari(2u));
    EXPECT_EQ(dil(), QStringLiteral("en"));

    // A damaged tail is not read, and the file is left as it is.
    const QByteArray veri = oku(yol("dl.kutu")) + QByteArray::fromHex("ffffff7f00");
    yaz(yol("dl.kutu"), veri);
    EXPECT_EQ(dil(), QStringLiteral("en"));
    EXPECT_EQ(oku(yol("dl.kutu")), veri);
    // The glance neither repaired the file nor closed the box that is using it.
    EXPECT_TRUE(kutu->isAcik());
}

// The system refuses a real write (the file size limit here, as a full disk
// refuses it with its own number): the failure carries the system's error
// number, so that what the user reads is chosen by kind, never by parsing
// the English text; the box stays as before.
TEST_F(KutuTest, ARefusedWriteCarriesTheSystemsErrorNumber)
{
    auto kutu = ac(QStringLiteral("ay"));
    kutu->ekle(KutuDeger(ayar(1, 1, qint64(1))));
    const QString once = durum(*kutu);
    rlimit eski{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &eski), 0);
    // By default this signal ends the process. Only when it is ignored does the refused write
    // return with EFBIG.
    const auto eskiSinyal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit dar = eski;
    // With the soft limit at the present size, the very first byte of the next frame is refused.
    // The hard limit is unchanged, so the old value can be set again afterwards.
    dar.rlim_cur = rlim_t(kutu->dosyaBoyu());
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &dar), 0);
    // The starting values are the opposite of what is expected, so the checks also fail if nothing
    // is thrown.
    int kod = 0;
    bool yazma = false;
    bool dolu = true;
    try {
        kutu->ekle(KutuDeger(ayar(1, 2, qint64(2))));
    } catch (const KutuYazmaHatasi& e) {
        kod = e.hataKodu();
        yazma = e.isYazma();
        dolu = e.isDiskDolu();
    }
    // The limit applies to the whole process, so it is lifted before the checks and not after
    // them.
    setrlimit(RLIMIT_FSIZE, &eski);
    std::signal(SIGXFSZ, eskiSinyal);
    EXPECT_EQ(kod, EFBIG);
    EXPECT_TRUE(yazma);
    // A file that may not grow is not a full disk, so the two kinds must stay apart even though
    // both refuse a write.
    EXPECT_FALSE(dolu);
    EXPECT_EQ(durum(*kutu), once);
}
