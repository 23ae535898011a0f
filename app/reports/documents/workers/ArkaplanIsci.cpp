#include "reports/documents/workers/ArkaplanIsci.h"

#include "reports/documents/RaporKayit.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QThreadPool>
#include <QPromise>
#include <QRunnable>
#include <QThread>
#include <algorithm>
#include <exception>

namespace {
QMutex& bildirimKilidi()
{
    static QMutex kilit;
    return kilit;
}
ArkaplanIsci::HataBildirimi& bildirim()
{
    static ArkaplanIsci::HataBildirimi b;
    return b;
}

void hataBildir(const QString& mesaj, const QString& konum)
{
    // The log lives on the interface thread; pass the text over to it.
    auto* uygulama = QCoreApplication::instance();
    auto gorev = [mesaj, konum] {
        ArkaplanIsci::HataBildirimi b;
        {
            QMutexLocker k(&bildirimKilidi());
            b = bildirim();
        }
        if (b)
            b(mesaj, konum);
        else
            RaporKayit::logEkle(mesaj, konum);
    };
    if (uygulama)
        QMetaObject::invokeMethod(uygulama, gorev, Qt::QueuedConnection);
    else
        qWarning("%s: %s", qPrintable(konum), qPrintable(mesaj));
}
} // namespace

ArkaplanIsci::ArkaplanIsci(QString ad, int isParcacigi)
    : _ad(std::move(ad))
    , _isParcacigi(isParcacigi > 0 ? isParcacigi : std::max(1, QThread::idealThreadCount()))
{
}

ArkaplanIsci::~ArkaplanIsci()
{
    kill();
}

void ArkaplanIsci::setHataBildirimi(HataBildirimi b)
{
    QMutexLocker k(&bildirimKilidi());
    bildirim() = std::move(b);
}

void ArkaplanIsci::start()
{
    if (_isBaslatildi)
        return;
    kill();
    _isBaslatildi = true;
    auto havuz = std::make_unique<QThreadPool>();
    havuz->setMaxThreadCount(_isParcacigi);
    // Keep the threads while the owner lives: a report run sends many files.
    havuz->setExpiryTimeout(-1);
    havuz->setObjectName(_ad);
    _havuz = std::move(havuz);
}

void ArkaplanIsci::kill()
{
    if (!_havuz)
        return;
    // Queued jobs still answer (their futures complete); nothing new is taken.
    _havuz->waitForDone();
    _havuz.reset();
    _isBaslatildi = false;
    _iptal->store(false);
}

void ArkaplanIsci::_hataBildir(const QString& mesaj, const QString& konum)
{
    hataBildir(mesaj, konum);
}

void ArkaplanIsci::_isEkle(std::function<void()> is)
{
    if (!_havuz)
        start();
    _havuz->start(QRunnable::create(std::move(is)));
}

void ArkaplanIsci::iptalEt()
{
    _iptal->store(true);
}

QFuture<ArkaplanIsci::Cevap> ArkaplanIsci::_gonder(std::function<Cevap()> is, const QString& konum)
{
    if (!_havuz)
        start();
    if (!_havuz)
        return QtFuture::makeReadyFuture<Cevap>(std::nullopt);
    // A promise of our own rather than QtConcurrent::run: waiting on a
    // QtConcurrent future may run a queued job on the waiting thread, which
    // would break the one-at-a-time order.
    auto vaat = std::make_shared<QPromise<Cevap>>();
    QFuture<Cevap> gelecek = vaat->future();
    vaat->start();
    _havuz->start(QRunnable::create([vaat, is = std::move(is), konum, iptal = _iptal]() {
        Cevap cevap;
        try {
            if (!iptal->load())
                cevap = is();
        } catch (const std::exception& e) {
            hataBildir(QString::fromUtf8(e.what()), konum);
        } catch (...) {
            hataBildir(QStringLiteral("unknown failure"), konum);
        }
        vaat->addResult(cevap);
        vaat->finish();
    }));
    return gelecek;
}
