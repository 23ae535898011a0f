// Starts the built program from an empty home folder and waits until its
// main screen has drawn its first frame; then the two data bases and the
// record boxes must be in the application-support folder.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <csignal>
#include <sys/stat.h>

namespace {

struct Calisma
{
    bool anaEkran = false;
    double ms = 0;
    QString cikti;
};

std::unique_ptr<QProcess> baslat(const QString& ev, const QString& dil = QStringLiteral("en_US.UTF-8"))
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* ad : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QString::fromLatin1(ad));
    env.insert(QStringLiteral("LANG"), dil);
    env.insert(QStringLiteral("HOME"), ev);
    env.insert(QStringLiteral("XDG_DATA_HOME"), ev + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), ev + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), ev + QStringLiteral("/Documents"));
    env.insert(QStringLiteral("VIRELSA_ILK_KARE_BILDIR"), QStringLiteral("1"));
    env.remove(QStringLiteral("VIRELSA_DATA_DIR"));
    p->setProcessEnvironment(env);
    p->start(QDir(qEnvironmentVariable("VIRELSA_BIN_DIR")).filePath(QStringLiteral("virelsa")), {});
    return p;
}

// Waits until the main screen's first frame, or `bitti` says so, or 60 s
// (a start takes a second or two; the bound only ends a hung one).
Calisma bekle(QProcess& p, const std::function<bool(const QByteArray&)>& bitti = {})
{
    QElapsedTimer sure;
    sure.start();
    Calisma c;
    QByteArray cikti;
    while (sure.elapsed() < 60000 && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(50);
        cikti += p.readAllStandardOutput() + p.readAllStandardError();
        if (cikti.contains("AnaEkran ilk kare")) {
            c.anaEkran = true;
            c.ms = sure.nsecsElapsed() / 1e6;
            break;
        }
        if (bitti && bitti(cikti))
            break;
    }
    c.cikti = QString::fromUtf8(cikti);
    return c;
}

void durdur(QProcess& p)
{
    p.kill();
    p.waitForFinished(5000);
}

Calisma calistir(const QString& ev)
{
    auto p = baslat(ev);
    Calisma c = bekle(*p);
    durdur(*p);
    c.cikti += QString::fromUtf8(p->readAllStandardOutput() + p->readAllStandardError());
    return c;
}

// Size and time of every file of the application-support folder.
QHash<QString, QString> dosyaIzi(const QDir& klasor)
{
    QHash<QString, QString> iz;
    for (const QFileInfo& f : klasor.entryInfoList(QDir::Files))
        iz.insert(f.fileName(), QString::number(f.size()) + QLatin1Char('@') + f.lastModified().toString(Qt::ISODateWithMs));
    return iz;
}

TEST(ProgramBaslangicTest, BosEvdenAnaEkranaVeDosyalar)
{
    QTemporaryDir ev;
    const Calisma c = calistir(ev.path());
    ASSERT_TRUE(c.anaEkran) << c.cikti.toStdString();
    std::printf("process start to the main screen's first frame: %.0f ms\n", c.ms);

    const QDir destek(ev.filePath(QStringLiteral(".local/share/virelsa")));
    EXPECT_TRUE(destek.exists(QStringLiteral("virelsa1.db")));
    EXPECT_TRUE(destek.exists(QStringLiteral("sistem.db")));
    for (const char* kutu : {"ay", "lg", "ch", "sl", "kl", "dl", "gs"})
        EXPECT_TRUE(destek.exists(QString::fromLatin1(kutu) + QStringLiteral(".kutu"))) << kutu;

    // A second start with the same home reaches the main screen again.
    const Calisma ikinci = calistir(ev.path());
    EXPECT_TRUE(ikinci.anaEkran) << ikinci.cikti.toStdString();
    std::printf("second start to the main screen's first frame: %.0f ms\n", ikinci.ms);
}

// A second copy while the first runs says so, never reaches a main screen of
// its own and leaves the first copy and its files alone.
TEST(ProgramBaslangicTest, IkinciKopyaSoylerVeDosyalaraDokunmaz)
{
    QTemporaryDir ev;
    auto ilk = baslat(ev.path());
    const Calisma c = bekle(*ilk);
    ASSERT_TRUE(c.anaEkran) << c.cikti.toStdString();
    // The first copy holds still while the others start, keeping its locks:
    // whatever changes in its folder meanwhile is theirs, however late its
    // own started checks would write.
    const pid_t ilkNo = pid_t(ilk->processId());
    ASSERT_EQ(::kill(ilkNo, SIGSTOP), 0);
    const QDir destek(ev.filePath(QStringLiteral(".local/share/virelsa")));
    const QHash<QString, QString> once = dosyaIzi(destek);

    auto ikinci = baslat(ev.path());
    const Calisma k = bekle(*ikinci, [](const QByteArray& b) { return b.contains("already running"); });
    EXPECT_FALSE(k.anaEkran) << k.cikti.toStdString();
    EXPECT_TRUE(k.cikti.contains(QStringLiteral("Virelsa is already running."))) << k.cikti.toStdString();
    // A crash would have ended it already; it waits for the user to read the message.
    EXPECT_NE(ikinci->exitStatus() == QProcess::CrashExit && ikinci->state() == QProcess::NotRunning, true);
    durdur(*ikinci);

    // A Turkish desktop (no language chosen in the program yet) reads it in Turkish.
    auto turkce = baslat(ev.path(), QStringLiteral("tr_TR.UTF-8"));
    const Calisma t = bekle(*turkce, [](const QByteArray& b) { return b.contains("virelsa: Virelsa"); });
    EXPECT_FALSE(t.anaEkran) << t.cikti.toStdString();
    EXPECT_TRUE(t.cikti.contains(QStringLiteral("Virelsa zaten çalışıyor."))) << t.cikti.toStdString();
    durdur(*turkce);

    const QHash<QString, QString> sonra = dosyaIzi(destek);
    ::kill(ilkNo, SIGCONT);
    EXPECT_EQ(ilk->state(), QProcess::Running) << "the first copy keeps running";
    EXPECT_EQ(sonra, once) << "the second copy touched the first one's files";
    durdur(*ilk);
}

int izin(const QString& yol)
{
    struct stat st;
    return ::lstat(QFile::encodeName(yol).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

void dosyaKoy(const QString& yol, int mod = 0644)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << yol.toStdString();
    f.write("okul verisi");
    f.close();
    ::chmod(QFile::encodeName(yol).constData(), mode_t(mod));
}

// A start after a killed restore and a killed backup removes their working
// folders and half-written archive, keeps the finished backup, and leaves the
// folders and files of school data readable by their user only.
TEST(ProgramBaslangicTest, OldurulenYedekArtiklariSilinirDosyalarSahibine)
{
    QTemporaryDir ev;
    const QString destek = ev.filePath(QStringLiteral(".local/share/virelsa"));
    const QString gecici = ev.filePath(QStringLiteral("Documents/gecici"));
    const QString calisma = destek + QStringLiteral("/.geri_yukleme-k1L2m3");
    for (const char* ad : {"virelsa1.db", "virelsa1.db-wal", "virelsa1.db-shm", "onceki.db"})
        dosyaKoy(calisma + QLatin1Char('/') + QLatin1String(ad));
    for (const char* ad : {"virelsa1.db", "virelsa1.db-wal", "virelsa1.db-shm"})
        dosyaKoy(gecici + QStringLiteral("/.yedek-Q9w8E7/") + QLatin1String(ad));
    const QString bitmis = gecici + QStringLiteral("/VirelsaYedek_01_02_2026_10_00.vrsy");
    dosyaKoy(bitmis);
    dosyaKoy(bitmis + QStringLiteral(".x7Yz2A"));
    dosyaKoy(destek + QStringLiteral("/tercihler.ini"));
    for (const QString& klasor : {destek, gecici, calisma})
        ::chmod(QFile::encodeName(klasor).constData(), 0755);

    const Calisma c = calistir(ev.path());
    ASSERT_TRUE(c.anaEkran) << c.cikti.toStdString();

    EXPECT_FALSE(QFileInfo::exists(calisma));
    EXPECT_FALSE(QFileInfo::exists(gecici + QStringLiteral("/.yedek-Q9w8E7")));
    EXPECT_FALSE(QFileInfo::exists(bitmis + QStringLiteral(".x7Yz2A")));
    EXPECT_TRUE(QFileInfo::exists(bitmis)) << "a finished backup stays";

    EXPECT_EQ(izin(destek), 0700);
    EXPECT_EQ(izin(gecici), 0700);
    const QFileInfoList dosyalar = QDir(destek).entryInfoList(QDir::Files | QDir::Hidden);
    EXPECT_GE(dosyalar.size(), 10);
    for (const QFileInfo& f : dosyalar)
        EXPECT_EQ(izin(f.filePath()), 0600) << f.fileName().toStdString();
    EXPECT_TRUE(QFileInfo::exists(destek + QStringLiteral("/virelsa1.db")));
}

} // namespace
