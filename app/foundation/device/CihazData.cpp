#include "foundation/device/CihazData.h"

#include <QLocale>
#include <QSysInfo>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

CihazData& CihazData::inst()
{
    static CihazData data;
    return data;
}

QString CihazData::getCihazId()
{
    // The disk list of the desktop carries no serial numbers, so the
    // system's machine id serves as the device's id on every desktop.
    const QByteArray kimlik = QSysInfo::machineUniqueId();
    return kimlik.isEmpty() ? QStringLiteral("yok") : QString::fromLatin1(kimlik);
}

QString CihazData::getCihazDil() { return QLocale::system().name(); }

std::optional<QString> CihazData::getCihazSistemLanguageCode() { return languageCodeOf(getCihazDil()); }

std::optional<QString> CihazData::languageCodeOf(const QString& ad)
{
    if (ad.isEmpty())
        return std::nullopt;
    const qsizetype alt = ad.indexOf(QLatin1Char('_'));
    return alt < 0 ? ad : ad.left(alt);
}

namespace {
double bellekGb()
{
#if defined(Q_OS_UNIX) && defined(_SC_PHYS_PAGES)
    const long sayfa = ::sysconf(_SC_PHYS_PAGES);
    const long boyut = ::sysconf(_SC_PAGE_SIZE);
    if (sayfa > 0 && boyut > 0)
        return double(sayfa) * double(boyut) / (1024.0 * 1024.0) / 1000.0;
#elif defined(Q_OS_WIN)
    MEMORYSTATUSEX durum;
    durum.dwLength = sizeof(durum);
    if (GlobalMemoryStatusEx(&durum))
        return double(durum.ullTotalPhys) / (1024.0 * 1024.0) / 1000.0;
#endif
    return 0;
}
} // namespace

QString CihazData::getCihazDetay()
{
    // No service packs outside old Windows versions.
    return QStringLiteral("OS:%1 SP:0.0 MEM:%2").arg(QSysInfo::prettyProductName()).arg(bellekGb());
}

qint64 CihazData::getSurumSayi() const
{
    QString rakamlar;
    for (const QChar c : surum)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            rakamlar += c;
    bool tamam = false;
    const qint64 sayi = rakamlar.toLongLong(&tamam);
    return tamam ? sayi : 0;
}

void CihazData::sifirla() { *this = CihazData(); }
