// School records with a school's worth of data: 3000 students in 100
// classes, and a large school of 30000 students in 1000 classes, each with
// 200 courses, 120 teachers and 60 halls. Prints each figure with its
// instance size: opening the student list until its first rows are drawn, a
// search keystroke and a class filter change until the new rows are drawn,
// the same keystrokes typed again, scrolling to the end, the heap the list
// holds, and a grade typed in the course form until its students' classes are
// drawn. The open is timed to
// the first rows drawn and to every student read and shown. Each size runs in a
// process of its own so that the memory figures do not mix.

#include "BenchOkulu.h"
#include "engine/state/Gezgin.h"
#include "foundation/db/Veritabani.h"
#include "records/courses/DersEditEkran.h"
#include "records/excel/OgrenciExcel.h"
#include "records/students/OgrenciListeEkran.h"
#include "reports/documents/excel/ExcelOkuyucu.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/FormAlani.h"
#include "shell/parts/SecimGrupWidget.h"
#include "shell/parts/Tema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTest>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {

int ogrenciSayisi = 3000;
int sinifSayisi = 100;
constexpr int dersSayisi = 200;
constexpr int ogretmenSayisi = 120;
constexpr int salonSayisi = 60;

// Heap in use, in MB (what the program allocated, not what the system lent).
double yigin()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

void doldur()
{
    auto& vt = Veritabani::inst();
    QList<OgrenciEntity> ogrenciler;
    for (int i = 0; i < ogrenciSayisi; ++i) {
        OgrenciEntity o;
        o.adSoyad = QStringLiteral("Ogrenci %1").arg(i);
        o.numara = i + 1;
        // Four grades; branches A..Y, then A1..Y1 and on for a large school.
        const int sinif = i % sinifSayisi;
        const int sube = sinif % (sinifSayisi / 4);
        o.sinif = 9 + sinif / (sinifSayisi / 4);
        o.sube = QString(QChar(u'A' + sube % 25)) + (sube >= 25 ? QString::number(sube / 25) : QString());
        ogrenciler.append(o);
    }
    vt.ogrenci().ekleToplu(ogrenciler);
    QList<DersEntity> dersler;
    for (int i = 0; i < dersSayisi; ++i) {
        DersEntity d;
        d.ad = QStringLiteral("Ders %1").arg(i);
        d.sinif = 9 + i % 4;
        for (int k = 0; k < 15; ++k)
            d.ogrenciler.append(DersOgrenciEntity{});
        for (int k = 0; k < 15; ++k)
            d.ogrenciler[k].ogrenciUid = ogrenciler.at((i * 15 + k) % ogrenciSayisi).uid;
        dersler.append(d);
    }
    vt.ders().ekleToplu(dersler);
    QList<OgretmenEntity> ogretmenler;
    for (int i = 0; i < ogretmenSayisi; ++i) {
        OgretmenEntity o;
        o.adSoyad = QStringLiteral("Ogretmen %1").arg(i);
        ogretmenler.append(o);
    }
    vt.ogretmen().ekleToplu(ogretmenler);
    BenchOkulu::salonlarEkle(salonSayisi, 4, 6);
}

// Counts the widgets drawn, on the whole screen.
class KareSayaci : public QObject
{
public:
    int kareler = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++kareler;
        return false;
    }
};
KareSayaci kareSayaci;

// Draws the frame the change asked for, as the event loop does: the posted
// update of the window, unless the loop has drawn it already; then waits
// until something was drawn since the change. A repaint on top would draw
// the screen a second time and count both.
void kareyiCiz()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QElapsedTimer en;
    en.start();
    while (kareSayaci.kareler == 0 && en.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// Runs the event loop until `hazir`, then until the screen is drawn: the
// time to the first rows on screen. Work posted on (rows near the view,
// made one turn later) is left for after the figure.
double ilkSatirlar(const QElapsedTimer& t, std::function<bool()> hazir)
{
    kareSayaci.kareler = 0;
    while (!hazir()) {
        QCoreApplication::sendPostedEvents();
        if (!hazir())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    kareyiCiz();
    return t.nsecsElapsed() / 1e6;
}

int olc(int argc, char** argv)
{
    BenchOkulu okul;
    QApplication app(argc, argv);
    okul.veritabaniniAc(3);
    doldur();
    std::printf("instance: %d students in %d classes, %d courses, %d teachers, %d halls\n", ogrenciSayisi, sinifSayisi,
                dersSayisi, ogretmenSayisi, salonSayisi);

    Gezgin gezgin;
    Gezgin::setAktif(&gezgin);
    gezgin.resize(420, 760);
    gezgin.show();
    (void)QTest::qWaitForWindowExposed(&gezgin);
    // The program has drawn its main screen before a list opens: the font
    // database is read and the theme's fonts are loaded by then. A search
    // field and a label in those fonts do the same here, so that the open
    // below does not count the process's first text.
    {
        QWidget ilk(&gezgin);
        auto* alan = new QLineEdit(&ilk);
        alan->setFont(Tema::yazi(16));
        auto* yazi = new QLabel(QStringLiteral("Virelsa 123"), &ilk);
        yazi->setFont(Tema::yazi(14, QFont::Medium));
        yazi->move(0, 40);
        ilk.show();
        ilk.repaint();
    }
    QTest::qWait(50);

    app.installEventFilter(&kareSayaci);
    const double bostaYigin = yigin();
    QElapsedTimer t;
    t.start();
    auto* e = new OgrenciListeEkran;
    gezgin.push(e);
    const double acilis = ilkSatirlar(t, [e] { return !e->liste()->satirlar().isEmpty(); });
    std::printf("%-52s %8.1f ms   (aim <= 60 ms)\n", qPrintable(QStringLiteral("student list open, first rows drawn (%1)").arg(ogrenciSayisi)), acilis);
    // A long list reads the rest once its first rows are drawn.
    const double tamami = ilkSatirlar(t, [e] {
        return e->controller()->gosterilenler.size() == ogrenciSayisi && e->controller()->tumKayitlar.size() == ogrenciSayisi;
    });
    std::printf("%-52s %8.1f ms\n", "student list open, every student read and shown", tamami);
    // Each figure starts from a list at rest.
    auto sakin = [] { QTest::qWait(200); };
    sakin();
    std::printf("%-52s %8lld of %lld\n", "rows made / records shown", (long long)e->liste()->satirlar().size(),
                (long long)e->controller()->gosterilenler.size());

    auto sure = [&](std::function<void()> is, int beklenen) {
        sakin();
        QElapsedTimer s;
        s.start();
        is();
        return ilkSatirlar(s, [&] {
            return e->controller()->gosterilenler.size() == beklenen && !e->liste()->satirlar().isEmpty();
        });
    };
    auto olc = [&](const QString& ad, std::function<void()> is, int beklenen, const char* hedef) {
        std::printf("%-52s %8.1f ms   (%s)\n", qPrintable(ad), sure(std::move(is), beklenen), hedef);
    };
    int bir = 0;
    // Read through a const view: the list must not be copied (detached) here.
    for (const auto& o : std::as_const(e->controller()->tumKayitlar))
        bir += o->isEslesiyor(QStringLiteral("1")) ? 1 : 0;
    olc(QStringLiteral("search keystroke '1' (from %1 rows)").arg(ogrenciSayisi),
        [e] { e->controller()->onTextDegisti(QStringLiteral("1")); }, bir, "aim <= 8 ms");
    int onIki = 0;
    // Read through a const view: the list must not be copied (detached) here.
    for (const auto& o : std::as_const(e->controller()->tumKayitlar))
        onIki += o->isEslesiyor(QStringLiteral("12")) ? 1 : 0;
    olc(QStringLiteral("search keystroke '12'"), [e] { e->controller()->onTextDegisti(QStringLiteral("12")); }, onIki,
        "aim <= 8 ms");
    olc(QStringLiteral("search cleared (-> %1 rows)").arg(ogrenciSayisi), [e] { e->controller()->onTextDegisti(QString()); },
        ogrenciSayisi, "aim <= 8 ms");
    const int dokuzA = ogrenciSayisi / sinifSayisi;
    olc(QStringLiteral("class filter 9A (-> %1 rows)").arg(dokuzA),
        [e] { e->controller()->sinifSecildi(AdDeger{QStringLiteral("9A"), QStringLiteral("9A")}); }, dokuzA, "aim <= 8 ms");
    sakin();
    const double azYigin = yigin();
    olc(QStringLiteral("class filter all (-> %1 rows)").arg(ogrenciSayisi),
        [e] { e->controller()->sinifSecildi(e->controller()->sinifSecPair); }, ogrenciSayisi, "aim <= 8 ms");
    sakin();
    const double tumYigin = yigin();

    // The same keystrokes typed again: the first ones above also pay for the
    // memory the list's first filter of that size writes for the first time.
    {
        std::vector<double> bir1, bos;
        for (int r = 0; r < 5; ++r) {
            bir1.push_back(sure([e] { e->controller()->onTextDegisti(QStringLiteral("1")); }, bir));
            bos.push_back(sure([e] { e->controller()->onTextDegisti(QString()); }, ogrenciSayisi));
        }
        std::sort(bir1.begin(), bir1.end());
        std::sort(bos.begin(), bos.end());
        std::printf("%-52s %8.1f ms   (aim <= 8 ms; median of 5)\n", "search keystroke '1' typed again", bir1[2]);
        std::printf("%-52s %8.1f ms   (aim <= 8 ms; median of 5)\n", "search cleared again", bos[2]);
    }

    // Scrolling to the end makes the last rows and drops the first ones.
    QElapsedTimer k;
    k.start();
    kareSayaci.kareler = 0;
    QScrollBar* cubuk = e->liste()->kaydirmaCubugu();
    cubuk->setValue(cubuk->maximum());
    QWidget* son = nullptr;
    while (!(son = e->liste()->satir(ogrenciSayisi - 1)))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    kareyiCiz();
    std::printf("%-52s %8.1f ms   (%lld rows made)\n", "scroll to the end, last row drawn", k.nsecsElapsed() / 1e6,
                (long long)e->liste()->satirlar().size());
    sakin();
    std::printf("%-52s %8.1f MB\n", "heap: student screen open (records and list)", tumYigin - bostaYigin);
    std::printf("%-52s %8.1f MB\n", qPrintable(QStringLiteral("heap: the list, %1 rows shown minus %2").arg(ogrenciSayisi).arg(dokuzA)),
                tumYigin - azYigin);
    std::printf("%-52s %8.1f MB\n", "heap after scrolling to the end", yigin() - bostaYigin);

    // The course form: a grade typed into its empty grade field offers a
    // quarter of the school, class by class. Timed from the key to the
    // form's first screen drawn; median of 5, the field emptied between.
    {
        auto* ders = new DersEditEkran;
        bool yuklendi = false;
        QObject::connect(ders->controller(), &Controller::yuklemeBitti, ders, [&yuklendi] { yuklendi = true; });
        gezgin.push(ders);
        while (!yuklendi)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        sakin();
        QLineEdit* sinif = ders->sinifAlani()->alan();
        sinif->setFocus();
        const auto secimGorunur = [ders] {
            const auto* w = ders->findChild<SecimGrup2Widget*>();
            return w && w->isVisible();
        };
        std::vector<double> tus;
        for (int r = 0; r < 5; ++r) {
            sakin();
            QElapsedTimer s;
            s.start();
            QTest::keyClick(sinif, Qt::Key_9);
            tus.push_back(ilkSatirlar(s, secimGorunur));
            if (ders->controller()->secimler.isEmpty() || ders->controller()->secimler.first()->gruplar.size() != sinifSayisi / 4)
                return 1;
            QTest::keyClick(sinif, Qt::Key_Backspace);
            while (secimGorunur())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        std::sort(tus.begin(), tus.end());
        std::printf("%-52s %8.1f ms   (aim <= 16 ms; median of 5)\n",
                    qPrintable(QStringLiteral("course form: grade typed (%1 students)").arg(ogrenciSayisi)), tus[2]);
        gezgin.pop();
        sakin();
    }

    if (ogrenciSayisi > 3000)
        return 0;
    // The workbook: export all students, then import that workbook again
    // (read, compare with the stored students, write in one transaction).
    const QList<OgrenciEntity> hepsi = Veritabani::inst().ogrenci().listeleHizli();
    QElapsedTimer x;
    x.start();
    auto kayit = OgrenciExcel::_exceleKaydet(hepsi, QStringLiteral("ogrenciler"));
    while (!kayit.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const std::optional<DosyaData> dosya = kayit.result();
    std::printf("%-52s %8.1f ms   (aim < 1000 ms)\n", "export 3000 students to a workbook (100 sheets)", x.nsecsElapsed() / 1e6);
    if (!dosya)
        return 1;
    x.restart();
    const QList<OgrenciEntity> okunan = OgrenciExcel::oku(ExcelOkuyucu::oku(*dosya->bytes, 2));
    const double okuma = x.nsecsElapsed() / 1e6;
    const bool tamam = OgrenciExcel::birlestir(okunan);
    std::printf("%-52s %8.1f ms   (aim < 1000 ms; reading %.1f ms, %lld rows, %s)\n", "import a 3000-row workbook",
                x.nsecsElapsed() / 1e6, okuma, static_cast<long long>(okunan.size()), tamam ? "merged" : "FAILED");
    return 0;
}

} // namespace

// With no size given, runs itself once per size: 3000 students in 100
// classes, then 30000 in 1000.
int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--ogrenci") == 0) {
        ogrenciSayisi = std::atoi(argv[2]);
        sinifSayisi = ogrenciSayisi / 30;
        return olc(argc, argv);
    }
    QCoreApplication app(argc, argv);
    int sonuc = 0;
    for (const char* n : {"3000", "30000"}) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--ogrenci"), QString::fromLatin1(n)});
        if (!p.waitForFinished(-1) || p.exitCode() != 0)
            sonuc = 1;
    }
    return sonuc;
}
