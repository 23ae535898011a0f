/*
 * Checks the file helper and its file record against a real disk: sizes and extensions as text,
 * folders made and emptied, files copied, shared, opened and picked, and names made fit for the
 * file system. Tests that need a desktop or a user declare SahtePlatform or SahteSunucu first. No
 * helper call takes these fakes as an argument, so they act by being alive and must exist before
 * the call. A test scripts their answers in fields such as izin, klasor or mesajCevaplari, then
 * reads back what was opened or shown. Failures of the disk are expected as DosyaHatasi, while a
 * refusal or a cancelled choice comes back as false or an empty result.
 */
#include "DosyaTestYardim.h"
#include "foundation/files/DosyaHatasi.h"
#include "foundation/files/FileHelper.h"
#include "languages/DilGenel.h"

#include "../ui/SahteSunucu.h"
#include "../../support/KlasorAgaci.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <string_view>

namespace {

::testing::Environment* const ingilizce = ::testing::AddGlobalTestEnvironment(new IngilizceOrtam);

using DosyaTestYardim::oku;
using DosyaTestYardim::yaz;

struct BoyutDurumu
{
    qint64 bytes;
    const char* beklenen;
};

class BoyutTest : public ::testing::TestWithParam<BoyutDurumu> {};

// The unit moves up at 1024, not at 1000, and the decimal is there even for plain bytes: 1023
// stays "1023.0 B", 1024 becomes "1.0 KB", and 1536 / 1024 gives "1.5 KB".
TEST_P(BoyutTest, GetFileSizeShowsOneDecimalAndUnit)
{
    EXPECT_EQ(FileHelper::getFileSize(GetParam().bytes), QString::fromLatin1(GetParam().beklenen));
}

// The rows sit on the edges of the units. Zero and a negative size both give "0 B" without a
// decimal, unlike 1, which gives "1.0 B". The 5 GB row is past what 32 bits hold, so a size
// narrowed to an int on the way would show here.
INSTANTIATE_TEST_SUITE_P(Tablo, BoyutTest,
                         ::testing::Values(BoyutDurumu{-5, "0 B"}, BoyutDurumu{0, "0 B"}, BoyutDurumu{1, "1.0 B"},
                                           BoyutDurumu{1023, "1023.0 B"}, BoyutDurumu{1024, "1.0 KB"},
                                           BoyutDurumu{1536, "1.5 KB"}, BoyutDurumu{1048576, "1.0 MB"},
                                           BoyutDurumu{5LL * 1024 * 1024 * 1024, "5.0 GB"},
                                           BoyutDurumu{1099511627776LL, "1.0 TB"}));

// The dot counts in the last part of the path alone, and a backslash ends a folder name just as a
// slash does, whatever system the test runs on: "C:\k.l\ad" has no extension although ".l" is in
// it. A name that ends in its dot has none either. The letter case is kept, so "rapor.PDF" gives
// "PDF".
TEST(DosyaDataTest, ExtensionIgnoresDotsInFolderNames)
{
    const std::pair<const char*, const char*> tablo[] = {
        {"/a/b.c/dosya", ""}, {"rapor.PDF", "PDF"}, {"/x/arsiv.tar.gz", "gz"},
        {"C:\\k.l\\ad", ""},  {"C:\\k\\ad.xlsx", "xlsx"}, {"bitti.", ""},
    };
    for (const auto& [yol, beklenen] : tablo)
        EXPECT_EQ(DosyaData::getDosyaUzantiNoktasiz(QString::fromUtf8(yol)), QString::fromUtf8(beklenen)) << yol;
}

// A bare "png" has no dot and so is no picture, and a missing path answers false instead of
// failing. The extension is compared without regard to case, hence "b.PNG" passes.
TEST(DosyaDataTest, IsResimDosyasiByLowerCasedExtension)
{
    EXPECT_TRUE(FileHelper::isResimDosyasi(QStringLiteral("/a/b.PNG")));
    EXPECT_TRUE(FileHelper::isResimDosyasi(QStringLiteral("b.jpeg")));
    EXPECT_TRUE(FileHelper::isResimDosyasi(QStringLiteral("b.bmp")));
    EXPECT_FALSE(FileHelper::isResimDosyasi(QStringLiteral("b.gif")));
    EXPECT_FALSE(FileHelper::isResimDosyasi(QStringLiteral("png")));
    EXPECT_FALSE(FileHelper::isResimDosyasi(std::nullopt));
}

// The name is split at its last dot, so "liste.v2.csv" becomes "liste.v2" and "csv". The record
// takes the size from the disk but leaves the bytes unset; getUint8List reads them when they are
// asked for. A caller that looks at bytes directly finds nothing for such a record.
TEST(DosyaDataTest, FromYolReadsSizeAndMissingFileFails)
{
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("liste.v2.csv"));
    yaz(yol, QByteArray(1536, 'x'));
    const DosyaData d = DosyaData::fromYol(yol);
    EXPECT_EQ(d.ad, QStringLiteral("liste.v2"));
    EXPECT_EQ(d.uzanti, QStringLiteral("csv"));
    EXPECT_EQ(d.boyut, 1536);
    EXPECT_EQ(d.boyutYazi, QStringLiteral("1.5 KB"));
    EXPECT_FALSE(d.bytes.has_value());
    EXPECT_EQ(d.getUint8List(), QByteArray(1536, 'x'));
    EXPECT_THROW(DosyaData::fromYol(dir.filePath(QStringLiteral("yok.txt"))), DosyaHatasi);
}

// Two records made from bytes are equal when name and extension match, even if the contents
// differ: a holds "1" and b holds "2". The extension counts, so the same name as pdf and as xlsx
// is two files.
TEST(DosyaDataTest, IsEsitByNameOrByPath)
{
    auto a = DosyaData::fromByteArray(QStringLiteral("plan"), "1", QStringLiteral("pdf"));
    auto b = DosyaData::fromByteArray(QStringLiteral("plan"), "2", QStringLiteral("pdf"));
    auto c = DosyaData::fromByteArray(QStringLiteral("plan"), "2", QStringLiteral("xlsx"));
    EXPECT_TRUE(a.isEsit(b));
    EXPECT_FALSE(a.isEsit(c));

    // These records have a path and no name. Their empty names match, yet p1 and p2 must differ,
    // so equal empty names are not enough to make two files one.
    DosyaData p1, p2, p3;
    p1.yol = QStringLiteral("/x/a");
    p2.yol = QStringLiteral("/x/b");
    p3.yol = QStringLiteral("/x/a");
    EXPECT_FALSE(p1.isEsit(p2));
    EXPECT_TRUE(p1.isEsit(p3));

    // The copy replaces the path too: p2 had one, a has none, and p2 must end without it. A path
    // left over would tie the new bytes to the old file.
    p2.isSecildi = true;
    p2.setKopya(a);
    EXPECT_EQ(p2.ad, a.ad);
    EXPECT_EQ(p2.bytes, a.bytes);
    EXPECT_FALSE(p2.yol.has_value());
    EXPECT_TRUE(p2.isSecildi); // the selection is not part of the file
}

// The lookup ignores case, as "PDF" shows. An extension without an icon gives an empty string, so
// the caller has to be ready for having no picture to draw.
TEST(DosyaDataTest, IconByExtension)
{
    EXPECT_EQ(DosyaData::fromByteArray("a", {}, "PDF").getIcon(), QStringLiteral("assets/_standart/svg/pdf.svg"));
    EXPECT_EQ(DosyaData::fromByteArray("a", {}, "xlsx").getIcon(), QStringLiteral("assets/_standart/svg/excel.svg"));
    EXPECT_EQ(DosyaData::fromByteArray("a", {}, "mzof").getIcon(), QStringLiteral("assets/_standart/images/optik.png"));
    EXPECT_TRUE(DosyaData::fromByteArray("a", {}, "doc").getIcon().isEmpty());
}

// The answer ends in a slash, and callers append a file name straight to it. A second request for
// a folder that is there already must give the same path and not fail.
TEST(FileHelperTest, NamedFolderIsMadeOnceUnderDocuments)
{
    const QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    for (const QString& ad : {FileHelper::gecici, FileHelper::ozelDil, FileHelper::kullanim,
                              FileHelper::sinavKagitlari, FileHelper::onBellek}) {
        const QString yol = FileHelper::getKlasor(ad);
        EXPECT_EQ(yol, belgeler + QLatin1Char('/') + ad + QLatin1Char('/'));
        EXPECT_TRUE(QDir(yol).exists());
        EXPECT_EQ(FileHelper::getKlasor(ad), yol);
    }
    // A name may hold a slash: the folder is then made together with the parents it lacks.
    EXPECT_TRUE(QDir(FileHelper::getKlasor(QStringLiteral("ozel_dil/genel"))).exists());
}

// Emptying removes files and subfolders but keeps the folder itself, so the path handed out
// earlier stays usable. One file and one subfolder are put in first so that both kinds are
// covered.
TEST(FileHelperTest, GeciciEmptiedOnRequestAndMissingFolderFails)
{
    const QString gecici = FileHelper::getGeciciKlasor();
    yaz(gecici + QStringLiteral("eski.txt"), "x");
    QDir().mkpath(gecici + QStringLiteral("alt"));
    EXPECT_EQ(FileHelper::getGeciciKlasor(true), gecici);
    EXPECT_TRUE(QDir(gecici).exists());
    // Hidden entries are asked for as well; without that flag a leftover dot file would pass as an
    // empty folder.
    EXPECT_TRUE(QDir(gecici).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    QTemporaryDir dir;
    // A folder that is not there is an error here, unlike silDosya, which takes a missing file as
    // nothing to do.
    EXPECT_THROW(FileHelper::klasoruBosalt(dir.filePath(QStringLiteral("yok"))), DosyaHatasi);
    const QString sil = dir.filePath(QStringLiteral("sil"));
    QDir().mkpath(sil);
    FileHelper::klasoruBosalt(sil, false);
    EXPECT_FALSE(QDir(sil).exists());
}

// What the program deletes or empties may hold a link to the user's files
// (or be one): the link goes as a link, and nothing behind it is touched.
struct LinkSilmeDurumu
{
    // It becomes the end of the test's name too, so it must be made of letters and digits and
    // differ from row to row.
    const char* ad;
    // Builds the program's entry at `yol`, given the user's folder.
    std::function<void(const QString& yol, const QString& kullanici, const QString& bos)> kur;
    const char* silinen; // the path handed over, relative to the program's folder
    // True: a real, empty folder stands at the path afterwards, even where a link stood before.
    // False: nothing is left there.
    bool isKlasorSilinmesin;
};

// Google Test finds this by argument type when it prints a parameter. Without it a failing row
// would be shown as the raw bytes of the struct.
void PrintTo(const LinkSilmeDurumu& d, std::ostream* os)
{
    *os << d.ad;
}

class LinkSilmeTest : public ::testing::TestWithParam<LinkSilmeDurumu> {};

// The target comes first, the place of the link second. The target need not exist, which is how a
// dangling link is made, but the link's own parent folder must, hence the mkpath.
void linkYap(const QString& hedef, const QString& yol)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(yol).absolutePath()));
    ASSERT_TRUE(QFile::link(hedef, yol)) << yol.toStdString();
}

// Builds a real folder with one file of its own and four links: to a folder, to a file, to
// nothing, and one a level deeper. The nested link shows whether the walk still tells links from
// folders after it has gone down once. The first write also makes the folder itself.
void gercekKlasor(const QString& yol, const QString& kullanici, const QString& bos)
{
    yaz(yol + QStringLiteral("/kendi.pdf"), "ours");
    linkYap(kullanici, yol + QStringLiteral("/klasore"));
    linkYap(kullanici + QStringLiteral("/notlar.txt"), yol + QStringLiteral("/dosyaya"));
    linkYap(bos, yol + QStringLiteral("/hicbir_yere"));
    linkYap(kullanici + QStringLiteral("/alt"), yol + QStringLiteral("/ic/alta"));
}

// The user's folder is recorded as text before the call and compared after it, so a file lost,
// changed or added behind a link shows as a difference.
TEST_P(LinkSilmeTest, RemovesTheLinkNeverWhatItPointsTo)
{
    const LinkSilmeDurumu& d = GetParam();
    QTemporaryDir dir;
    const QString kullanici = dir.filePath(QStringLiteral("kullanici"));
    kullaniciKlasoruYap(kullanici);
    const QString program = dir.filePath(QStringLiteral("program"));
    const QString yol = program + QStringLiteral("/kagit");
    // The third argument is a path that is not created in this test, so a link to it dangles.
    d.kur(yol, kullanici, dir.filePath(QStringLiteral("yok")));
    const auto once = klasorAgaci(kullanici);
    // Guards the comparison below: if the user's folder had not been built, two empty records
    // would be equal and the test would prove nothing.
    ASSERT_EQ(QString::fromStdString(once).count(QLatin1Char('\n')), 3);

    // The path is joined as plain text so that the slash in "kagit/" survives. On Unix a slash at
    // the end makes the system follow the link to the folder behind it, which is the case most
    // likely to delete the user's files.
    EXPECT_NO_THROW(FileHelper::klasoruBosalt(program + QLatin1Char('/') + QString::fromLatin1(d.silinen),
                                              d.isKlasorSilinmesin));

    EXPECT_EQ(klasorAgaci(kullanici), once) << "the user's files stay, byte for byte";
    const QFileInfo kalan(yol);
    // Asked apart from exists(), which follows a link and answers false for a dangling one. A
    // dangling link left behind would otherwise look like a finished removal.
    EXPECT_FALSE(kalan.isSymLink());
    if (d.isKlasorSilinmesin) {
        EXPECT_TRUE(kalan.isDir());
        EXPECT_EQ(klasorAgaci(yol), "");
    } else {
        EXPECT_FALSE(kalan.exists());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tablo, LinkSilmeTest,
    ::testing::Values(
        LinkSilmeDurumu{"LinkToAFolder", [](auto& yol, auto& k, auto&) { linkYap(k, yol); }, "kagit", false},
        LinkSilmeDurumu{"LinkToAFolderWithASlash", [](auto& yol, auto& k, auto&) { linkYap(k, yol); }, "kagit/", false},
        LinkSilmeDurumu{"LinkToAFolderMadeAgain", [](auto& yol, auto& k, auto&) { linkYap(k, yol); }, "kagit", true},
        LinkSilmeDurumu{"LinkToAFile", [](auto& yol, auto& k, auto&) { linkYap(k + "/odev.pdf", yol); }, "kagit", false},
        LinkSilmeDurumu{"DanglingLink", [](auto& yol, auto&, auto& bos) { linkYap(bos, yol); }, "kagit", false},
        LinkSilmeDurumu{"LinksInsideARealFolder", gercekKlasor, "kagit", false},
        LinkSilmeDurumu{"LinksInsideARealFolderEmptied", gercekKlasor, "kagit", true}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// Both kinds of slash are dropped, not replaced: "../a/b\c.txt" becomes "..abc.txt". What is left
// is one plain name, so the file lands directly in the temporary folder and cannot climb out of
// it. A second write under the same name replaces the first.
TEST(FileHelperTest, DosyaYazGeciciStripsSlashesAndReplaces)
{
    const QString yol = FileHelper::dosyaYazGecici("bir", QStringLiteral("../a/b\\c.txt"));
    EXPECT_EQ(QFileInfo(yol).fileName(), QStringLiteral("..abc.txt"));
    EXPECT_EQ(QFileInfo(yol).absolutePath(),
              QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).absolutePath());
    FileHelper::dosyaYazGecici("iki", QStringLiteral("../a/b\\c.txt"));
    EXPECT_EQ(oku(yol), QByteArray("iki"));
    FileHelper::silDosya(yol);
    EXPECT_FALSE(QFile::exists(yol));
    FileHelper::silDosya(yol); // absent: nothing
}

TEST(FileHelperTest, KopyalaNeedsPermission)
{
    SahtePlatform platform;
    QTemporaryDir dir;
    const QString kaynak = dir.filePath(QStringLiteral("k.txt"));
    yaz(kaynak, "veri");
    EXPECT_EQ(FileHelper::kopyala(kaynak, dir.filePath(QStringLiteral("h.txt"))), dir.filePath(QStringLiteral("h.txt")));
    EXPECT_EQ(oku(dir.filePath(QStringLiteral("h.txt"))), QByteArray("veri"));

    // Both fields are set: izin is the state found at first, izinIstenince the answer when the
    // permission is asked for. Leaving the second one granted would let the copy go ahead.
    platform.izin = platform.izinIstenince = PlatformServis::IzinDurumu::reddedildi;
    EXPECT_FALSE(FileHelper::kopyala(kaynak, dir.filePath(QStringLiteral("h2.txt"))).has_value());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("h2.txt"))));
    // The refusal still stands here, yet a missing source throws instead of giving the empty
    // answer. The caller therefore hears of a missing file even without permission.
    EXPECT_THROW(FileHelper::kopyala(dir.filePath(QStringLiteral("yok")), dir.filePath(QStringLiteral("h3"))), DosyaHatasi);
}

// The action belongs to the refused path: it runs after the user has accepted the message, and the
// answer is still false. A caller must not take the action's run as permission granted.
TEST(FileHelperTest, RefusedPermissionExplainsThenRunsAction)
{
    SahtePlatform platform;
    SahteSunucu sunucu;
    sunucu.mesajCevaplari = {true};
    platform.izin = PlatformServis::IzinDurumu::reddedildi;
    platform.izinIstenince = PlatformServis::IzinDurumu::kaliciReddedildi;
    bool calisti = false;
    EXPECT_FALSE(FileHelper::isYetkiVar([&] { calisti = true; }));
    EXPECT_TRUE(calisti);
    ASSERT_EQ(sunucu.mesajlar.size(), 1);
    EXPECT_EQ(sunucu.mesajlar[0].baslik, DilGenel::inst().islemIcinIzinVermediniz());
    EXPECT_EQ(platform.izinIstekSayisi, 1);

    // Granted on request: no dialog.
    platform.izinIstenince = PlatformServis::IzinDurumu::verildi;
    // The action fails the test if it runs, and the count of messages stays at the one from the
    // refusal above.
    EXPECT_TRUE(FileHelper::isYetkiVar([&] { FAIL(); }));
    EXPECT_EQ(sunucu.mesajlar.size(), 1);
}

// Five records go in and three files come out. The second "plan.pdf" replaces the first, the
// record with just a path is read from its source, the one with neither bytes nor path is skipped
// without a word, and "../kacak" loses its slash and stays inside the folder as "..kacak.txt".
TEST(FileHelperTest, PaylasVeyaIndirWritesIntoPickedFolderAndOpensIt)
{
    SahtePlatform platform;
    SahteSunucu sunucu;
    QTemporaryDir dir;
    const QString kaynak = dir.filePath(QStringLiteral("kaynak.csv"));
    yaz(kaynak, "a;b");
    const QString hedef = dir.filePath(QStringLiteral("hedef"));
    QDir().mkpath(hedef);
    platform.klasor = hedef;

    DosyaData yalnizYol = DosyaData::fromYol(kaynak);
    DosyaData bos;
    bos.ad = QStringLiteral("bos");
    bos.uzanti = QStringLiteral("txt");
    const QList<DosyaData> liste{DosyaData::fromByteArray(QStringLiteral("plan"), "birinci", QStringLiteral("pdf")),
                                 DosyaData::fromByteArray(QStringLiteral("plan"), "ikinci", QStringLiteral("pdf")),
                                 yalnizYol, bos,
                                 DosyaData::fromByteArray(QStringLiteral("../kacak"), "x", QStringLiteral("txt"))};
    EXPECT_TRUE(FileHelper::paylasVeyaIndir(liste));

    // "..kacak.txt" begins with a dot and so counts as hidden on Unix; a listing without the
    // Hidden flag would miss it.
    QStringList dosyalar = QDir(hedef).entryList(QDir::Files | QDir::Hidden);
    dosyalar.sort();
    EXPECT_EQ(dosyalar, (QStringList{QStringLiteral("..kacak.txt"), QStringLiteral("kaynak.csv"), QStringLiteral("plan.pdf")}));
    EXPECT_EQ(oku(hedef + QStringLiteral("/plan.pdf")), QByteArray("ikinci"));
    EXPECT_EQ(oku(hedef + QStringLiteral("/kaynak.csv")), QByteArray("a;b"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("kacak.txt"))));
    // The folder is opened once for the whole list, not once for each file.
    EXPECT_EQ(platform.acilanlar, QStringList{hedef});
    EXPECT_TRUE(sunucu.toastlar.isEmpty());
}

// Cancelling the folder choice is the user's decision: nothing is written,
// opened or said.
TEST(FileHelperTest, NoFolderPickedSaysAndWritesNothing)
{
    // No folder is given to the fake platform, which stands for a cancelled choice.
    SahtePlatform platform;
    SahteSunucu sunucu;
    EXPECT_FALSE(FileHelper::paylasVeyaIndir({DosyaData::fromByteArray("a", "1", "txt")}));
    EXPECT_TRUE(sunucu.toastlar.isEmpty());
    EXPECT_TRUE(platform.acilanlar.isEmpty());
}

// Files are written in list order and nothing is rolled back: "liste.txt" is in place before
// "plan.pdf" fails, and it stays there after the throw.
TEST(FileHelperTest, FailedWriteReachesTheCallerAndKeepsEarlierFiles)
{
    SahtePlatform platform;
    SahteSunucu sunucu;
    QTemporaryDir dir;
    const QString hedef = dir.filePath(QStringLiteral("hedef"));
    // A folder standing where the second file should go makes its write fail.
    QDir().mkpath(hedef + QStringLiteral("/plan.pdf"));
    platform.klasor = hedef;
    const QList<DosyaData> liste{DosyaData::fromByteArray(QStringLiteral("liste"), "1", QStringLiteral("txt")),
                                 DosyaData::fromByteArray(QStringLiteral("plan"), "2", QStringLiteral("pdf"))};
    EXPECT_THROW(FileHelper::paylasVeyaIndir(liste), DosyaHatasi);
    EXPECT_EQ(oku(hedef + QStringLiteral("/liste.txt")), QByteArray("1"));
    EXPECT_TRUE(QFileInfo(hedef + QStringLiteral("/plan.pdf")).isDir());
    EXPECT_TRUE(platform.acilanlar.isEmpty()) << "the folder is not opened as if all went well";
    EXPECT_TRUE(sunucu.toastlar.isEmpty()) << "the caller reports it";
}

// Takes paths instead of records and keeps the whole file name of the source in the picked folder.
TEST(FileHelperTest, PaylasCopiesFilesOnDisk)
{
    SahtePlatform platform;
    QTemporaryDir dir;
    yaz(dir.filePath(QStringLiteral("VirelsaYedek_01.vrsy")), "db");
    platform.klasor = dir.filePath(QStringLiteral("disari"));
    QDir().mkpath(*platform.klasor);
    EXPECT_TRUE(FileHelper::paylas({dir.filePath(QStringLiteral("VirelsaYedek_01.vrsy"))}));
    EXPECT_EQ(oku(*platform.klasor + QStringLiteral("/VirelsaYedek_01.vrsy")), QByteArray("db"));
    // A source that cannot be read reaches the caller.
    EXPECT_THROW(FileHelper::paylas({dir.filePath(QStringLiteral("yok"))}), DosyaHatasi);
}

// A record that has bytes but no path needs a real file before another program can open it, so it
// is written under its name and extension, and that path is what the platform gets.
TEST(FileHelperTest, DosyaAcWritesBytesToTempAndReportsNoApplication)
{
    SahtePlatform platform;
    SahteSunucu sunucu;
    EXPECT_TRUE(FileHelper::dosyaAc(DosyaData::fromByteArray(QStringLiteral("liste"), "x", QStringLiteral("csv"))));
    ASSERT_EQ(platform.acilanlar.size(), 1);
    EXPECT_EQ(QFileInfo(platform.acilanlar[0]).fileName(), QStringLiteral("liste.csv"));
    EXPECT_EQ(oku(platform.acilanlar[0]), QByteArray("x"));

    platform.acmaCevabi = {PlatformServis::AcmaSonucu::uygulamaYok, {}};
    EXPECT_FALSE(FileHelper::dosyaAc(DosyaData::fromByteArray("a", "x", "mzof")));
    platform.acmaCevabi = {PlatformServis::AcmaSonucu::hata, QStringLiteral("kapali")};
    EXPECT_FALSE(FileHelper::dosyaAc(DosyaData::fromByteArray("a", "x", "mzof")));
    // One message for each of the two failures, in the order of the calls; the successful opening
    // before them said nothing.
    ASSERT_EQ(sunucu.toastlar.size(), 2);
    EXPECT_EQ(sunucu.toastlar[0].mesaj, DilGenel::inst().cihazinizdaDosyayiAcacakUygulamaYok());
    // The platform's own words (a path) are not the user's.
    EXPECT_EQ(sunucu.toastlar[1].mesaj, DilGenel::inst().itemBulunmuyor(DilGenel::inst().dosya()));

    // Neither bytes nor a path: there is nothing to open, and the answer is false rather than a
    // throw.
    DosyaData hic;
    EXPECT_FALSE(FileHelper::dosyaAc(hic));

    // The desktop could not open it: said in table words, the path kept for the log.
    sunucu.toastlar.clear();
    platform.acmaCevabi = {PlatformServis::AcmaSonucu::acilamadi, QStringLiteral("The desktop could not open /tmp/a.mzof")};
    EXPECT_FALSE(FileHelper::dosyaAc(DosyaData::fromByteArray("a", "x", "mzof")));
    ASSERT_EQ(sunucu.toastlar.size(), 1);
    EXPECT_EQ(sunucu.toastlar[0].mesaj, DilGenel::inst().dosyaAcilamadi());
    EXPECT_FALSE(sunucu.toastlar[0].mesaj.contains(QStringLiteral("mzof")));
}

// Three paths are picked and two records come back: a file that is gone by the time it is read is
// left out without spoiling the rest. Unlike a record from fromYol, these carry their bytes at
// once. "README" has no dot, so its whole name is kept and the extension is empty.
TEST(FileHelperTest, DosyaDataSecDialogReadsPickedFiles)
{
    SahtePlatform platform;
    QTemporaryDir dir;
    yaz(dir.filePath(QStringLiteral("a.b.txt")), "1");
    yaz(dir.filePath(QStringLiteral("README")), "22");
    platform.secilenDosyalar = {dir.filePath(QStringLiteral("a.b.txt")), dir.filePath(QStringLiteral("README")),
                                dir.filePath(QStringLiteral("silinmis"))};
    const auto liste = FileHelper::dosyaDataSecDialog(true);
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].ad, QStringLiteral("a.b"));
    EXPECT_EQ(liste[0].uzanti, QStringLiteral("txt"));
    EXPECT_EQ(liste[1].ad, QStringLiteral("README"));
    EXPECT_TRUE(liste[1].uzanti.isEmpty());
    EXPECT_EQ(liste[1].bytes, QByteArray("22"));

    // Made only now, since the choice above needs no answers from the user. With permission
    // refused the list is empty and one error message is shown, so the caller need not tell the
    // user again.
    SahteSunucu sunucu;
    platform.izin = platform.izinIstenince = PlatformServis::IzinDurumu::reddedildi;
    sunucu.mesajCevaplari = {true};
    EXPECT_TRUE(FileHelper::dosyaSecDialog(DosyaType::any, false).isEmpty());
    ASSERT_EQ(sunucu.toastlar.size(), 1);
    EXPECT_EQ(sunucu.toastlar[0].ikon, ToastTuru::hata);
}

} // namespace

// A text made into a file name is a name first: invisible characters go,
// a joiner that joins nothing goes, and a text that shows nothing names
// no file.
TEST(FileHelperTest, SafeFileNamesFollowTheRuleOfNames)
{
    // A slash turns into a hyphen and a colon into an underscore, so "a/b:c" gives "a-b_c". A
    // no-break space becomes a plain one and a zero-width space goes. The joiner at the end of
    // "Plan" goes, but the one between Persian letters stays because it changes how they are
    // written. Texts of blanks, fillers and dots come out as "_", so the result is not empty.
    const struct
    {
        std::u16string_view metin;
        std::u16string_view ad;
    } durumlar[] = {
        {u"a/b:c", u"a-b_c"},
        {u"S\u0131nav\u00A0Plan\u0131\u200B", u"S\u0131nav Plan\u0131"},
        {u"Plan\u200D", u"Plan"},
        {u"\u200B\u00AD", u"_"},
        {u"\u3164", u"_"},
        {u"\u2800.", u"_"},
        {u" . ", u"_"},
        {u"\u0641\u0647\u200C\u0632", u"\u0641\u0647\u200C\u0632"},
    };
    for (const auto& d : durumlar) {
        // The length is passed along because a string view does not promise a closing zero.
        const QString metin = QString::fromUtf16(d.metin.data(), qsizetype(d.metin.size()));
        EXPECT_EQ(FileHelper::guvenliDosyaAdi(metin), QString::fromUtf16(d.ad.data(), qsizetype(d.ad.size())))
            << metin.toStdString();
    }
}

// A name from outside longer than 240 bytes is cut to fit, leaving room for
// a safe save's temporary suffix within the file system's 255, keeping its
// extension and whole characters; the file is then written and opened like
// any other.
TEST(FileHelperTest, LongNamesFromOutsideAreCutToFit)
{
    struct Durum
    {
        QString ad;
        QString uzanti;   // kept at the end
    };
    const QString ascii(300, QLatin1Char('a'));
    const QString turkce = QString(200, QChar(0x015F));                     // "ş": 2 bytes each
    // The limit counts bytes, not characters. With ".png" kept, 236 bytes are left; the "a" put in
    // front takes one, and 235 does not divide by 4, so a cut by bytes alone would split an emoji.
    // Whole ones fit 58 times: 1 + 232 + 4 = 237 bytes. In the Turkish row ".xlsx" leaves 235 for
    // letters of 2 bytes, so 117 of them fit.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x93\x8E").repeated(100);   // 4 bytes, a surrogate pair
    const Durum durumlar[] = {
        {ascii + QStringLiteral(".pdf"), QStringLiteral(".pdf")},
        {turkce + QStringLiteral(".xlsx"), QStringLiteral(".xlsx")},
        {QStringLiteral("a") + emoji + QStringLiteral(".png"), QStringLiteral(".png")},
        {QStringLiteral("b.") + ascii, QString()},   // no real extension: cut as a whole
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad.left(12).toStdString());
        for (const QString& ad : {FileHelper::guvenliDosyaAdi(d.ad), FileHelper::guvenliAd(d.ad)}) {
            EXPECT_LE(ad.toUtf8().size(), 240);
            // The lower bound catches a cut that throws away more than it has to; keeping whole
            // characters costs at most 3 bytes in these rows.
            EXPECT_GT(ad.toUtf8().size(), 225);
            EXPECT_TRUE(ad.endsWith(d.uzanti));
            // This character appears when bytes cut in the middle of a character are read back as
            // text.
            EXPECT_FALSE(ad.contains(QChar::ReplacementCharacter));
            EXPECT_EQ(ad.toUtf8(), QString::fromUtf8(ad.toUtf8()).toUtf8());   // no half pair
            // What stands before the extension must be the beginning of the given name, so nothing
            // was added or changed in shortening it. For the row without an extension this covers
            // the whole result.
            EXPECT_TRUE(d.ad.startsWith(ad.left(ad.size() - d.uzanti.size())));
        }
        // Written to disk under the cut name, and opened from there.
        const QString yol = FileHelper::dosyaYazGecici("veri", d.ad);
        EXPECT_EQ(oku(yol), QByteArray("veri"));
        // Written again over the first copy, through the safe save's temporary name.
        EXPECT_EQ(FileHelper::dosyaYazGecici("yeni", d.ad), yol);
        EXPECT_EQ(oku(yol), QByteArray("yeni"));
        FileHelper::silDosya(yol);
    }
    // Short names stay as they are.
    EXPECT_EQ(FileHelper::adKisalt(QStringLiteral("liste.csv")), QStringLiteral("liste.csv"));

    SahtePlatform platform;
    SahteSunucu sunucu;
    EXPECT_TRUE(FileHelper::dosyaAc(DosyaData::fromByteArray(ascii, "x", QStringLiteral("csv"))));
    ASSERT_EQ(platform.acilanlar.size(), 1);
    // "csv" and its dot take 4 bytes, which leaves 236 letters. The text is plain ASCII, so the
    // count of characters here is the count of bytes too.
    EXPECT_EQ(QFileInfo(platform.acilanlar[0]).fileName().size(), 240);
    EXPECT_EQ(oku(platform.acilanlar[0]), QByteArray("x"));
}
