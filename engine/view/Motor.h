#pragma once

#include "engine/view/MotorProje.h"

#include <QLibrary>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

class KanalKaydedici;
class MotorGorunum;

// The engine: loads the compiled application from the project, runs its
// entry point on the engine's view, hands out one channel registrar per
// plug-in and tells the host when a frame has been drawn.
//
// Made by GorunumKontrolcu; a Motor made directly (tests) only hands out
// registrars until `baslat` runs.
class Motor : public QObject
{
    Q_OBJECT
public:
    explicit Motor(MotorProje proje, QObject* parent = nullptr);
    ~Motor() override;

    // The engine that runs now (the newest one started), or nullptr.
    static Motor* aktif();

    // Starts loading the project's "app.so" on a worker thread, so that the
    // host's window is made while the loader works; `baslat` then waits for it.
    static void uygulamayiOnYukle(const MotorProje& proje);

    // Loads "app.so" of the project and calls its entry point with `gorunum`
    // as the current view. On failure answers false and puts a message that
    // names the file and the reason into `hata`.
    bool baslat(MotorGorunum* gorunum, QString* hata = nullptr);
    bool isCalisiyor() const { return _calisiyor; }

    const MotorProje& proje() const { return _proje; }
    MotorGorunum* gorunum() const;

    // The registrar of a plug-in by its registration name: the same one for
    // the same name. The order of first requests is kept (kaydediciSirasi).
    KanalKaydedici* kaydediciAl(const QString& eklentiAdi);
    QStringList kaydediciSirasi() const { return _sira; }

    // Calls `geriCagir` once, after the next frame of the view.
    void sonrakiKaredenSonra(std::function<void()> geriCagir);
    // Draws a frame soon: on screen when the view is visible, otherwise into
    // an image, so a hidden window still gets its first frame.
    void zorlaCiz();

    // The system fonts changed: lay out and redraw everything.
    void sistemFontlariniYenidenYukle();
    // Flushes the engine's output so it follows reopened standard streams.
    void ciktiAkislariniEsitle();

private:
    MotorProje _proje;
    QPointer<MotorGorunum> _gorunum;
    QLibrary _uygulama;
    bool _calisiyor = false;
    std::map<QString, std::unique_ptr<KanalKaydedici>> _kaydediciler;
    QStringList _sira;
};
