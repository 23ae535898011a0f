// Archives that must be refused: how long the refusal takes. The tests check
// why each is refused; these are the times, each with its aim. Every figure
// is the slowest of a few runs.

#include "BenchOlcum.h"
#include "support/SahteZip.h"

#include "foundation/files/AcilmaSiniri.h"
#include "foundation/files/DosyaHatasi.h"
#include "foundation/files/ZipArsiv.h"
#include "shell/backup/YedekVeritabani.h"
#include "shell/backup/YedeklemeHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <zip.h>

#include <cstdio>

namespace {

constexpr int TEKRAR = 3;
constexpr qint64 MIB = qint64(1) << 20;

// Creates the parent folders and replaces an existing file. When the file cannot be opened nothing
// is written and the caller is not told.
void dosyaYaz(const QString& yol, const QByteArray& veri)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(veri);
}

// Each archive read into memory and then extracted, to its first refusal.
void acilmaOlc(const QString& klasor)
{
    // One case: its label, the entries to pack, the total limit handed to AcilmaSiniri, and the
    // false size to declare for the entries, where 0 means that no false size is declared.
    struct Durum
    {
        const char* ad;
        QList<std::pair<QString, QByteArray>> girdiler;
        qint64 toplam;
        quint32 yalanBoy;
    };
    // The limits are chosen so that one rule decides each case. In the fourth the total is
    // 1,572,864 bytes: the first entry of 1,048,576 fits and the second goes past it. In the
    // second case a small entry comes before the zeros, so the refusal comes only after a
    // successful read.
    const QList<Durum> durumlar = {
        {"3 MiB that does not pack, accepted", {{QStringLiteral("a.bin"), SahteZip::rastgele(3 * MIB)}}, 8 * MIB, 0},
        {"3 MiB of zeros, refused by ratio", {{QStringLiteral("k.txt"), "kucuk"}, {QStringLiteral("bomba.bin"), QByteArray(3 * MIB, '\0')}}, 8 * MIB, 0},
        {"1 MiB of zeros under the free size, accepted", {{QStringLiteral("s.bin"), QByteArray(MIB - 1, '\0')}}, 8 * MIB, 0},
        {"2 x 1 MiB past a 1.5 MiB total, refused", {{QStringLiteral("a.bin"), SahteZip::rastgele(MIB)}, {QStringLiteral("b.bin"), SahteZip::rastgele(MIB)}}, 3 * MIB / 2, 0},
        {"3 MiB declaring 1000 bytes, refused", {{QStringLiteral("bomba.bin"), QByteArray(3 * MIB, '\0')}}, 8 * MIB, 1000},
    };
    for (const Durum& d : durumlar) {
        const QByteArray zip = SahteZip::yap(d.girdiler, d.yalanBoy);
        const QString yol = QDir(klasor).filePath(QStringLiteral("a.zip"));
        dosyaYaz(yol, zip);
        // Gives each run of a case its own target folder, hedef1, hedef2 and so on, so a run does
        // not meet the files the run before it extracted.
        int hedefNo = 0;
        // The time covers both ways of opening the archive, from memory and from disk. Each has
        // its own try, so a refusal in memory does not skip the extraction. DosyaHatasi is an
        // expected result here and is dropped; another kind of exception would end the bench.
        const double ms = BenchOlcum::enYavas(TEKRAR, [&] {
            try {
                ZipOkuyucu bellek(zip, AcilmaSiniri(d.toplam));
                for (const auto& [ad, bytes] : d.girdiler)
                    (void)bellek.oku(ad);
            } catch (const DosyaHatasi&) {
            }
            try {
                ZipOkuyucu(yol, AcilmaSiniri(d.toplam)).hepsiniCikar(QDir(klasor).filePath(QStringLiteral("hedef%1").arg(++hedefNo)));
            } catch (const DosyaHatasi&) {
            }
        });
        BenchOlcum::yaz(d.ad, ms, "< 3 s");
    }
}

// The program's data base, closed and opened by the helper around a restore.
class BosVeritabani : public YedekVeritabani
{
public:
    explicit BosVeritabani(QString yol) : _yol(std::move(yol)) {}
    QString yol() const override { return _yol; }
    // The closing and opening steps have nothing to do, since this class holds a path and no
    // connection. The measured time is therefore the helper's own work.
    void kapat() override {}
    void yerineBaskasiKonacak() override {}
    void ac() override {}
    // Reports success although nothing is deleted.
    bool tumVerileriSil() override { return true; }

private:
    QString _yol;
};

// A backup whose data base unpacks to 100 MiB from about 100 KB.
void yedekBombasiOlc(const QString& klasor)
{
    // The large file is written in a block of its own so that QFile flushes and closes it before
    // libzip reads it.
    const QString buyuk = QDir(klasor).filePath(QStringLiteral("bomba.db"));
    {
        QFile f(buyuk);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        f.write("SQLite format 3");
        // Extends the file with zeros to 104,857,600 bytes, which pack extremely well. The first
        // added zero also completes SQLite's 16 byte file header, of which the line above writes
        // 15.
        f.resize(100 * MIB);
    }
    const QString arsiv = QDir(klasor).filePath(QStringLiteral("bomba.vrsy"));
    int kod = 0;
    zip_t* z = zip_open(QFile::encodeName(arsiv).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    // Only registers the source; libzip reads the file's contents in zip_close. The large file
    // must therefore exist until that call returns and can be removed only afterwards. The length
    // -1 means up to the end of the file.
    zip_file_add(z, "virelsa1.db", zip_source_file(z, QFile::encodeName(buyuk).constData(), 0, -1), ZIP_FL_ENC_UTF_8);
    zip_close(z);
    QFile::remove(buyuk);

    const QString vtYolu = QDir(klasor).filePath(QStringLiteral("program/virelsa1.db"));
    dosyaYaz(vtYolu, "SQLite format 3");
    BosVeritabani vt(vtYolu);
    YedeklemeHelper helper(vt);
    // The same archive is restored in each run. The result is ignored, as only the time is wanted.
    const double ms = BenchOlcum::enYavas(TEKRAR, [&] { (void)helper.yedekGeriYukle(arsiv); });
    BenchOlcum::yaz("restore of a backup unpacking to 100 MiB, refused", ms, "< 1 s");
}

} // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    BenchOlcum::loglariSustur();
    QTemporaryDir klasor;
    acilmaOlc(klasor.path());
    yedekBombasiOlc(klasor.path());
    return 0;
}
