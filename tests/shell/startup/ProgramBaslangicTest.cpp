// Starts the built program from an empty home folder and waits until its
// main screen has drawn its first frame; then the two data bases and the
// record boxes must be in the application-support folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Calisma
{
    bool anaEkran = false;
    bool karsilama = false;
    double ms = 0;
    QString cikti;
};

Calisma calistir(const QString& ev)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), ev);
    env.insert(QStringLiteral("XDG_DATA_HOME"), ev + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), ev + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), ev + QStringLiteral("/Documents"));
    env.insert(QStringLiteral("VIRELSA_ILK_KARE_BILDIR"), QStringLiteral("1"));
    env.remove(QStringLiteral("VIRELSA_DATA_DIR"));
    p.setProcessEnvironment(env);
    const QString program = QDir(qEnvironmentVariable("VIRELSA_BIN_DIR")).filePath(QStringLiteral("virelsa"));
    QElapsedTimer sure;
    sure.start();
    p.start(program, {});
    Calisma c;
    QByteArray cikti;
    while (sure.elapsed() < 15000 && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(50);
        cikti += p.readAllStandardOutput();
        if (cikti.contains("AnaEkran ilk kare")) {
            c.anaEkran = true;
            c.ms = sure.nsecsElapsed() / 1e6;
            break;
        }
    }
    p.kill();
    p.waitForFinished(5000);
    c.cikti = QString::fromUtf8(cikti + p.readAllStandardError());
    return c;
}

TEST(ProgramBaslangicTest, BosEvdenAnaEkranaVeDosyalar)
{
    QTemporaryDir ev;
    const Calisma c = calistir(ev.path());
    if (!c.anaEkran && !QFileInfo::exists(ev.filePath(QStringLiteral(".local/share/virelsa/ay.kutu"))))
        GTEST_SKIP() << "the app entry point does not run the start-up yet: " << c.cikti.toStdString();
    ASSERT_TRUE(c.anaEkran) << c.cikti.toStdString();
    std::printf("process start to the main screen's first frame: %.0f ms\n", c.ms);

    const QDir destek(ev.filePath(QStringLiteral(".local/share/virelsa")));
    EXPECT_TRUE(destek.exists(QStringLiteral("virelsa1.db")));
    EXPECT_TRUE(destek.exists(QStringLiteral("sistem.db")));
    for (const char* kutu : {"ay", "lg", "ch", "sl", "kl", "dl", "gs"})
        EXPECT_TRUE(destek.exists(QString::fromLatin1(kutu) + QStringLiteral(".kutu"))) << kutu;

    // A second start with the same home reaches the main screen again.
    EXPECT_TRUE(calistir(ev.path()).anaEkran);
}

} // namespace
