// Figures of the record boxes: setting writes, opening a large box and
// compacting it, each with its instance size; reading the same file's raw
// bytes is the reference.
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/store/Kutu.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Taken from nanoseconds, as elapsed() would cut short runs to whole milliseconds.
double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// `boyut` is the number of items handled, not bytes. The cast makes the argument fit %lld on
// platforms where qint64 is another type.
void satir(const char* ad, qint64 boyut, double sure, const QString& ek = {})
{
    std::printf("%-44s n=%-8lld %10.2f ms %s\n", ad, static_cast<long long>(boyut), sure, qPrintable(ek));
}

// Opening the file is part of the measured time, as it is for the box this is compared with. The
// file was written moments before, so the system may answer from its cache.
double hamOkuma(const QString& yol)
{
    QElapsedTimer t;
    t.start();
    QFile f(yol);
    f.open(QIODevice::ReadOnly);
    // The volatile makes the compiler really store the size, so the read has a visible use.
    volatile qsizetype n = f.readAll().size();
    Q_UNUSED(n);
    return ms(t);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir ev;
    qputenv("HOME", ev.path().toUtf8());
    qputenv("XDG_DATA_HOME", (ev.path() + QStringLiteral("/.local/share")).toUtf8());
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("virelsa-bench"));

    // 10,000 setting writes through the settings service (100 distinct
    // settings, so replacements trigger compactions on the way).
    GenelAyar::inst().init(nullptr, {}, {});
    // The first half measures through the settings service; the second half works on a box in a
    // folder of its own.
    AyarServis& servis = GenelAyar::inst().ayarServis();
    const int yazmaSayisi = 10000;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < yazmaSayisi; ++i)
        servis.setDeger(i % 100 + 1, i, i % 7 + 1);
    const double yazma = ms(t);
    // From ms for all writes to us for one: 50 ms over 10,000 writes give 5.00 us.
    satir("setting writes (100 settings, box \"ay\")", yazmaSayisi, yazma,
          QStringLiteral("%1 us/write").arg(yazma * 1000 / yazmaSayisi, 0, 'f', 2));
    t.restart();
    // The reads go through the same two formulas as the writes, so they ask for what was stored; i
    // = 150 means setting 51 with 4 as the other argument. The sum gives the reads a result that
    // is used.
    qint64 toplam = 0;
    for (int i = 0; i < yazmaSayisi; ++i)
        toplam += servis.getAyarInt(i % 100 + 1, i % 7 + 1, 0);
    satir("setting reads (scan of box \"ay\")", yazmaSayisi, ms(t), QStringLiteral("sum %1").arg(toplam));
    // Closes the service's boxes before the next part is timed; its adapters are still used below.
    GenelKutuServis::inst().kapat();

    // A box of 100,000 frames: 80,000 live Ayar records and 20,000 replacements.
    const QString klasor = ev.path() + QStringLiteral("/kutular");
    const AdapterKaydi& adapterler = GenelKutuServis::inst().adapterler();
    const int cerceveSayisi = 100000;
    {
        // The block ends the box's life before the file is sized, read raw and opened again.
        auto kutu = Kutu::ac(klasor, QStringLiteral("ay"), KutuTuru::Bellekte, adapterler);
        QList<QPair<KutuAnahtari, KutuDeger>> parti;
        t.restart();
        // From 80,000 on, every fourth key is written again: i = 80000 gives key 0, 80001 gives 4
        // and 99999 gives 79996. That leaves 20,000 obsolete frames.
        for (int i = 0; i < cerceveSayisi; ++i) {
            const quint32 anahtar = i < 80000 ? quint32(i) : quint32((i - 80000) * 4);
            parti.append({anahtar, KutuDeger(std::make_shared<Ayar>(i % 7 + 1, i, 1700000000 + i, KutuDeger(qint64(i))))});
            // The frame count must stay a multiple of 1,000, as a smaller rest would not be
            // written after the loop.
            if (parti.size() == 1000) {
                kutu->koyHepsi(parti);
                parti.clear();
            }
        }
        satir("write 100,000 frames (1,000 per call)", cerceveSayisi, ms(t));
    }
    const QString yol = QDir(klasor).filePath(QStringLiteral("ay.kutu"));
    // Kept from before the compaction, which changes the file.
    const qint64 boy = QFile(yol).size();
    const double ham = hamOkuma(yol);

    t.restart();
    auto kutu = Kutu::ac(klasor, QStringLiteral("ay"), KutuTuru::Bellekte, adapterler);
    const double acma = ms(t);
    satir("open in memory (100,000 frames)", cerceveSayisi, acma,
          QStringLiteral("%1 bytes, %2 live, raw read %3 ms, ratio %4")
              .arg(boy).arg(kutu->uzunluk()).arg(ham, 0, 'f', 2).arg(acma / ham, 0, 'f', 1));

    t.restart();
    kutu->sikistir();
    satir("compact (20,000 obsolete frames dropped)", cerceveSayisi, ms(t),
          QStringLiteral("%1 -> %2 bytes").arg(boy).arg(QFile(yol).size()));
    // Lets go of the in-memory box before the same file is opened in the other mode.
    kutu.reset();

    t.restart();
    auto istenince = Kutu::ac(klasor, QStringLiteral("ay"), KutuTuru::Istenince, adapterler);
    satir("open on demand (80,000 frames, values skipped)", istenince->uzunluk(), ms(t));
    // The keys run 0, 8, 16 up to 79992, so each one exists in the box.
    t.restart();
    for (quint32 i = 0; i < 10000; ++i)
        istenince->getir(i * 8);
    satir("on-demand reads by key", 10000, ms(t));
    return 0;
}
