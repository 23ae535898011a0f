// Exam-paper print files for a big school: 60 halls, 3000 students, two
// courses with two 4-page versions each. Prints the time of the whole
// generation (rendering included), the peak memory of the process, the size
// of the output and, per hall, the file size against the size of the distinct
// page images it shows (each should be embedded once).
// Usage: bench_papers [output folder to keep the files]

#include "BenchOkulu.h"
#include "foundation/db/Veritabani.h"
#include "foundation/files/FileHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/papers/SinavKagitlariServis.h"
#include "reports/settings/RaporAyar.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <sys/resource.h>
#include <cstdio>

namespace {

// Builds a school in a fresh database, draws question papers as PDFs, times the service that turns
// them into hall files, and prints time, memory and size figures. The order in main matters:
// records are stored first because the seats use their uids, the papers are drawn between the
// service's init and initKagitlar, and the clock starts only after that set-up. The result arrives
// through a continuation on the main thread, so main keeps the event loop turning until it has
// run. The exit code depends on the number of files alone, not on the printed aims.
constexpr int salonSayisi = 60;
constexpr int ogrenciSayisi = 3000;
constexpr int sayfaSayisi = 4;
constexpr int dersSayisi = 2;
constexpr int surumSayisi = 2;

// A question paper: a heading and ruled lines with text, like a scanned paper.
void kagitYap(const QString& yol, const QString& ad)
{
    // At 72 dots per inch one painter unit is one point, so the coordinates below are points on an
    // A4 page of about 595 x 842.
    QPdfWriter yazici(yol);
    yazici.setPageSize(QPageSize(QPageSize::A4));
    yazici.setResolution(72);
    QPainter p(&yazici);
    for (int s = 0; s < sayfaSayisi; ++s) {
        // Starting the painter already opens the first page; a newPage for s = 0 would leave a
        // blank sheet in front.
        if (s > 0)
            yazici.newPage();
        QFont f;
        f.setPointSize(20);
        p.setFont(f);
        p.drawText(QRect(40, 40, 515, 40), Qt::AlignCenter, QStringLiteral("%1 - page %2").arg(ad).arg(s + 1));
        f.setPointSize(11);
        p.setFont(f);
        for (int i = 0; i < 30; ++i)
            p.drawText(QRect(50, 100 + i * 24, 495, 20), Qt::AlignLeft,
                       QStringLiteral("%1. Question text of the paper, with a few words to answer.").arg(i + 1));
        p.drawEllipse(QPoint(480, 700), 50, 50);
    }
}

double mb(qint64 bayt)
{
    return double(bayt) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    BenchOkulu okul;
    // A value already in the environment wins; the built-in default fills in only when the
    // variable is unset or empty.
    if (qEnvironmentVariableIsEmpty("VIRELSA_DATA_DIR"))
        qputenv("VIRELSA_DATA_DIR", VIRELSA_DATA_DIR_DEFAULT);
    QGuiApplication app(argc, argv);
    okul.veritabaniniAc(1);
    DilGenel::inst().diliYukle(DilAyar("en"));
    Dil::inst().diliYukle(DilAyar("en"));
    auto& vt = Veritabani::inst();

    QList<DersEntity> dersler;
    for (int i = 0; i < dersSayisi; ++i) {
        DersEntity d;
        d.ad = i == 0 ? QStringLiteral("Mathematics") : QStringLiteral("History");
        d.sinif = 9 + i;
        dersler.append(d);
    }
    vt.ders().ekleToplu(dersler);
    QList<OgrenciEntity> ogrenciler;
    for (int i = 0; i < ogrenciSayisi; ++i) {
        OgrenciEntity o;
        o.adSoyad = QStringLiteral("Student Name %1").arg(i);
        o.numara = i + 1;
        o.sinif = 9 + i % 2;
        // Grade and branch advance at different paces, so students 0 to 3 fall in 9A, 10A, 9B and
        // 10B: 20 classes of 150.
        o.sube = QString(QChar(u'A' + (i / 2) % 10));
        ogrenciler.append(o);
    }
    vt.ogrenci().ekleToplu(ogrenciler);
    const QList<SalonEntity> salonlar = BenchOkulu::salonlarEkle(salonSayisi, 0, 0);
    PlanEntity plan;
    plan.ad = QStringLiteral("Finals");
    // 3000 / 60 = 50 without remainder. A remainder would push i / salonBasina past the last hall
    // in the loop below.
    const int salonBasina = ogrenciSayisi / salonSayisi;
    for (int i = 0; i < ogrenciSayisi; ++i) {
        PlanDagilimEntity k;
        const int yer = i % salonBasina;
        k.salonUid = salonlar[i / salonBasina].uid;
        // Seats fill row by row over four blocks: yer 49 gives blok 1, sira 12, the second seat of
        // the 13th row. The course index below alternates like a chessboard, so a hall has 25
        // students of each course.
        k.blok = yer % 4;
        k.sira = yer / 4;
        k.ogrenciUid = ogrenciler[i].uid;
        // Neighbours take different courses.
        k.dersUid = dersler[(k.blok + k.sira) % 2].uid;
        plan.dagilimlar.append(k);
    }
    vt.plan().ekle(plan);

    SinavKagitlariServis servis;
    servis.init(plan);
    for (const DersEntity& d : dersler)
        for (const char* surum : {"A", "B"})
            kagitYap(servis.getDersKlasor(d.uid) + QStringLiteral("%1 version %2.pdf").arg(d.ad, surum),
                     QStringLiteral("%1 %2").arg(d.ad, surum));
    servis.initKagitlar();
    const RaporAyar ayar;

    QElapsedTimer saat;
    saat.start();
    QList<DosyaData> dosyalar;
    bool bitti = false;
    // The continuation is bound to app and runs in its thread, which is why a plain bool is enough
    // for bitti. It also means that blocking here instead of processing events would keep it from
    // running.
    servis.kagitlariOlustur([](const QString&) {}, [] { return true; })
        .then(&app, [&](QList<DosyaData> d) {
            dosyalar = d;
            bitti = true;
        });
    while (!bitti)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const double sure = saat.elapsed() / 1000.0;

    qint64 toplam = 0, enBuyuk = 0;
    int salonDosyasi = 0;
    for (const DosyaData& d : dosyalar) {
        toplam += d.boyut;
        // Hall files are the entries with a path on disk; an entry held in memory adds to the
        // total but not to the hall count.
        if (d.yol) {
            ++salonDosyasi;
            enBuyuk = std::max(enBuyuk, d.boyut);
        }
    }
    // One hall file holding each distinct page once: the same hall with one student per version.
    qint64 tekSayfalar = 0;
    {
        // Needs a non-empty list whose first entry has a path. Its size is divided by 200 pages
        // (50 students x 4) for the KB per page figure.
        QFile f(*dosyalar.first().yol);
        tekSayfalar = f.size();
    }
    // Sums the compressed images of the 16 source pages. A hall file near this size embeds each
    // image once; a copy on each of its 200 pages would give a ratio of about 12.5 with images of
    // similar size.
    qint64 resimBayt = 0;
    for (const DersKagitlariPtr& k : servis.planKagitlari.kagitlar)
        for (const KagitPdf& surum : k->kagitlar)
            for (const SayfaPdf& s : surum.sayfalar)
                resimBayt += s.resim.veri.size();
    struct rusage r {};
    getrusage(RUSAGE_SELF, &r);
    const int kalite = int(ayar.sinavKagidiGoruntuKalitesi());
    std::printf("exam papers: %d halls, %d students, 2 courses x 2 versions x %d pages, image quality %d\n",
                salonSayisi, ogrenciSayisi, sayfaSayisi, kalite);
    std::printf("  time (render + %d hall files + instructions): %.2f s   (aim < 20 s)\n", salonDosyasi, sure);
    // Linux gives ru_maxrss in kilobytes. It is the peak of the process since its start, so the
    // set-up counts too.
    std::printf("  peak memory: %.0f MB   (aim < 1024 MB)\n", double(r.ru_maxrss) / 1024.0);
    std::printf("  output: %d files, %.1f MB in all, largest hall file %.2f MB (%d pages)\n", int(dosyalar.size()),
                mb(toplam), mb(enBuyuk), salonBasina * sayfaSayisi);
    std::printf("  per hall: %.1f KB per page over %d pages; %d distinct page images (%d courses x %d versions x %d pages)\n",
                double(tekSayfalar) / 1024.0 / (salonBasina * sayfaSayisi), salonBasina * sayfaSayisi,
                dersSayisi * surumSayisi * sayfaSayisi, dersSayisi, surumSayisi, sayfaSayisi);
    std::printf("  distinct page images: %.2f MB compressed; largest hall file %.2f MB (%.2f x)\n", mb(resimBayt),
                mb(enBuyuk), resimBayt > 0 ? double(enBuyuk) / double(resimBayt) : 0.0);
    if (argc > 1) {
        QDir().mkpath(QString::fromLocal8Bit(argv[1]));
        for (const DosyaData& d : dosyalar) {
            const QString hedef = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/') + d.tamAd();
            // QFile::copy does not overwrite, so a file left by an earlier run has to go first.
            QFile::remove(hedef);
            if (d.yol)
                QFile::copy(*d.yol, hedef);
            else if (d.bytes) {
                QFile f(hedef);
                if (f.open(QIODevice::WriteOnly))
                    f.write(*d.bytes);
            }
        }
    }
    Veritabani::inst().kapat();
    // One file per hall and one more for the instructions make 61; another count ends with exit
    // code 1.
    return dosyalar.size() == salonSayisi + 1 ? 0 : 1;
}
