#include "DosyaTestYardim.h"
#include "foundation/files/DiskEsitleme.h"
#include "foundation/files/FileHelper.h"

#include "../../support/DarDisk.h"
#include "../../support/DiskAdimKaydi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

using DosyaTestYardim::oku;
using DosyaTestYardim::yaz;
using Tur = DiskAdimKaydi::Tur;

// What cannot be opened cannot be synced: the helper says so with the
// reason, and it never reports a sync it did not do.
TEST(DiskEsitlemeTest, OlmayanDosyaVeKlasorEsitlenemez)
{
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("var.db"));
    yaz(dosya, "veri");
    QString hata;
    EXPECT_TRUE(DiskEsitleme::dosyayiEsitle(dosya, &hata)) << hata.toStdString();
    EXPECT_TRUE(DiskEsitleme::klasoruEsitle(klasor.path(), &hata)) << hata.toStdString();
    hata.clear();
    EXPECT_FALSE(DiskEsitleme::dosyayiEsitle(klasor.filePath(QStringLiteral("yok.db")), &hata));
    EXPECT_TRUE(hata.contains(QStringLiteral("yok.db"))) << hata.toStdString();
    hata.clear();
    EXPECT_FALSE(DiskEsitleme::klasoruEsitle(klasor.filePath(QStringLiteral("yok")), &hata));
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_FALSE(DiskEsitleme::klasoruEsitle(dosya, &hata)) << "a file is no folder";
}

// The new file reaches the disk before the rename puts it over the old one,
// and the folder after: a power cut leaves the old file or the whole new one.
TEST(DiskEsitlemeTest, YerineKoyOnceDosyayiSonraKlasoruEsitler)
{
    QTemporaryDir klasor;
    const QString yeni = klasor.filePath(QStringLiteral("is/yeni.db"));
    const QString eski = klasor.filePath(QStringLiteral("canli.db"));
    yaz(yeni, "yeni");
    yaz(eski, "eski");
    DiskAdimKaydi kayit;
    QString hata;
    ASSERT_TRUE(DiskEsitleme::yerineKoy(yeni, eski, &hata)) << hata.toStdString();
    EXPECT_EQ(oku(eski), QByteArray("yeni"));
    EXPECT_FALSE(QFile::exists(yeni));
    ASSERT_EQ(kayit.turler(), (QList<Tur>{Tur::dosyaEsitle, Tur::yenidenAdlandir, Tur::klasorEsitle}));
    EXPECT_EQ(kayit.adimlar[0].yol, DiskAdimKaydi::mutlak(yeni));
    EXPECT_EQ(kayit.adimlar[1].yol, DiskAdimKaydi::mutlak(yeni));
    EXPECT_EQ(kayit.adimlar[1].hedef, DiskAdimKaydi::mutlak(eski));
    EXPECT_EQ(kayit.adimlar[2].yol, DiskAdimKaydi::mutlak(klasor.path())) << "the folder of the file put in place";
}

// A new file the disk would not take is never put over the old one; one
// whose folder will not sync is in place already and stays there.
TEST(DiskEsitlemeTest, EsitlenemeyenDosyaYerineKonmaz)
{
    QTemporaryDir klasor;
    const QString yeni = klasor.filePath(QStringLiteral("yeni.db"));
    const QString eski = klasor.filePath(QStringLiteral("canli.db"));
    yaz(yeni, "yeni");
    yaz(eski, "eski");
    {
        DiskAdimKaydi kayit;
        kayit.dosyaEsitlemeBozuk = true;
        QString hata;
        EXPECT_FALSE(DiskEsitleme::yerineKoy(yeni, eski, &hata));
        EXPECT_FALSE(hata.isEmpty());
        EXPECT_EQ(kayit.turler(), QList<Tur>{Tur::dosyaEsitle}) << "no rename after a failed sync";
        EXPECT_EQ(oku(eski), QByteArray("eski"));
        EXPECT_EQ(oku(yeni), QByteArray("yeni"));
    }
    {
        DiskAdimKaydi kayit;
        kayit.klasorEsitlemeBozuk = true;
        QString hata;
        EXPECT_TRUE(DiskEsitleme::yerineKoy(yeni, eski, &hata)) << hata.toStdString();
        EXPECT_EQ(kayit.turler(), (QList<Tur>{Tur::dosyaEsitle, Tur::yenidenAdlandir, Tur::klasorEsitle}));
        EXPECT_EQ(oku(eski), QByteArray("yeni"));
    }
    QString hata;
    EXPECT_FALSE(DiskEsitleme::yerineKoy(yeni, eski, &hata)) << "the source is gone now";
    EXPECT_EQ(oku(eski), QByteArray("yeni"));
}

// A save file's data is synced before its commit's rename; the folder is
// synced after it, for the save files the program commits and for
// every file the file helper writes.
TEST(DiskEsitlemeTest, KaydedilenDosyaninKlasoruEsitlenir)
{
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("kagit.pdf"));
    DiskAdimKaydi kayit;
    QSaveFile dosya(yol);
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write("%PDF");
    ASSERT_TRUE(DiskEsitleme::kaydet(dosya));
    EXPECT_EQ(oku(yol), QByteArray("%PDF"));
    ASSERT_EQ(kayit.turler(), QList<Tur>{Tur::klasorEsitle});
    EXPECT_EQ(kayit.adimlar[0].yol, DiskAdimKaydi::mutlak(klasor.path()));

    kayit.adimlar.clear();
    const QString gecici = FileHelper::dosyaYazGecici("bayt", QStringLiteral("gecici.txt"));
    EXPECT_EQ(oku(gecici), QByteArray("bayt"));
    ASSERT_EQ(kayit.turler(), QList<Tur>{Tur::klasorEsitle});
    EXPECT_EQ(kayit.adimlar[0].yol, DiskAdimKaydi::mutlak(QFileInfo(gecici).absolutePath()));

    // A cancelled save puts nothing in place and syncs nothing.
    kayit.adimlar.clear();
    QSaveFile iptal(klasor.filePath(QStringLiteral("iptal.pdf")));
    ASSERT_TRUE(iptal.open(QIODevice::WriteOnly));
    iptal.cancelWriting();
    EXPECT_FALSE(DiskEsitleme::kaydet(iptal));
    EXPECT_TRUE(kayit.adimlar.isEmpty());
    EXPECT_FALSE(QFile::exists(klasor.filePath(QStringLiteral("iptal.pdf"))));
}

enum class Engel { boyutSiniri, veriEsitleme, doluDisk };
struct EngelDurumu
{
    const char* ad;
    Engel engel;
    qsizetype bayt; // the new content's size
    bool tekAdimda; // through DiskEsitleme::yaz, not a save file of the test's own
    int beklenenKod;
    // The size limit (0: just past the old file), or what the full disk
    // keeps free: a write larger than that stops part-way.
    qint64 kalan = 0;
};

// Saves over an old file in `klasor` with the given obstacle; the save must
// answer false with the system's error number and text, and leave the old
// file's bytes and nothing else behind.
void engelliKayit(const EngelDurumu& d, const QString& klasor, const KucukDisk* disk)
{
    SCOPED_TRACE(d.ad);
    const QByteArray eskiIcerik("eski veri");
    const QString yol = QDir(klasor).filePath(QStringLiteral("ayar.json"));
    yaz(yol, eskiIcerik);
    if (disk) {
        ASSERT_TRUE(disk->doldur(d.kalan));
    }
    const auto girdiler = [&klasor] {
        return QDir(klasor).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList onceki = girdiler();

    DiskAdimKaydi kayit;
    if (d.engel == Engel::veriEsitleme)
        kayit.veriEsitlemeHatasi = EIO;
    std::optional<DosyaBoyuSiniri> sinir;
    if (d.engel == Engel::boyutSiniri) {
        sinir.emplace(rlim_t(d.kalan > 0 ? d.kalan : eskiIcerik.size() + 4));
        ASSERT_TRUE(sinir->kuruldu());
    }
    const QByteArray yeni(d.bayt, 'y');
    QString hata;
    int kod = -1;
    bool tamam = true;
    if (d.tekAdimda) {
        tamam = DiskEsitleme::yaz(yol, yeni, &hata, &kod);
    } else {
        QSaveFile dosya(yol);
        ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
        ASSERT_EQ(dosya.write(yeni), yeni.size()) << "the bytes wait in the buffer";
        tamam = DiskEsitleme::kaydet(dosya, &hata, &kod);
        EXPECT_FALSE(dosya.isOpen());
    }
    sinir.reset();

    EXPECT_FALSE(tamam);
    EXPECT_EQ(kod, d.beklenenKod) << hata.toStdString();
    EXPECT_TRUE(hata.contains(QString::fromLocal8Bit(std::strerror(d.beklenenKod)))) << hata.toStdString();
    EXPECT_TRUE(hata.contains(yol)) << hata.toStdString();
    EXPECT_FALSE(hata.contains(QStringLiteral("Unknown error"))) << hata.toStdString();
    EXPECT_EQ(oku(yol), eskiIcerik);
    EXPECT_EQ(girdiler(), onceki);
    EXPECT_FALSE(kayit.turler().contains(Tur::klasorEsitle)) << "nothing was put in place";
}

// A save that does not reach the disk whole is no save: a size limit met at
// the buffered flush or at a large write, or a sync of the data that fails,
// keeps the old file.
TEST(DiskEsitlemeTest, ButunUlasmayanKayitEskiDosyayiKorur)
{
    const QList<EngelDurumu> durumlar = {
        {"a size limit met at the flush", Engel::boyutSiniri, 64, false, EFBIG},
        {"a size limit met by a large write", Engel::boyutSiniri, 1 << 20, true, EFBIG},
        {"an input/output error at the sync", Engel::veriEsitleme, 64, false, EIO},
        {"an input/output error at the sync of a whole write", Engel::veriEsitleme, 64, true, EIO},
        // One write past Qt's buffer goes straight to the file; the limit
        // stops it after its first pages, and it answers them with no error.
        {"a size limit that stops one write part-way", Engel::boyutSiniri, 100000, true, EFBIG, 40960},
        {"a size limit after the first page of one write", Engel::boyutSiniri, 100000, true, EFBIG, 4096},
    };
    for (const EngelDurumu& d : durumlar) {
        QTemporaryDir klasor;
        engelliKayit(d, klasor.path(), nullptr);
    }
}

// The same on a real full disk, which says so by its error number.
TEST(DiskEsitlemeTest, DoluDiskteKayitEskiDosyayiKorur)
{
    const QList<EngelDurumu> durumlar = {
        {"a full disk met at the flush", Engel::doluDisk, 16 << 10, false, ENOSPC},
        {"a full disk met by a large write", Engel::doluDisk, 1 << 20, true, ENOSPC},
        {"a full disk that stops one write part-way", Engel::doluDisk, 100000, true, ENOSPC, 8192},
    };
    for (const EngelDurumu& d : durumlar) {
        const KucukDisk disk;
        if (!disk.kuruldu())
            GTEST_SKIP() << "no right to mount a small disk here";
        engelliKayit(d, disk.yol(), &disk);
    }
}

// The whole write reaches the disk and takes the old file's place: the data
// is synced before the commit, which stays the one rename.
TEST(DiskEsitlemeTest, ButunYazilanDosyaYerineKonur)
{
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("ayar.json"));
    yaz(yol, "eski");
    int esitlenen = 0;
    DiskAdimKaydi kayit;
    const auto sistem = DiskEsitleme::sistemAdimlari().veriEsitle;
    DiskEsitleme::adimlar().veriEsitle = [&](int tutamac) {
        ++esitlenen;
        // Still beside the old file, not yet in its place.
        EXPECT_EQ(oku(yol), QByteArray("eski"));
        return sistem(tutamac);
    };
    QString hata;
    int kod = -1;
    ASSERT_TRUE(DiskEsitleme::yaz(yol, QByteArray(100000, 'y'), &hata, &kod)) << hata.toStdString();
    EXPECT_EQ(oku(yol), QByteArray(100000, 'y'));
    EXPECT_EQ(esitlenen, 1);
    EXPECT_EQ(kayit.turler(), QList<Tur>{Tur::klasorEsitle});
}

// A file that will not sync before it is put in place by a rename says why
// in the system's words (a file object alone knows no reason for it).
TEST(DiskEsitlemeTest, EsitlenemeyenDosyaSisteminSozuyleSoylenir)
{
    QTemporaryDir klasor;
    const QString yeni = klasor.filePath(QStringLiteral("yeni.db"));
    const QString eski = klasor.filePath(QStringLiteral("canli.db"));
    yaz(yeni, "yeni");
    yaz(eski, "eski");
    DiskAdimKaydi kayit;
    kayit.veriEsitlemeHatasi = EIO;
    QString hata;
    EXPECT_FALSE(DiskEsitleme::yerineKoy(yeni, eski, &hata));
    EXPECT_TRUE(hata.contains(QString::fromLocal8Bit(std::strerror(EIO)))) << hata.toStdString();
    EXPECT_FALSE(hata.contains(QStringLiteral("Unknown error"))) << hata.toStdString();
    EXPECT_EQ(oku(eski), QByteArray("eski"));
}

} // namespace
