#include "foundation/log/LogHelper.h"

#include "foundation/store/GenelKutuServis.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QDebug>
#include <QStringList>

#if defined(__GLIBC__)
#include <cstdlib>
#include <execinfo.h>
#endif

namespace {

QString yiginMetni()
{
#if defined(__GLIBC__)
    void* cerceveler[48];
    const int adet = ::backtrace(cerceveler, 48);
    char** semboller = ::backtrace_symbols(cerceveler, adet);
    if (!semboller)
        return {};
    QStringList satirlar;
    // The first two frames are this function and ekle.
    for (int i = 2; i < adet; ++i)
        satirlar.append(QStringLiteral("#%1 %2").arg(i - 2).arg(QString::fromLocal8Bit(semboller[i])));
    std::free(semboller);
    return satirlar.join(QLatin1Char('\n'));
#else
    return {};
#endif
}

} // namespace

LogHelper& LogHelper::inst()
{
    static LogHelper helper;
    return helper;
}

void LogHelper::ekle(const QString& mesaj, const QString& konum) noexcept
{
    try {
        auto kayit = std::make_shared<Log>(QDateTime::currentDateTime(), mesaj, konum, yiginMetni());
        // The boxes belong to the interface thread: an entry made on a worker
        // thread is appended there, in the order the entries arrive.
        QCoreApplication* uygulama = QCoreApplication::instance();
        if (uygulama && QThread::currentThread() != uygulama->thread()) {
            QMetaObject::invokeMethod(uygulama, [this, kayit] { _yaz(kayit); }, Qt::QueuedConnection);
            return;
        }
        _yaz(kayit);
    } catch (const std::exception& e) {
        qDebug().noquote() << "LogHelper->ekle:" << e.what() << "|" << konum << mesaj;
    } catch (...) {
        qDebug().noquote() << "LogHelper->ekle: unknown failure |" << konum << mesaj;
    }
}

void LogHelper::_yaz(const std::shared_ptr<Log>& kayit) noexcept
{
    const QString& konum = kayit->konum;
    const QString& mesaj = kayit->mesaj;
    try {
        GenelKutuServis::inst().log.ekle(kayit);
        // The crash-report hook of the analytics service is not set up on the
        // desktop, so the entry is all there is.
    } catch (const std::exception& e) {
        qDebug().noquote() << "LogHelper->ekle:" << e.what() << "|" << konum << mesaj;
    } catch (...) {
        qDebug().noquote() << "LogHelper->ekle: unknown failure |" << konum << mesaj;
    }
}

QByteArray LogHelper::getLoglarMetni() const
{
    QString metin;
    for (const auto& kayit : GenelKutuServis::inst().log.degerler()) {
        // Times carry milliseconds only, so the microsecond digits never show.
        metin += kayit->zaman.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        metin += QLatin1Char(' ') + kayit->konum + QLatin1Char(' ') + kayit->mesaj + QStringLiteral("\n\n");
    }
    return metin.toUtf8();
}
