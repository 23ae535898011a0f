// Time from process start to the main screen's first frame: starts the built
// program with a fresh home (first start) and again with that home (a later
// start), each under the display it is given, and waits for the line the
// program prints after the main screen's first frame.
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString program = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                     : QDir(app.applicationDirPath()).filePath(QStringLiteral("../../bin/virelsa"));
    const int tekrar = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    QTextStream out(stdout);
    QList<double> ilk, sonraki;
    for (int i = 0; i < tekrar; ++i) {
        QTemporaryDir ev;
        bool tamam = false;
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
    auto ortanca = [](QList<double> l) {
        std::sort(l.begin(), l.end());
        return l[l.size() / 2];
    };
    out << "process start to main screen first frame, " << tekrar << " runs each\n";
    out << "  first start (empty home):  median " << ortanca(ilk) << " ms, min " << *std::min_element(ilk.begin(), ilk.end()) << " ms\n";
    out << "  later start (same home):   median " << ortanca(sonraki) << " ms, min " << *std::min_element(sonraki.begin(), sonraki.end()) << " ms\n";
    return 0;
}
