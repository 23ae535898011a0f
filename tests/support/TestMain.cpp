#include "TestDurumu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QLocale>
#include <QTemporaryDir>
#include <QtGlobal>

#if defined(VIRELSA_TEST_GUVENLI)
#include "engine/view/GuvenliUygulama.h"
using TestApp = GuvenliUygulama;
#elif defined(VIRELSA_TEST_GUI)
#include <QApplication>
using TestApp = QApplication;
#else
#include <QCoreApplication>
using TestApp = QCoreApplication;
#endif

namespace {

// Puts the program's global state back after every test (see TestDurumu).
class DurumSifirlayici : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override { TestDurumu::sifirla(); }
};

} // namespace

int main(int argc, char** argv)
{
    // A private home for the whole program: application support, documents,
    // caches and temporary files. Set before Qt reads the environment.
    QTemporaryDir ev(QDir::tempPath() + QStringLiteral("/virelsa-test-XXXXXX"));
    if (!ev.isValid())
        return 2;
    const QByteArray kok = ev.path().toUtf8();
    qputenv("HOME", kok);
    qputenv("XDG_DATA_HOME", kok + "/.local/share");
    qputenv("XDG_CONFIG_HOME", kok + "/.config");
    qputenv("XDG_CACHE_HOME", kok + "/.cache");
    qputenv("XDG_DOCUMENTS_DIR", kok + "/Documents");
    qputenv("TMPDIR", kok + "/tmp");
    QDir(ev.path()).mkpath(QStringLiteral("tmp"));
    QDir(ev.path()).mkpath(QStringLiteral("Documents"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests that read what the X server shows run there when there is one.
    if (qEnvironmentVariableIsSet("VIRELSA_TEST_X_EKRANI") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    TestApp app(argc, argv);
    TestApp::setApplicationName(QStringLiteral("virelsa"));
    ::testing::InitGoogleTest(&argc, argv);
    // The default locale and, with screens, the layout direction go back to
    // what the process started with.
    TestDurumu::sifirlayiciEkle([yerel = QLocale()] { QLocale::setDefault(yerel); });
#ifdef VIRELSA_TEST_GUI
    TestDurumu::sifirlayiciEkle([yon = TestApp::layoutDirection()] { TestApp::setLayoutDirection(yon); });
#endif
    ::testing::UnitTest::GetInstance()->listeners().Append(new DurumSifirlayici);
    const int sonuc = RUN_ALL_TESTS();
    // Let calls the last test left pending (zero-time timers, finished
    // replies) end while the application object still lives: their
    // continuations run on it.
    QElapsedTimer sure;
    sure.start();
    while (sure.elapsed() < 50)
        TestApp::processEvents(QEventLoop::AllEvents, 10);
    TestApp::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Work started on the shared pool (pictures and texts drawn ahead) ends
    // before the application object, whose fonts it may use.
    QThreadPool::globalInstance()->waitForDone();
    return sonuc;
}
