// Starts the built program as a user would: its window appears titled with
// the program's name "Virelsa" where it fits the screen, closing it ends the
// process with code 0, and a program without its application ends with
// code 1 and says why.
#include "support/TestOrtam.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#ifdef VIRELSA_TEST_XCB
#include "XIstemci.h"
#endif

namespace {

QString programYolu()
{
    return QDir(qEnvironmentVariable("VIRELSA_BIN_DIR")).filePath(QStringLiteral("virelsa"));
}

bool ekranVar()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY");
}

// The program on the real X server when there is one, else offscreen.
void baslat(QProcess& surec, const QString& program)
{
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), ekranVar() ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    surec.setProcessEnvironment(ortam);
    surec.start(program, {});
}

// The executable and its libraries without the data folder.
QString veriKlasorsuzKopya(QTemporaryDir& gecici)
{
    const QDir bin(qEnvironmentVariable("VIRELSA_BIN_DIR"));
    for (const QString& ad : bin.entryList({QStringLiteral("virelsa"), QStringLiteral("*.so")}, QDir::Files))
        QFile::copy(bin.filePath(ad), gecici.filePath(ad));
    QFile::setPermissions(gecici.filePath(QStringLiteral("virelsa")),
                          QFile::permissions(bin.filePath(QStringLiteral("virelsa"))));
    return gecici.filePath(QStringLiteral("virelsa"));
}

// Where the 1280 x 720 window asked for at (10, 10) lies on a screen with no
// panel and no window manager (the test servers run none): there when it
// fits; else no larger than the screen, and moved only as far as it takes
// to lie on it (a 1280-wide screen shows it at x = 0).
QRect beklenenYer(const QRect& ekran)
{
    const QSize boyut = QSize(1280, 720).boundedTo(ekran.size());
    const QPoint yer(std::min(10, ekran.right() + 1 - boyut.width()), std::min(10, ekran.bottom() + 1 - boyut.height()));
    return QRect(yer, boyut);
}

// Where every thread of a program that keeps running stands, when gdb is
// there to tell: what a start that shows nothing waits for.
std::string yiginlar(qint64 pid)
{
    const QString gdb = QStandardPaths::findExecutable(QStringLiteral("gdb"));
    if (gdb.isEmpty())
        return "(no gdb to show where the program stands)";
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(gdb, {QStringLiteral("-p"), QString::number(pid), QStringLiteral("-batch"), QStringLiteral("-ex"),
                  QStringLiteral("thread apply all bt 40")});
    if (!p.waitForFinished(120000))
        p.kill();
    return p.readAll().toStdString();
}

} // namespace

TEST(Baslangic, OpensTheVirelsaWindowAndClosingItExitsWithZero)
{
    ASSERT_TRUE(QFile::exists(programYolu())) << programYolu().toStdString();
#ifndef VIRELSA_TEST_XCB
    GTEST_SKIP() << "built without libxcb: the window cannot be found from outside";
#else
    if (!ekranVar())
        GTEST_SKIP() << "no X server (DISPLAY is not set); scripts/test.sh runs this under xvfb-run";
    XIstemci x;
    ASSERT_TRUE(x.hazir()) << "cannot reach the X server";

    QElapsedTimer sure;
    sure.start();
    QProcess surec;
    baslat(surec, programYolu());
    ASSERT_TRUE(surec.waitForStarted(5000));

    // Generous limits: a loaded CI machine runs many tests beside this one.
    // Waiting through the process (not sleeping) keeps draining its output,
    // so a chatty start cannot block on a full pipe.
    xcb_window_t pencere = 0;
    while (!pencere && sure.elapsed() < 45000 && surec.state() == QProcess::Running) {
        surec.waitForFinished(50);
        pencere = x.bul("Virelsa");
    }
    ASSERT_NE(pencere, 0u) << "no window titled \"Virelsa\" was shown; stderr: "
                           << surec.readAllStandardError().toStdString() << "\nwhere it stands:\n"
                           << (surec.state() == QProcess::Running ? yiginlar(surec.processId()) : "(ended)");
    const qint64 acilis = sure.elapsed();
    EXPECT_EQ(x.alan(pencere), beklenenYer(x.ekran())) << "on a screen of " << x.ekran().width() << " x "
                                                       << x.ekran().height();

    x.kapat(pencere);
    ASSERT_TRUE(surec.waitForFinished(30000)) << "the program did not end after its window was closed";
    EXPECT_EQ(surec.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(surec.exitCode(), 0) << surec.readAllStandardError().toStdString();
    std::printf("start: window shown after %lld ms, process ended after %lld ms\n", acilis, sure.elapsed());
#endif
}

// A close sent the moment the window appears, at the very first start
// (a fresh home: the profession question is on its way) and at a later one,
// ends the program with code 0: no moment of the start loses it, not even
// one before the window is shown (the native window exists, hidden, while
// the application loads).
TEST(Baslangic, ACloseSentAsTheWindowAppearsEndsTheProgramAtTheFirstStartToo)
{
    ASSERT_TRUE(QFile::exists(programYolu())) << programYolu().toStdString();
#ifndef VIRELSA_TEST_XCB
    GTEST_SKIP() << "built without libxcb: the window cannot be found from outside";
#else
    if (!ekranVar())
        GTEST_SKIP() << "no X server (DISPLAY is not set); scripts/test.sh runs this under xvfb-run";
    XIstemci x;
    ASSERT_TRUE(x.hazir()) << "cannot reach the X server";
    QTemporaryDir ev;
    ASSERT_TRUE(ev.isValid());
    // A home the program has never seen.
    const auto ilkBaslangicEvi = [&ev] {
        QDir(ev.path()).removeRecursively();
        QDir().mkpath(ev.filePath(QStringLiteral("Documents")));
        QDir().mkpath(ev.filePath(QStringLiteral("tmp")));
    };
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ortam.insert(QStringLiteral("HOME"), ev.path());
    ortam.insert(QStringLiteral("XDG_DATA_HOME"), ev.filePath(QStringLiteral(".local/share")));
    ortam.insert(QStringLiteral("XDG_CONFIG_HOME"), ev.filePath(QStringLiteral(".config")));
    ortam.insert(QStringLiteral("XDG_CACHE_HOME"), ev.filePath(QStringLiteral(".cache")));
    ortam.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), ev.filePath(QStringLiteral("Documents")));
    ortam.insert(QStringLiteral("TMPDIR"), ev.filePath(QStringLiteral("tmp")));

    // The first start, at once and at moments through the rest of its start
    // (the main screen comes, the profession question is pushed); then a
    // later start in the same home.
    // A wait of -1: as soon as the window exists, before it is shown.
    const struct { const char* baslangic; int bekleme; } durumlar[] = {
        {"the first start", -1}, {"the first start", 0}, {"the first start", 100}, {"the first start", 300},
        {"the first start", 700}, {"the first start", 1500}, {"a later start", -1}, {"a later start", 0},
    };
    for (const auto& d : durumlar) {
        const std::string ad = std::string(d.baslangic) + ", "
                               + (d.bekleme < 0 ? std::string("before the window is shown")
                                                : std::to_string(d.bekleme) + " ms after the window appears");
        SCOPED_TRACE(ad);
        if (std::string(d.baslangic) == "the first start")
            ilkBaslangicEvi();
        QElapsedTimer sure;
        sure.start();
        QProcess surec;
        surec.setProcessEnvironment(ortam);
        surec.start(programYolu(), {});
        ASSERT_TRUE(surec.waitForStarted(5000));
        xcb_window_t pencere = 0;
        while (!pencere && sure.elapsed() < 45000 && surec.state() == QProcess::Running) {
            surec.waitForReadyRead(1);
            pencere = x.bul("Virelsa", d.bekleme < 0);
        }
        ASSERT_NE(pencere, 0u) << "no window titled \"Virelsa\" was shown; stderr: "
                               << surec.readAllStandardError().toStdString();
        const qint64 acilis = sure.elapsed();
        if (d.bekleme > 0)
            surec.waitForFinished(d.bekleme);
        x.kapat(pencere);
        // Measured: the program ends well within a second of the close; the
        // bound leaves room for a loaded machine.
        ASSERT_TRUE(surec.waitForFinished(30000))
            << "the program did not end after its window was closed; where it stands:\n"
            << (surec.state() == QProcess::Running ? yiginlar(surec.processId()) : "(ended)");
        EXPECT_EQ(surec.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(surec.exitCode(), 0) << surec.readAllStandardError().toStdString();
        std::printf("%s: window shown after %lld ms, process ended %lld ms after it\n", ad.c_str(), acilis,
                    sure.elapsed() - acilis);
    }
#endif
}

TEST(Baslangic, AMissingOrBrokenApplicationEndsWithOneAndAClearMessage)
{
    struct Durum {
        const char* ad;
        QByteArray appIcerik; // empty: no data/app.so at all
        const char* beklenenMesaj;
    };
    const Durum tablo[] = {
        {"eksik", {}, "is missing"},
        {"bozuk", QByteArray("bir kitaplik degil"), "cannot be loaded"},
    };
    for (const Durum& d : tablo) {
        SCOPED_TRACE(d.ad);
        QTemporaryDir gecici;
        ASSERT_TRUE(gecici.isValid());
        const QString program = veriKlasorsuzKopya(gecici);
        if (!d.appIcerik.isEmpty()) {
            QDir(gecici.path()).mkpath(QStringLiteral("data"));
            QFile f(gecici.filePath(QStringLiteral("data/app.so")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(d.appIcerik);
        }
        QProcess surec;
        baslat(surec, program);
        ASSERT_TRUE(surec.waitForFinished(30000)) << "the program kept running without its application";
        EXPECT_EQ(surec.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(surec.exitCode(), 1);
        const QString hata = QString::fromLocal8Bit(surec.readAllStandardError());
        EXPECT_TRUE(hata.contains(QStringLiteral("data/app.so"))) << hata.toStdString();
        EXPECT_TRUE(hata.contains(QString::fromLatin1(d.beklenenMesaj))) << hata.toStdString();
    }
}
