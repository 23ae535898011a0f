#include "engine/view/GuvenliUygulama.h"
#include "engine/view/Motor.h"
#include "engine/view/MotorProje.h"
#include "host/EngineWindow.h"
#include "host/KomutSatiri.h"
#include "host/platform/Platform.h"
#include "Surum.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QThreadPool>

namespace {

// The program's start: console, COM, the project, the main window, the
// message loop. Answers the exit code.
int wWinMain()
{
    if (!Platform::ustKonsolaBaglan() && Platform::hataAyiklayiciVar())
        CreateAndAttachConsole();

    Platform::comBaslat();

    MotorProje proje(QStringLiteral("data"));
    Motor::uygulamayiOnYukle(proje);
    QByteArrayList argumanlar;
    for (const std::string& a : GetCommandLineArguments())
        argumanlar << QByteArray::fromStdString(a);
    proje.setGirisArgumanlari(argumanlar);

    auto pencere = std::make_unique<EngineWindow>(proje);
    if (!pencere->Create(QStringLiteral("Virelsa"), QPoint(10, 10), QSize(1280, 720))) {
        pencere.reset();
        return 1;
    }
    pencere->SetQuitOnClose(true);

    Platform::mesajDongusu();

    // The loop ends only on the quit message of a closed window: a normal end.
    Platform::comBitir();
    pencere.reset();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Platform::argumanlariKaydet(argc, argv);
    GuvenliUygulama uygulama(argc, argv);
    // The desktop's accessibility bridge joins the session bus, waited for,
    // when the event loop starts; with no bus configured that join forks a
    // bus launcher. Made here, before any work of the start runs on other
    // threads, the fork copies no lock another thread holds: a child that
    // finds its allocator locked never ends, and the waiting loop never
    // draws the window.
    (void)QAccessible::isActive();
    // The font list is read beside the loading of the application, which
    // needs it only when its first screen lays out its texts.
    QThreadPool::globalInstance()->start([] { (void)QFontDatabase::families(); });
    // No organisation: the application-support folder is ~/.local/share/virelsa.
    QCoreApplication::setApplicationName(QStringLiteral("virelsa"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VIRELSA_SURUM));
    const int sonuc = wWinMain();
    // Work started beside the start (the font list, texts and pictures drawn
    // ahead) ends before the application object, whose fonts it may use,
    // however early the program ends.
    QThreadPool::globalInstance()->waitForDone();
    return sonuc;
}
