/*
 * Packs and unpacks zip archives through FileHelper and the ZipYazici and ZipOkuyucu classes, then
 * checks the results by reading them back and by running the external `unzip` and `zipinfo`
 * programs, which must be installed. The usual path is to build an archive in memory or on disk,
 * store it in a QTemporaryDir, extract it to another folder there, and compare bytes, names, order
 * or modes. Other tests feed in hostile, damaged, lying or oversized archives and expect a
 * DosyaHatasi with no stray file left behind. Archives that ZipYazici would not produce come from
 * SahteZip or from ElZip, which lays out the zip records by hand. The tests share no state, since
 * the folders, readers and writers are local to them.
 */
#include "DosyaTestYardim.h"
#include "foundation/files/DosyaHatasi.h"
#include "foundation/files/FileHelper.h"
#include "foundation/files/ZipArsiv.h"
#include "support/DarDisk.h"
#include "support/SahteZip.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

using DosyaTestYardim::oku;
using DosyaTestYardim::yaz;

// `unzip -t` (an independent reader) says the archive is sound.
void unzipSaglam(const QString& yol)
{
    // Returns void because ASSERT_TRUE needs a void function. A failed ASSERT leaves only this
    // helper, so the calling test carries on with the failure recorded. If `unzip` cannot be
    // started, waitForFinished answers false and the check fails too.
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-t"), yol});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
}

// Names of the entries, one per line from unzip's zipinfo mode. They are sorted so that callers
// compare the set of names and not the order in the archive. The wait is not checked here: a
// timeout yields a short or empty list, which then fails the caller's comparison.
QStringList unzipListe(const QString& yol)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), yol});
    p.waitForFinished(10000);
    QStringList satirlar = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    satirlar.sort();
    return satirlar;
}

TEST(ZipTest, InMemoryRoundTrip)
{
    QTemporaryDir dir;
    const QString diskteki = dir.filePath(QStringLiteral("diskte.txt"));
    yaz(diskteki, "disk bytes");
    DosyaData yolu = DosyaData::fromYol(diskteki);
    // Carries a name but neither bytes nor a path. It is expected to be skipped without failing
    // the whole archive, which is why four items go in and three files come out below.
    DosyaData bos;
    bos.ad = QStringLiteral("bos");
    const QByteArray buyuk(300000, 'z');
    const QList<DosyaData> liste{DosyaData::fromByteArray(QStringLiteral("Sınıf Ö-Listesi"), "ğüş", QStringLiteral("csv")),
                                 yolu, bos, DosyaData::fromByteArray(QStringLiteral("buyuk"), buyuk, QStringLiteral("pdf"))};

    const auto zip = FileHelper::zipOlustur(liste);
    ASSERT_TRUE(zip.has_value());
    EXPECT_LT(zip->size(), 10000); // deflated
    const QString zipYolu = dir.filePath(QStringLiteral("hepsi.zip"));
    yaz(zipYolu, *zip);
    unzipSaglam(zipYolu);

    const QString cikis = dir.filePath(QStringLiteral("cikis"));
    EXPECT_TRUE(FileHelper::zipAcIO(cikis, zipYolu));
    EXPECT_EQ(oku(cikis + QStringLiteral("/Sınıf Ö-Listesi.csv")), QByteArray("ğüş"));
    EXPECT_EQ(oku(cikis + QStringLiteral("/diskte.txt")), QByteArray("disk bytes"));
    EXPECT_EQ(oku(cikis + QStringLiteral("/buyuk.pdf")), buyuk);
    EXPECT_EQ(QDir(cikis).entryList(QDir::Files).size(), 3);

    // The same archive opened from its bytes instead of from a file must show the same three
    // entries.
    ZipOkuyucu okuyucu(*zip);
    EXPECT_EQ(okuyucu.girdiler().size(), 3);
}

TEST(ZipTest, EmptyListGivesAnEmptyArchiveOrNothing)
{
    // Both answers are accepted, no value or an archive without entries. What is ruled out is an
    // archive that lists something.
    const auto zip = FileHelper::zipOlustur({});
    if (zip) {
        ZipOkuyucu okuyucu(*zip);
        EXPECT_TRUE(okuyucu.girdiler().isEmpty());
    }
}

TEST(ZipTest, ToDiskKeepsFolderNamesAndFilesAtTop)
{
    QTemporaryDir dir;
    const QString klasor = dir.filePath(QStringLiteral("kagitlar"));
    yaz(klasor + QStringLiteral("/12/kagit.pdf"), "pdf");
    yaz(klasor + QStringLiteral("/data.dat"), "{}");
    // An empty folder has no file to carry its name, so it survives only if the archive has an
    // entry for the folder itself, seen below as `kagitlar/bos/`.
    QDir().mkpath(klasor + QStringLiteral("/bos"));
    yaz(dir.filePath(QStringLiteral("dis/virelsa1.db")), "SQLite");

    const QString zipYolu = dir.filePath(QStringLiteral("a.zip"));
    // The target already holds other bytes. Leftovers from them would upset the `unzip -t` check
    // or the exact list of names.
    yaz(zipYolu, "old content that must be replaced");
    // The two lists behave differently: a file from the first lands at the top under its bare
    // name, so `dis/` is dropped, while a folder from the second keeps its own name as the prefix
    // of everything below it.
    const auto sonuc = FileHelper::zipOlusturIO(zipYolu, {dir.filePath(QStringLiteral("dis/virelsa1.db"))}, {klasor});
    ASSERT_EQ(sonuc, zipYolu);
    unzipSaglam(zipYolu);
    EXPECT_EQ(unzipListe(zipYolu), (QStringList{QStringLiteral("kagitlar/"), QStringLiteral("kagitlar/12/"),
                                                QStringLiteral("kagitlar/12/kagit.pdf"), QStringLiteral("kagitlar/bos/"),
                                                QStringLiteral("kagitlar/data.dat"), QStringLiteral("virelsa1.db")}));

    const QString cikis = dir.filePath(QStringLiteral("geri"));
    FileHelper::zipAcIO(cikis, zipYolu);
    EXPECT_EQ(oku(cikis + QStringLiteral("/kagitlar/12/kagit.pdf")), QByteArray("pdf"));
    EXPECT_EQ(oku(cikis + QStringLiteral("/virelsa1.db")), QByteArray("SQLite"));
    EXPECT_TRUE(QDir(cikis + QStringLiteral("/kagitlar/bos")).exists());
}

TEST(ZipTest, ToDiskFailureAnswersNothing)
{
    QTemporaryDir dir;
    // A source file that does not exist fails the whole call instead of being left out. The next
    // line fails for another reason: the folder meant to hold the archive is missing and is not
    // created.
    EXPECT_FALSE(FileHelper::zipOlusturIO(dir.filePath(QStringLiteral("a.zip")), {dir.filePath(QStringLiteral("yok.txt"))}, {}));
    EXPECT_FALSE(FileHelper::zipOlusturIO(dir.filePath(QStringLiteral("yok/klasor/a.zip")), {}, {}).has_value());
    // Nothing to pack still makes a real (empty) archive.
    const auto bos = FileHelper::zipOlusturIO(dir.filePath(QStringLiteral("bos.zip")), {}, {});
    ASSERT_TRUE(bos.has_value());
    EXPECT_TRUE(ZipOkuyucu(*bos).girdiler().isEmpty());
}

TEST(ZipTest, EntryPathsOutsideTheFolderAreRefused)
{
    const QString hedef = QStringLiteral("/tmp/hedef");
    // Names paired with whether they may be extracted. A `..` segment is refused even where the
    // path would still end inside the folder, as in `a/../b`, while a `.` segment in the middle is
    // harmless. Backslashes and drive letters are refused on every platform, and so are the empty
    // name and `.`, which would name the target folder itself.
    const std::pair<const char*, bool> tablo[] = {
        {"a.txt", true},        {"a/b/c.txt", true},   {"a/./b.txt", true}, {"klasor/", true},
        {"../x", false},        {"a/../../x", false},  {"a/../b", false},   {"/etc/passwd", false},
        {"..\\x", false},       {"C:/x", false},       {"c:x", false},      {"", false},
        {"..", false},          {".", false},
    };
    for (const auto& [ad, guvenli] : tablo) {
        const auto yol = ZipOkuyucu::guvenliYol(hedef, QString::fromUtf8(ad));
        EXPECT_EQ(yol.has_value(), guvenli) << ad;
        if (yol) {
            // The slash is part of the check: without it a sibling such as `/tmp/hedef2/x` would
            // also count as inside `/tmp/hedef`.
            EXPECT_TRUE(yol->startsWith(hedef + QLatin1Char('/'))) << ad;
        }
    }
}

TEST(ZipTest, HostileArchiveIsRefusedBeforeAnythingIsWritten)
{
    QTemporaryDir dir;
    for (const QString& kotu : {QStringLiteral("../x"), QStringLiteral("ic/../../x"), QStringLiteral("/x")}) {
        ZipYazici yazici;
        // The good entry comes first on purpose of the check below: if names were judged only when
        // their turn came, `iyi.txt` would already be on disk by the time the bad one was refused.
        yazici.ekle(QStringLiteral("iyi.txt"), "iyi");
        yazici.ekle(kotu, "kotu");
        const auto bytes = yazici.bitir();
        ASSERT_TRUE(bytes.has_value());
        const QString zipYolu = dir.filePath(QStringLiteral("kotu.zip"));
        yaz(zipYolu, *bytes);

        // The target sits two levels down, so a name that climbs out still lands inside the
        // temporary folder, where it can be looked for. From `ic/hedef`, both `../x` and
        // `ic/../../x` would end at `ic/x`.
        const QString hedef = dir.filePath(QStringLiteral("ic/hedef"));
        EXPECT_THROW(FileHelper::zipAcIO(hedef, zipYolu), DosyaHatasi) << kotu.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("ic/x"))));
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x"))));
        EXPECT_FALSE(QFile::exists(hedef + QStringLiteral("/iyi.txt")));
    }
}

TEST(ZipTest, LinkInsideTargetDoesNotCarryEntriesOut)
{
    QTemporaryDir dir;
    const QString hedef = dir.filePath(QStringLiteral("hedef"));
    const QString dis = dir.filePath(QStringLiteral("dis"));
    QDir().mkpath(hedef);
    QDir().mkpath(dis);
    ASSERT_TRUE(QFile::link(dis, hedef + QStringLiteral("/baglanti")));
    ZipYazici yazici;
    // The name holds no `..` and looks harmless as text. It leaves the target only because
    // `baglanti` is already a link to a folder outside, so the refusal has to take account of what
    // is on disk.
    yazici.ekle(QStringLiteral("baglanti/x.txt"), "kotu");
    const QString zipYolu = dir.filePath(QStringLiteral("l.zip"));
    yaz(zipYolu, *yazici.bitir());
    EXPECT_THROW(FileHelper::zipAcIO(hedef, zipYolu), DosyaHatasi);
    EXPECT_FALSE(QFile::exists(dis + QStringLiteral("/x.txt")));
}

TEST(ZipTest, FileLinkInsideTargetIsReplacedNotWrittenThrough)
{
    QTemporaryDir dir;
    const QString hedef = dir.filePath(QStringLiteral("hedef"));
    const QString disDosya = dir.filePath(QStringLiteral("dis.txt"));
    QDir().mkpath(hedef);
    yaz(disDosya, "dokunma");
    ASSERT_TRUE(QFile::link(disDosya, hedef + QStringLiteral("/a.txt")));
    ZipYazici yazici;
    yazici.ekle(QStringLiteral("a.txt"), "yeni");
    const QString zipYolu = dir.filePath(QStringLiteral("f.zip"));
    yaz(zipYolu, *yazici.bitir());
    // Unlike a linked folder on the way to an entry, a link at the entry's own place is no reason
    // to refuse. The link is removed and a plain file takes its place.
    EXPECT_TRUE(FileHelper::zipAcIO(hedef, zipYolu));
    EXPECT_EQ(oku(disDosya), QByteArray("dokunma")) << "the file the link pointed at is untouched";
    EXPECT_FALSE(QFileInfo(hedef + QStringLiteral("/a.txt")).isSymLink());
    EXPECT_EQ(oku(hedef + QStringLiteral("/a.txt")), QByteArray("yeni"));
}

// What `unzip -v` says of each entry, in archive order, without the time of
// packing: name, method, sizes and checksum.
QStringList unzipAyrinti(const QByteArray& zip, const QString& ad)
{
    QTemporaryDir dir;
    const QString yol = dir.filePath(ad);
    yaz(yol, zip);
    unzipSaglam(yol);
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-v"), yol});
    p.waitForFinished(10000);
    QStringList satirlar;
    for (const QString& satir : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        const QStringList s = satir.split(u' ', Qt::SkipEmptyParts);
        // The columns are length, method, size, ratio, date, time, checksum and name, so fields 0
        // to 3 and 6 onwards are kept and the date and time at 4 and 5 dropped. Heading, rule and
        // total lines fail the test on the method column or on the count. A name with spaces is
        // split as well, and the join puts it together again.
        if (s.size() >= 8 && (s[1].startsWith(QStringLiteral("Defl")) || s[1] == u"Stored"))
            satirlar << (s.mid(0, 4) + s.mid(6)).join(u' ');
    }
    return satirlar;
}

// Entries deflated side by side make the archive that adding them one by one
// makes: the same entries in the same order, each deflated alike; a name given
// twice keeps its first place with the later bytes.
TEST(ZipTest, DeflatedSideBySideAsOneByOne)
{
    QList<std::pair<QString, QByteArray>> girdiler;
    // Entry i holds 2000 * (i + 1) numbers, so the work per entry is uneven and entries handled in
    // parallel need not finish in the order they were given. With i % 3 the names are spread over
    // three folders.
    for (int i = 0; i < 14; ++i) {
        QByteArray b;
        for (int k = 0; k < 2000 * (i + 1); ++k)
            b += QByteArray::number(k * i) + ' ';
        girdiler.append({QStringLiteral("Plan %1/Sınıf listesi %2.pdf").arg(i % 3).arg(i), b});
    }
    girdiler.append({QStringLiteral("bos.txt"), QByteArray()});
    girdiler.append({QStringLiteral("rastgele.bin"), SahteZip::rastgele(200000)});
    // Repeats the name made above for i = 4, since 4 % 3 is 1.
    girdiler.append({QStringLiteral("Plan 1/Sınıf listesi 4.pdf"), QByteArray("later bytes")});
    girdiler.append({QStringLiteral("Optik Form.mzof"), QByteArray(50000, 'x')});

    ZipYazici birer;
    for (const auto& [ad, bytes] : girdiler)
        birer.ekle(ad, bytes);
    const QByteArray birerZip = *birer.bitir();
    ZipYazici hepsi;
    hepsi.ekleHepsi(girdiler);
    const QByteArray hepsiZip = *hepsi.bitir();

    const QStringList beklenen = unzipAyrinti(birerZip, QStringLiteral("birer.zip"));
    // 14 numbered entries and 4 more make 18, and the repeated name leaves 17. The count also
    // proves that unzipAyrinti recognised the lines; two empty lists would compare equal.
    ASSERT_EQ(beklenen.size(), girdiler.size() - 1);
    EXPECT_TRUE(beklenen[0].contains(QStringLiteral("Defl"))) << beklenen[0].toStdString();
    EXPECT_EQ(unzipAyrinti(hepsiZip, QStringLiteral("hepsi.zip")), beklenen);

    ZipOkuyucu okuyucu(hepsiZip);
    EXPECT_EQ(okuyucu.girdiler(), ZipOkuyucu(birerZip).girdiler());
    EXPECT_EQ(okuyucu.oku(QStringLiteral("Plan 1/Sınıf listesi 4.pdf")), QByteArray("later bytes"));
    // Index 15 is the random entry: 0 to 13 are the numbered ones and 14 is `bos.txt`. Inserting
    // an entry earlier in the list shifts these positions.
    EXPECT_EQ(okuyucu.oku(QStringLiteral("rastgele.bin")), girdiler[15].second);
    EXPECT_EQ(okuyucu.oku(QStringLiteral("bos.txt")), QByteArray());
    EXPECT_EQ(okuyucu.oku(QStringLiteral("Plan 0/Sınıf listesi 9.pdf")), girdiler[9].second);
}

TEST(ZipTest, DamagedArchiveFails)
{
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("bozuk.zip"));
    // Starts with the signature of a local header, so a look at the first bytes alone would take
    // it for a zip. The space after `\x04` also ends the hex escape; a hex digit in its place
    // would be read as part of it.
    yaz(yol, "PK\x03\x04 not really a zip");
    EXPECT_THROW(FileHelper::zipAcIO(dir.filePath(QStringLiteral("c")), yol), DosyaHatasi);
    // An archive that does not exist is reported with the same exception type as a damaged one.
    EXPECT_THROW(FileHelper::zipAcIO(dir.filePath(QStringLiteral("c")), dir.filePath(QStringLiteral("yok.zip"))), DosyaHatasi);
}

// One archive and what the reader should make of it. Entries listed before `reddedilen` must still
// read back whole, and the ones after it are not looked at when reading from memory.
struct AcilmaDurumu
{
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores only.
    const char* ad;
    QList<QPair<const char*, QByteArray>> girdiler;
    qint64 toplam;             // the reader's total limit
    quint32 yalanBoy;          // 0: the archive tells the truth
    const char* reddedilen;    // the first entry refused, or nullptr
    const char* neden;         // a part of the refusal's message
};

// The message of the failure `f` throws; empty when it throws none.
QString hataMesaji(const std::function<void()>& f)
{
    // Only DosyaHatasi is caught; another exception type passes through and fails the test. Since
    // no throw gives an empty string, a caller that looks for a non-empty part of the message also
    // fails when nothing was thrown.
    try {
        f();
    } catch (const DosyaHatasi& e) {
        return e.mesaj();
    }
    return {};
}

// Adds nothing to the base class; it exists to give the parameterised test a suite name and its
// parameter type.
class AcilmaSiniriTest : public ::testing::TestWithParam<AcilmaDurumu>
{
};

// Unpacking bombs and lying archives are refused, whether read into memory or
// extracted, on what they declare or as soon as they unpack past it, and the
// refused entry leaves no file.
TEST_P(AcilmaSiniriTest, SinirAsilincaReddedilir)
{
    const AcilmaDurumu& d = GetParam();
    const QByteArray zip = SahteZip::yap(d.girdiler, d.yalanBoy);
    QTemporaryDir dir;
    const QString zipYolu = dir.filePath(QStringLiteral("a.zip"));
    yaz(zipYolu, zip);
    // An archive with a false size would not pass `unzip -t`, so only the truthful ones are
    // checked this way.
    if (!d.yalanBoy)
        unzipSaglam(zipYolu);

    // One reader serves the whole loop, because the total limit is used up across reads. In the
    // case `toplam` the first entry takes 1048576 of 1572864 bytes, which leaves the 524288 that
    // the message for the second one names. A new reader per entry would never reach the limit.
    ZipOkuyucu bellek(zip, AcilmaSiniri(d.toplam));
    for (const auto& [ad, bytes] : d.girdiler) {
        const QString girdi = QString::fromUtf8(ad);
        if (d.reddedilen && girdi == QString::fromUtf8(d.reddedilen)) {
            const QString mesaj = hataMesaji([&] { (void)bellek.oku(girdi); });
            EXPECT_TRUE(mesaj.contains(QLatin1String(d.neden))) << ad << ": " << mesaj.toStdString();
            break;
        }
        EXPECT_EQ(bellek.oku(girdi), bytes) << ad;
    }

    const QString hedef = dir.filePath(QStringLiteral("hedef"));
    // A second reader, opened from the file, starts with its full limit again. The reads from
    // memory above do not count against it.
    ZipOkuyucu dosya(zipYolu, AcilmaSiniri(d.toplam));
    if (d.reddedilen) {
        const QString mesaj = hataMesaji([&] { dosya.hepsiniCikar(hedef); });
        EXPECT_TRUE(mesaj.contains(QLatin1String(d.neden))) << mesaj.toStdString();
        EXPECT_FALSE(QFileInfo::exists(QDir(hedef).filePath(QString::fromUtf8(d.reddedilen))));
    } else {
        dosya.hepsiniCikar(hedef);
        for (const auto& [ad, bytes] : d.girdiler)
            EXPECT_EQ(oku(QDir(hedef).filePath(QString::fromUtf8(ad))), bytes) << ad;
    }
}

// 1048576 bytes. The messages expected below spell this number out, so the sizes and the texts
// have to change together.
const qint64 kMiB = qint64(1) << 20;

// The quoted texts are matched as parts of the message, numbers included. In `oranBombasi` the
// entry declares 3 * 1048576 = 3145728 bytes and is held to 1048576, well under the 8 MiB total,
// so it is the ratio that stops it; `kucukSifirlar` packs just as tightly but stays one byte below
// that size and passes. The lambda at the end names the tests after `ad`.
INSTANTIATE_TEST_SUITE_P(Arsivler, AcilmaSiniriTest,
    ::testing::Values(
        // 3 MiB of random bytes packs to 3 MiB: no ratio to judge.
        AcilmaDurumu{"sikismayan", {{"a.bin", SahteZip::rastgele(3 * kMiB)}}, 8 * kMiB, 0, nullptr, nullptr},
        // 3 MiB of zeros packs to a few KB: far beyond 100 to 1, refused
        // before a byte is unpacked.
        AcilmaDurumu{"oranBombasi", {{"k.txt", "kucuk"}, {"bomba.bin", QByteArray(3 * kMiB, '\0')}}, 8 * kMiB, 0, "bomba.bin",
                     "declares 3145728 bytes, more than the 1048576 allowed"},
        // Small entries are not judged by ratio.
        AcilmaDurumu{"kucukSifirlar", {{"s.bin", QByteArray(kMiB - 1, '\0')}}, 8 * kMiB, 0, nullptr, nullptr},
        // Each entry is fine alone; together they pass the total.
        AcilmaDurumu{"toplam", {{"a.bin", SahteZip::rastgele(kMiB)}, {"b.bin", SahteZip::rastgele(kMiB)}}, 3 * kMiB / 2, 0,
                     "b.bin", "declares 1048576 bytes, more than the 524288 allowed"},
        // Declares under 1 KB and unpacks to 3 MiB: read only to what it declares.
        AcilmaDurumu{"yalanciBoy", {{"bomba.bin", QByteArray(3 * kMiB, '\0')}}, 8 * kMiB, 1000, "bomba.bin",
                     "unpacks to more than it declares"}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// Each entry's mode as zipinfo shows it, by name.
QMap<QString, QString> zipinfoKipleri(const QString& yol)
{
    QProcess p;
    p.start(QStringLiteral("zipinfo"), {yol});
    // EXPECT and not ASSERT, because this function returns a value.
    EXPECT_TRUE(p.waitForFinished(10000));
    QMap<QString, QString> kipler;
    for (const QString& satir : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        const QStringList s = satir.split(u' ', Qt::SkipEmptyParts);
        // An entry line starts with its mode and has eight fields before the name, so the name is
        // everything from field 8 on, joined again in case it holds spaces. The archive heading
        // and the totals start with other characters and are passed over.
        if (s.size() >= 9 && (s[0].startsWith(u'-') || s[0].startsWith(u'd')))
            kipler.insert(s.mid(8).join(u' '), s[0]);
    }
    return kipler;
}

// Entries from memory, from disk and side by side alike are 0644, folders
// 0755: extracted reports are not writable by everyone on the machine.
TEST(ZipTest, EntriesAreReadableByAllWritableByTheOwner)
{
    QTemporaryDir dir;
    ZipYazici tek;
    tek.ekle(QStringLiteral("a.pdf"), "a");
    const QString bellek = dir.filePath(QStringLiteral("bellek.zip"));
    yaz(bellek, *tek.bitir());
    ZipYazici hepsi;
    hepsi.ekleHepsi({{QStringLiteral("Plan 1/b.pdf"), "b"}, {QStringLiteral("Plan 2/b.pdf"), "c"}});
    const QString yanYana = dir.filePath(QStringLiteral("yanyana.zip"));
    yaz(yanYana, *hepsi.bitir());
    const QString klasor = dir.filePath(QStringLiteral("kagitlar"));
    yaz(klasor + QStringLiteral("/12/kagit.pdf"), "pdf");
    const QString disDosya = dir.filePath(QStringLiteral("virelsa1.db"));
    yaz(disDosya, "SQLite");
    // The source is made writable by everyone, 0666. The archive must still say 0644, which shows
    // that the mode is set by the packing and not copied from the disk.
    QFile::setPermissions(disDosya, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                        | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
    const QString disk = dir.filePath(QStringLiteral("disk.zip"));
    ASSERT_TRUE(FileHelper::zipOlusturIO(disk, {disDosya}, {klasor}).has_value());

    // The maps are compared whole, so an extra entry fails as well. Entries added by ekleHepsi
    // bring no entries for their folders, whereas packing a folder from disk writes one for the
    // folder and for each subfolder.
    const QList<std::pair<QString, QMap<QString, QString>>> beklenen = {
        {bellek, {{"a.pdf", "-rw-r--r--"}}},
        {yanYana, {{"Plan 1/b.pdf", "-rw-r--r--"}, {"Plan 2/b.pdf", "-rw-r--r--"}}},
        {disk, {{"kagitlar/", "drwxr-xr-x"}, {"kagitlar/12/", "drwxr-xr-x"}, {"kagitlar/12/kagit.pdf", "-rw-r--r--"},
                {"virelsa1.db", "-rw-r--r--"}}},
    };
    for (const auto& [yol, kipler] : beklenen) {
        unzipSaglam(yol);
        EXPECT_EQ(zipinfoKipleri(yol), kipler) << yol.toStdString();
    }
}

// A zip built by hand, so that entries can claim bytes as no archive program
// would write them.
class ElZip
{
public:
    // An entry stored as it is; answers the offset of its local header.
    quint32 ekle(const QByteArray& ad, const QByteArray& veri)
    {
        // The body is the start of the archive, so its length before appending is the offset of
        // the new header in the finished file.
        const quint32 yer = quint32(_govde.size());
        _govde += yerelBaslik(ad, veri) + veri;
        return yer;
    }
    // A central directory entry for `ad` whose data lies at `yer`.
    void merkez(const QByteArray& ad, const QByteArray& veri, quint32 yer) { _merkez.append({ad, veri, yer}); }
    // `zip64`: the offsets and the end record in their zip64 forms.
    QByteArray bitir(bool zip64 = false) const
    {
        // Changes no member, so the same entries can be written in both forms by calling this
        // twice. The order is fixed: bodies, directory, the zip64 records if asked for, and the
        // end record last.
        QByteArray dizin;
        for (const Giris& g : _merkez) {
            QByteArray ek;
            if (zip64)
                ek = u16(0x0001) + u16(8) + u64(g.yer);
            dizin += u32(0x02014b50) + u16(zip64 ? 45 : 20) + u16(zip64 ? 45 : 20) + u16(0) + u16(0) + u16(0) + u16(0)
                     + u32(crc(g.veri)) + u32(g.veri.size()) + u32(g.veri.size()) + u16(g.ad.size()) + u16(ek.size())
                     + u16(0) + u16(0) + u16(0) + u32(0) + u32(zip64 ? 0xFFFFFFFFu : g.yer) + g.ad + ek;
        }
        const quint32 dizinYeri = quint32(_govde.size());
        QByteArray son;
        if (zip64) {
            // The zip64 end record directly follows the directory. For `a.xml` and `b.xml` with 4
            // and 6 bytes the bodies take 39 + 41 = 80 bytes and the directory 2 * (46 + 5 + 12) =
            // 126, so it lies at 206. Its own length field counts only what follows that field, 44
            // bytes. The locator after it carries the offset.
            const quint64 kayit64 = dizinYeri + quint64(dizin.size());
            son += u32(0x06064b50) + u64(44) + u16(45) + u16(45) + u32(0) + u32(0) + u64(_merkez.size())
                   + u64(_merkez.size()) + u64(dizin.size()) + u64(dizinYeri);
            son += u32(0x07064b50) + u32(0) + u64(kayit64) + u32(1);
        }
        // In the zip64 form the counts and the directory offset are all ones, sending the reader
        // to the zip64 record, while the directory size keeps its real value.
        son += u32(0x06054b50) + u16(0) + u16(0) + u16(zip64 ? 0xFFFF : _merkez.size())
               + u16(zip64 ? 0xFFFF : _merkez.size()) + u32(dizin.size()) + u32(zip64 ? 0xFFFFFFFFu : dizinYeri)
               + u16(0);
        return _govde + dizin + son;
    }

    static QByteArray yerelBaslik(const QByteArray& ad, const QByteArray& veri)
    {
        // 30 fixed bytes and then the name. The method is 0, stored, so the packed and the
        // unpacked size are the same number.
        return u32(0x04034b50) + u16(20) + u16(0) + u16(0) + u16(0) + u16(0) + u32(crc(veri)) + u32(veri.size())
               + u32(veri.size()) + u16(ad.size()) + u16(0) + ad;
    }

private:
    struct Giris
    {
        QByteArray ad;
        QByteArray veri;
        quint32 yer;
    };
    template <class T>
    static QByteArray le(T n)
    {
        // The type alone decides how many bytes are written, on which the layout of the records
        // depends. The wrappers below cast first, so a value too large for its field is cut off
        // silently.
        QByteArray b(sizeof(T), '\0');
        qToLittleEndian<T>(n, b.data());
        return b;
    }
    static QByteArray u16(qint64 n) { return le<quint16>(quint16(n)); }
    static QByteArray u32(qint64 n) { return le<quint32>(quint32(n)); }
    static QByteArray u64(quint64 n) { return le<quint64>(n); }
    static quint32 crc(const QByteArray& veri)
    {
        // CRC-32 as zip uses it; a few bytes only.
        quint32 c = 0xFFFFFFFFu;
        for (const char b : veri) {
            // The cast to quint8 keeps a byte above 127 from being sign-extended over the upper
            // bits.
            c ^= quint8(b);
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return ~c;
    }

    // Local headers and their data, in the order added. An entry is listed in the directory only
    // if merkez is called for it as well, which lets the two disagree.
    QByteArray _govde;
    QList<Giris> _merkez;
};

// Entries that claim one another's bytes are found from the central
// directory alone; sound archives, zip64 ones among them, are not.
TEST(ZipTest, OverlappingEntriesAreFound)
{
    const QByteArray a = "aaaa", b = "bbbbbb";
    struct Durum
    {
        const char* ad;
        QByteArray zip;
        bool ortusuyor;
        // False only means that `unzip -t` is not run; nothing is asserted about how it would
        // judge the archive.
        bool saglam; // unzip -t accepts it
    };
    QList<Durum> durumlar;
    {
        ElZip z;
        // The inner ekle runs first and yields the offset: 0 here, and 30 + 5 + 4 = 39 for the
        // next entry, exactly where the first one ends. Touching is not overlapping.
        z.merkez("a.xml", a, z.ekle("a.xml", a));
        z.merkez("b.xml", b, z.ekle("b.xml", b));
        durumlar.append({"two entries side by side", z.bitir(), false, true});
        durumlar.append({"the same in zip64 form", z.bitir(true), false, true});
    }
    {
        // Three names over one local header: one blob unpacked three times.
        ElZip z;
        const quint32 yer = z.ekle("a.xml", a);
        for (const char* ad : {"a.xml", "b.xml", "c.xml"})
            z.merkez(ad, a, yer);
        durumlar.append({"names sharing one entry", z.bitir(), true, false});
        durumlar.append({"names sharing one entry, zip64", z.bitir(true), true, false});
    }
    {
        // The first entry's data holds the whole second entry.
        ElZip z;
        const QByteArray ic = ElZip::yerelBaslik("b.xml", b) + b;
        const quint32 yer = z.ekle("a.xml", ic);
        z.merkez("a.xml", ic, yer);
        // 30 bytes of fixed header and 5 for the name `a.xml` lead to the start of the first
        // entry's data, where the second header lies. A name of another length would need another
        // number here.
        z.merkez("b.xml", b, yer + 30 + 5);
        durumlar.append({"an entry inside another", z.bitir(), true, false});
    }
    // Bytes that are no archive answer false, so false does not mean that the archive is sound,
    // only that no overlap was found.
    durumlar.append({"no archive", QByteArray("not a zip at all, only text"), false, false});
    durumlar.append({"nothing", QByteArray(), false, false});
    {
        ZipYazici y;
        y.ekleHepsi({{QStringLiteral("x/1.pdf"), QByteArray(5000, 'x')}, {QStringLiteral("x/2.pdf"), "2"}});
        durumlar.append({"an archive of ours", *y.bitir(), false, true});
    }
    QTemporaryDir dir;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(AcilmaSiniri::girislerOrtusuyor(d.zip), d.ortusuyor);
        if (d.saglam) {
            const QString yol = dir.filePath(QStringLiteral("el.zip"));
            yaz(yol, d.zip);
            unzipSaglam(yol);
        }
    }
}

// An entry that the full disk stops part-way (one write of 32 KiB past Qt's
// buffer, cut after its first pages) is a write failure that says the disk
// is full, in the system's words, and leaves no file.
TEST(ZipTest, EntryCutShortByAFullDiskSaysSo)
{
    QTemporaryDir dir;
    const QString zipYolu = dir.filePath(QStringLiteral("a.zip"));
    // Random bytes hardly shrink, so the entry stays near 100000 bytes. The archive lies in the
    // ordinary temporary folder and only the extraction goes to the small disk.
    yaz(zipYolu, SahteZip::yap(QList<std::pair<const char*, QByteArray>>{{"a.bin", SahteZip::rastgele(100000)}}));
    const KucukDisk disk;
    // Mounting needs rights that a normal account may lack, so the test is skipped there and not
    // failed.
    if (!disk.kuruldu())
        GTEST_SKIP() << "no right to mount a small disk here";
    ASSERT_TRUE(disk.doldur(8192));
    const QString hedef = disk.dosya(QStringLiteral("hedef"));
    // Needed because the checks sit in the catch block: without the flag, an extraction that
    // wrongly succeeded would pass unnoticed.
    bool atti = false;
    try {
        FileHelper::zipAcIO(hedef, zipYolu);
    } catch (const DosyaHatasi& e) {
        atti = true;
        EXPECT_TRUE(e.isDiskDolu()) << e.mesaj().toStdString();
        EXPECT_TRUE(e.isYazma());
        // The expected words come from strerror itself, since they differ between systems and
        // locales.
        EXPECT_TRUE(e.mesaj().contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << e.mesaj().toStdString();
        EXPECT_FALSE(e.mesaj().contains(QStringLiteral("Unknown error"))) << e.mesaj().toStdString();
    }
    EXPECT_TRUE(atti);
    // Hidden and system entries are listed too, so a partly written file under a temporary name
    // would also show. A target folder that does not exist gives an empty list as well.
    EXPECT_EQ(QDir(hedef).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList());
}

} // namespace
