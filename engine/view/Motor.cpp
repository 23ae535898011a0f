#include "engine/view/Motor.h"

#include "engine/channels/KanalKaydedici.h"
#include "engine/channels/Kanallar.h"
#include "engine/state/Gezgin.h"
#include "engine/state/KareIzleyici.h"
#include "engine/view/MotorGorunum.h"
#include "engine/view/UygulamaGirisi.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QThreadPool>
#include <QTimer>

#include <future>
#include <memory>

#include <cstdio>
#include <iostream>

namespace {
QPointer<Motor>& aktifMotor()
{
    static auto* motor = new QPointer<Motor>;
    return *motor;
}
} // namespace

Motor::Motor(MotorProje proje, QObject* parent) : QObject(parent), _proje(std::move(proje)) {}

Motor::~Motor()
{
    // The plug-ins' channels go with the engine that registered them.
    for (const auto& [ad, kaydedici] : _kaydediciler) {
        for (const QString& kanal : kaydedici->kanallar())
            Kanallar::inst().kaldir(kanal);
    }
    // The application library stays loaded: its widgets and code may still
    // be referenced until the process ends.
}

MotorGorunum* Motor::gorunum() const
{
    return _gorunum.data();
}

Motor* Motor::aktif()
{
    return aktifMotor().data();
}

namespace {
// The load started ahead; a failure there is seen again, and told, by `baslat`.
std::shared_future<void>& onYukleme()
{
    static std::shared_future<void> yukleme;
    return yukleme;
}
} // namespace

void Motor::uygulamayiOnYukle(const MotorProje& proje)
{
    const QString yol = proje.uygulamaYolu();
    if (!QFileInfo::exists(yol))
        return;
    if (onYukleme().valid())
        onYukleme().wait();
    auto bitti = std::make_shared<std::promise<void>>();
    onYukleme() = bitti->get_future().share();
    // On the shared pool, which the host lets finish before it ends.
    QThreadPool::globalInstance()->start([yol, bitti] {
        // The same library as the later load, left loaded for it.
        QLibrary kutuphane(yol);
        (void)kutuphane.load();
        bitti->set_value();
    });
}

bool Motor::baslat(MotorGorunum* gorunum, QString* hata)
{
    auto hataVer = [&](const QString& neden) {
        if (hata)
            *hata = neden;
        return false;
    };
    if (_calisiyor)
        return true;
    if (!gorunum)
        return hataVer(QStringLiteral("the engine has no view"));

    const QString yol = _proje.uygulamaYolu();
    if (!QFileInfo::exists(yol))
        return hataVer(QStringLiteral("the application \"%1\" is missing").arg(yol));
    if (onYukleme().valid())
        onYukleme().wait();
    _uygulama.setFileName(yol);
    if (!_uygulama.load())
        return hataVer(QStringLiteral("the application \"%1\" cannot be loaded: %2").arg(yol, _uygulama.errorString()));
    auto giris = reinterpret_cast<UygulamaGirisFonksiyonu>(_uygulama.resolve(VIRELSA_UYGULAMA_GIRIS_SEMBOLU));
    if (!giris)
        return hataVer(QStringLiteral("the application \"%1\" has no entry point \"%2\"")
                           .arg(yol, QStringLiteral(VIRELSA_UYGULAMA_GIRIS_SEMBOLU)));

    _gorunum = gorunum;
    for (auto& [ad, kaydedici] : _kaydediciler)
        kaydedici->setGorunum(gorunum);
    // The application's screens and dialogs open on this view's navigator.
    Gezgin::setAktif(gorunum->gezgin());
    aktifMotor() = this;
    const int sonuc = giris();
    if (sonuc != 0) {
        aktifMotor() = nullptr;
        return hataVer(QStringLiteral("the application \"%1\" failed to start (code %2)").arg(yol).arg(sonuc));
    }
    _calisiyor = true;
    return true;
}

KanalKaydedici* Motor::kaydediciAl(const QString& eklentiAdi)
{
    auto it = _kaydediciler.find(eklentiAdi);
    if (it != _kaydediciler.end())
        return it->second.get();
    _sira << eklentiAdi;
    auto kaydedici = std::make_unique<KanalKaydedici>(eklentiAdi, _gorunum.data());
    KanalKaydedici* ham = kaydedici.get();
    _kaydediciler.emplace(eklentiAdi, std::move(kaydedici));
    return ham;
}

void Motor::sonrakiKaredenSonra(std::function<void()> geriCagir)
{
    if (!_gorunum || !geriCagir)
        return;
    KareIzleyici::sonrakiKaredenSonra(_gorunum, this, std::move(geriCagir));
}

void Motor::zorlaCiz()
{
    // From the event loop, once the window and its content are in place.
    QTimer::singleShot(0, this, [this] {
        if (!_gorunum)
            return;
        if (_gorunum->isVisible()) {
            _gorunum->update();
            return;
        }
        // The window shows after this frame and then draws itself whole, so
        // the hidden frame needs one pixel only: the content is polished, laid
        // out and gets its paint without filling a window-sized image.
        QImage piksel(1, 1, QImage::Format_ARGB32_Premultiplied);
        _gorunum->render(&piksel, QPoint(), QRegion(0, 0, 1, 1));
    });
}

void Motor::sistemFontlariniYenidenYukle()
{
    if (!_gorunum)
        return;
    QFont yazi = QApplication::font();
    _gorunum->setFont(yazi);
    _gorunum->updateGeometry();
    _gorunum->update();
}

void Motor::ciktiAkislariniEsitle()
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::cout.flush();
    std::cerr.flush();
    std::ios::sync_with_stdio(true);
}

#include "moc_Motor.cpp"
