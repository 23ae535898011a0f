// The whole report run (six PDF kinds and the optical-form file) for a large
// school, for one plan and for five plans packed into one archive. Prints
// each figure with its instance size.
//   bench_rapor_calisma [output folder]   (writes the produced files there)

#include "foundation/config/Yapilandirma.h"
#include "foundation/db/Veritabani.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/DilAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/ui/AdDialogModel.h"
#include "foundation/ui/DialogSunucu.h"
#include "foundation/util/UniqIdHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/run/RaporServis.h"
#include "reports/settings/RaporAyar.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Answers the archive's name; toasts go nowhere.
class SessizSunucu : public DialogSunucu
{
public:
    bool baglamVar() const override { return true; }
    std::optional<bool> mesajGoster(const MesajDialogIstegi&) override { return true; }
    void mesajKapat(std::optional<bool>) override {}
    // Answers at once with a fixed name, so the five-plan run does not wait for someone to type
    // one.
    std::optional<QString> adSor(AdDialogModel&) override { return QStringLiteral("Session"); }
    std::optional<int> adetSor(AdedDialogModel&) override { return std::nullopt; }
    // The text goes to standard output among the figures, so a message raised during a run can be
    // seen there.
    void toastGoster(const ToastIstegi& t) override { std::printf("  toast: %s\n", qPrintable(t.mesaj)); }
    void toastlariKapat() override {}
    std::optional<QDate> tarihSec(const TarihIstegi&) override { return std::nullopt; }
};

// 60 halls of 50 seats (6 blocks), 3,000 students, 12 courses, a proctor per hall.
PlanEntity okulYaz(int salonSayisi, int salonBasina)
{
    Veritabani& vt = Veritabani::inst();
    QList<DersEntity> dersler;
    for (int i = 0; i < 12; ++i) {
        DersEntity d;
        d.ad = QStringLiteral("Course %1").arg(i + 1);
        d.sinif = 9 + i % 4;
        dersler << d;
    }
    // Each kind is inserted as one list, and all four kinds are stored before the plan that refers
    // to them.
    vt.ders().ekleToplu(dersler);
    QList<OgrenciEntity> ogrenciler;
    for (int i = 0; i < salonSayisi * salonBasina; ++i) {
        OgrenciEntity s;
        s.numara = 1000 + i;
        s.sinif = 9 + i % 4;
        s.sube = QString(QChar('A' + i % 6));
        s.adSoyad = QStringLiteral("Student Name %1 Surname").arg(i);
        ogrenciler << s;
    }
    vt.ogrenci().ekleToplu(ogrenciler);
    QList<SalonEntity> salonlar;
    QList<OgretmenEntity> ogretmenler;
    for (int h = 0; h < salonSayisi; ++h) {
        SalonEntity salon;
        salon.sinif = 9 + h % 4;
        salon.sube = QStringLiteral("H%1").arg(h);
        salon.konum = QStringLiteral("Block %1").arg(h % 3);
        salonlar << salon;
        OgretmenEntity t;
        t.adSoyad = QStringLiteral("Teacher %1").arg(h);
        ogretmenler << t;
    }
    vt.salon().ekleToplu(salonlar);
    vt.ogretmen().ekleToplu(ogretmenler);
    // The entities built above were given no uid here, so the lists are replaced by the rows read
    // back from the database. The plan below takes its references from these rows by position,
    // which needs at least as many rows as halls and seats.
    salonlar = vt.salon().listele(false);
    ogretmenler = vt.ogretmen().listele(false);
    ogrenciler = vt.ogrenci().listele(false);
    dersler = vt.ders().listele(false);

    PlanEntity plan;
    plan.ad = QStringLiteral("Midterm");
    plan.tarih = 1767254400;
    plan.saat = 2;
    // Counts on across halls, so hall h takes the listed students from h x 50 to h x 50 + 49.
    int o = 0;
    for (int h = 0; h < salonSayisi; ++h) {
        OgretmenGorevEntity g;
        g.ogretmenUid = ogretmenler[h].uid;
        g.salonUid = salonlar[h].uid;
        plan.gorevler << g;
        for (int k = 0; k < salonBasina; ++k, ++o) {
            PlanDagilimEntity d;
            d.salonUid = salonlar[h].uid;
            // Six blocks are fixed here. Hall 2, seat 13 is student 113 in row 2, block 1, and its
            // course is (113 + 2) % 12 = 7. The row number in that sum makes the desk behind
            // differ from the one in front.
            d.sira = k / 6;
            d.blok = k % 6;
            d.ogrenciUid = ogrenciler[o].uid;
            d.dersUid = dersler[(o + k / 6) % 12].uid;
            plan.dagilimlar << d;
        }
    }
    vt.plan().ekle(plan);
    return plan;
}

// Counts page objects by searching the raw bytes. The character after "/Page" is part of each
// pattern, so the page tree's "/Type /Pages" is not counted: a file with one such node and three
// pages gives 3. It relies on the page dictionaries being uncompressed and spaced in this way.
int sayfaSayisi(const QByteArray& pdf)
{
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page>")
               + pdf.count("/Type /Page/"));
}

// Result of one run: its wall-clock time and the files the service handed over. The list stays
// empty if neither hand-over callback is called.
struct Olcum
{
    double ms = 0;
    QList<DosyaData> dosyalar;
};

// Runs the report service once and blocks until its future finishes, while a local event loop
// keeps events flowing. The callbacks refer to locals of this function, so they must not be called
// after it returns.
Olcum calistir(const QList<PlanEntity>& planlar, bool adimlar = false)
{
    Olcum o;
    RaporServis::Baglanti b;
    QElapsedTimer adim;
    QString onceki;
    if (adimlar) {
        adim.start();
        // A progress text announces a step that is starting, so the time since the last text
        // belongs to the previous one. If A arrives and B follows 120 ms later, A is printed with
        // 120 ms. Time before the first text is not listed, and the last step is printed after the
        // loop.
        b.ilerleme = [&](const QString& metin) {
            if (!onceki.isEmpty())
                std::printf("    %-36s %8.1f ms\n", qPrintable(onceki), adim.nsecsElapsed() / 1e6);
            onceki = metin;
            adim.restart();
        };
    }
    b.isMesgul = [] { return true; };
    // Both hand-over callbacks store into the same list, so the result is kept whichever one the
    // service uses. The ready-made future means that nothing waits for a file screen to close.
    b.dosyaEkraniAc = [&o](const QList<DosyaData>& d) {
        o.dosyalar = d;
        return QtFuture::makeReadyFuture();
    };
    b.paylasVeyaIndir = [&o](const QList<DosyaData>& d) { o.dosyalar = d; };
    QElapsedTimer t;
    t.start();
    RaporServis servis(planlar, b);
    QFuture<bool> f = servis.olustur();
    QEventLoop dongu;
    QFutureWatcher<bool> izleyici;
    // Connected before the future is set, so the finished signal can't be missed. The watcher
    // delivers it through this thread's events, so a run that ends between the check and exec
    // still stops the loop.
    QObject::connect(&izleyici, &QFutureWatcher<bool>::finished, &dongu, &QEventLoop::quit);
    izleyici.setFuture(f);
    // A future that is already finished needs no loop.
    if (!f.isFinished())
        dongu.exec();
    o.ms = t.nsecsElapsed() / 1e6;
    if (adimlar)
        std::printf("    %-36s %8.1f ms (with the optical form and hand-over)\n", qPrintable(onceki),
                    adim.nsecsElapsed() / 1e6);
    // Handles events still queued while the service, the watcher and the captured locals exist.
    QCoreApplication::processEvents();
    return o;
}

// Does nothing without an output folder. A slash in a file name becomes an underscore, so
// "a/b.pdf" is saved as "a_b.pdf" and not looked for in a subfolder. The replacement works on a
// copy because it changes the string in place.
void kaydet(const QString& klasor, const QList<DosyaData>& dosyalar)
{
    if (klasor.isEmpty())
        return;
    for (const DosyaData& d : dosyalar) {
        QFile f(QDir(klasor).filePath(QString(d.tamAd()).replace('/', '_')));
        if (f.open(QIODevice::WriteOnly))
            f.write(*d.bytes);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Declared first so that it is destroyed last: the temporary home, with the database in it, is
    // removed after the application object has gone. The variables below are set before Qt and the
    // settings start, which keeps the run away from the user's own data.
    QTemporaryDir ev;
    qputenv("HOME", ev.path().toUtf8());
    qputenv("XDG_DATA_HOME", ev.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", ev.filePath("config").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("VIRELSA_DATA_DIR"))
        qputenv("VIRELSA_DATA_DIR", QDir(QCoreApplication::applicationDirPath()).filePath("../../bin/data").toUtf8());
    Yapilandirma::inst().yukle();
    const QString cikti = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    GenelAyar::inst().init(nullptr, {QColor(Qt::white), QColor(0xEEEEEE)}, {QColor(Qt::white), QColor(0x222222)}, [] {});
    DilGenel::inst().diliYukle(DilAyar("en"));
    Dil::inst().diliYukle(DilAyar("en"));
    SessizSunucu sunucu;
    // The server is a local registered by address, so it has to be unregistered before main
    // returns.
    DialogSunucu::kur(&sunucu);
    UniqIdHelper::setCihazNo(1);
    // Opens a new database in the temporary folder, so okulYaz starts without rows from an earlier
    // run.
    Veritabani::inst().init(ev.filePath("virelsa1.db"));

    const int salonSayisi = 60, salonBasina = 50;
    const PlanEntity plan = okulYaz(salonSayisi, salonBasina);
    // Turned on before the warm-up, so that the warm-up and the measured runs do the same work.
    RaporAyar().setIsOptikFormDosyasi(true);
    std::printf("report run: %d students in %d halls, 12 courses, 60 proctors; six PDF kinds and the optical form\n",
                salonSayisi * salonBasina, salonSayisi);

    calistir({plan});   // warm-up: fonts, workers
    // The measured run also prints its steps, and that printing falls within its time.
    const Olcum bir = calistir({plan}, true);
    int sayfa = 0;
    for (const DosyaData& d : bir.dosyalar) {
        // Files other than PDFs are listed with their size and 0 pages, so they don't affect the
        // time per page.
        const int n = d.uzanti == u"pdf" ? sayfaSayisi(*d.bytes) : 0;
        sayfa += n;
        std::printf("  %-40s %8lld bytes %4d pages\n", qPrintable(d.tamAd()), qlonglong(d.bytes->size()), n);
    }
    std::printf("one plan:   %8.1f ms  (aim < 2000 ms), %d files, %d pages, %.2f ms per page\n", bir.ms,
                int(bir.dosyalar.size()), sayfa, sayfa ? bir.ms / sayfa : 0.0);
    kaydet(cikti, bir.dosyalar);

    // The first plan plus four copies at hours 3 to 6, since the original is at hour 2.
    QList<PlanEntity> bes{plan};
    for (int i = 1; i < 5; ++i) {
        PlanEntity p = plan;
        // The copy starts with the first plan's uids. Clearing them here and in the seat and duty
        // rows below keeps the new plans from sharing identities with the stored one.
        p.uid = 0;
        p.saat = plan.saat + i;
        for (auto& k : p.dagilimlar)
            k.uid = 0;
        for (auto& g : p.gorevler)
            g.uid = 0;
        Veritabani::inst().plan().ekle(p);
        bes << p;
    }
    const Olcum cok = calistir(bes);
    // Takes the first file as the archive, and prints "none" when nothing was handed over. Pages
    // inside the archive are not counted: the copies differ in hour and uids alone, so five times
    // the single plan's pages is used. With 100 pages and 3000 ms that gives 6.00 ms per page.
    std::printf("five plans: %8.1f ms  (aim < 8000 ms), archive %s of %lld bytes, %.2f ms per page\n", cok.ms,
                cok.dosyalar.isEmpty() ? "none" : qPrintable(cok.dosyalar[0].tamAd()),
                cok.dosyalar.isEmpty() ? 0LL : qlonglong(cok.dosyalar[0].bytes->size()),
                sayfa ? cok.ms / (5.0 * sayfa) : 0.0);
    kaydet(cikti, cok.dosyalar);
    // Unregisters the dialog server while it still exists, and the database is closed before its
    // folder is deleted.
    DialogSunucu::kur(nullptr);
    Veritabani::inst().kapat();
    return 0;
}
