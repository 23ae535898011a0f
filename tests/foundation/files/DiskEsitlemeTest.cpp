#include "DosyaTestYardim.h"
#include "foundation/files/DiskEsitleme.h"
#include "foundation/files/FileHelper.h"

#include "../../support/DiskAdimKaydi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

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

// A save file's commit syncs its data before its own rename (Qt does); the
// folder is synced after it, for the save files the program commits and for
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

} // namespace
