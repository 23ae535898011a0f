// Time from process start to the main screen's first frame: starts the built
// program with a fresh home (first start) and again with that home (a later
// start), each under the display it is given, and waits for the line the
// program prints after the main screen's first frame. A bare Qt window with
// one label, started the same way in the same run, is the reference.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

double olc(const QString& program, const QString& ev, bool* tamam)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), ev);
    env.insert(QStringLiteral("XDG_DATA_HOME"), ev + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), ev + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), ev + QStringLiteral("/Documents"));
    env.insert(QStringLiteral("VIRELSA_ILK_KARE_BILDIR"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer sure;
    sure.start();
    p.start(program, {});
    *tamam = false;
    QByteArray cikti;
    while (sure.elapsed() < 20000 && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(50);
        cikti += p.readAllStandardOutput();
        if (cikti.contains("AnaEkran ilk kare")) {
            *tamam = true;
            break;
        }
    }
    const double ms = sure.nsecsElapsed() / 1e6;
    p.kill();
    p.waitForFinished(3000);
    return ms;
}

double ortanca(QList<double> l)
{
    std::sort(l.begin(), l.end());
    return l[l.size() / 2];
}

double enAz(const QList<double>& l)
{
    return *std::min_element(l.begin(), l.end());
}

} // namespace

// Usage: bench_startup [program [runs [bare window]]]
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QDir bench(app.applicationDirPath());
    const QString program = argc > 1 ? QString::fromLocal8Bit(argv[1]) : bench.filePath(QStringLiteral("../../bin/virelsa"));
    const int tekrar = argc > 2 ? std::max(1, atoi(argv[2])) : 11;
    const QString bos = argc > 3 ? QString::fromLocal8Bit(argv[3]) : bench.filePath(QStringLiteral("bench_bos_pencere"));
    QTextStream out(stdout);
    // Interleaved, so a busy moment of the machine weighs on all three alike.
    QList<double> ciplak, ilk, sonraki;
    for (int i = 0; i < tekrar; ++i) {
        bool tamam = false;
        QTemporaryDir bosEv;
        const double c = olc(bos, bosEv.path(), &tamam);
        if (!tamam) {
            out << "the bare window did not show\n";
            return 1;
        }
        ciplak << c;
        QTemporaryDir ev;
        const double a = olc(program, ev.path(), &tamam);
        if (!tamam) {
            out << "first start did not reach the main screen\n";
            return 1;
        }
        ilk << a;
        const double b = olc(program, ev.path(), &tamam);
        if (!tamam) {
            out << "later start did not reach the main screen\n";
            return 1;
        }
        sonraki << b;
    }
    const double taban = ortanca(ciplak);
    out << "process start to first frame, " << tekrar << " runs each, interleaved\n";
    out << "  bare Qt window, one label: median " << taban << " ms, min " << enAz(ciplak) << " ms\n";
    out << "  first start (empty home):  median " << ortanca(ilk) << " ms, min " << enAz(ilk) << " ms, "
        << ortanca(ilk) / taban << "x the bare window\n";
    out << "  later start (same home):   median " << ortanca(sonraki) << " ms, min " << enAz(sonraki) << " ms, "
        << ortanca(sonraki) / taban << "x the bare window\n";
    return 0;
}
