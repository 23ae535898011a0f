/*
 * Asks the operating system for the machine id, locale, product name and memory, and shapes them
 * into the texts of a device record. The static getters work their answer out on each call and
 * store nothing. The single object behind inst() holds what is set from outside: getCihazType
 * reads its platform number, getSurumSayi its version text, and sifirla empties it.
 */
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
    // A name without "_" is returned whole; one that starts with "_" gives an empty text, not
    // nullopt.
    const qsizetype alt = ad.indexOf(QLatin1Char('_'));
    return alt < 0 ? ad : ad.left(alt);
}

namespace {
qint64 bellekMb()
{
#if defined(Q_OS_UNIX) && defined(_SC_PHYS_PAGES)
    // sysconf gives -1 for a value it cannot tell, hence the check of both. The product is taken
    // in double so that a 32-bit long cannot overflow: 4194304 pages of 4096 bytes give 16384.
    const long sayfa = ::sysconf(_SC_PHYS_PAGES);
    const long boyut = ::sysconf(_SC_PAGE_SIZE);
    if (sayfa > 0 && boyut > 0)
        return qint64(double(sayfa) * double(boyut) / (1024.0 * 1024.0));
#elif defined(Q_OS_WIN)
    MEMORYSTATUSEX durum;
    // Must be set before the call, which fails without the size.
    durum.dwLength = sizeof(durum);
    if (GlobalMemoryStatusEx(&durum))
        return qint64(durum.ullTotalPhys / (1024ull * 1024ull));
#endif
    // Memory unknown; the detail text then ends in "MEM:0.0".
    return 0;
}
} // namespace

namespace CihazType {

QString adi(int tip)
{
    switch (tip) {
    case android: return QStringLiteral("android");
    case ios: return QStringLiteral("ios");
    case huawei: return QStringLiteral("huawei");
    case web: return QStringLiteral("web");
    case windows: return QStringLiteral("windows");
    case macos: return QStringLiteral("macos");
    case linux_: return QStringLiteral("linux");
    case androidPlayDisi: return QStringLiteral("android play dışı");
    default: return QStringLiteral("bilinmiyor");
    }
}

// Gives "bilinmiyor" as long as cihazType is still 0.
QString getCihazType() { return adi(CihazData::inst().cihazType); }

} // namespace CihazType

QString CihazData::detayMetni(const QString& urun, int spAna, int spAlt, qint64 megabayt)
{
    QString bellek = QString::number(double(megabayt) / 1000.0, 'f', QLocale::FloatingPointShortest);
    // QString::number writes a point in every system language, so this test finds whole numbers
    // only.
    if (!bellek.contains(QLatin1Char('.')))
        bellek += QStringLiteral(".0");
    return QStringLiteral("OS:%1 SP:%2.%3 MEM:%4").arg(urun).arg(spAna).arg(spAlt).arg(bellek);
}

QString CihazData::getCihazDetay()
{
    // No service packs outside old Windows versions.
    return detayMetni(QSysInfo::prettyProductName(), 0, 0, bellekMb());
}

qint64 CihazData::getSurumSayi() const
{
    QString rakamlar;
    for (const QChar c : surum)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            rakamlar += c;
    bool tamam = false;
    // Fails for a text without digits and for a number too large for qint64; both give 0.
    const qint64 sayi = rakamlar.toLongLong(&tamam);
    return tamam ? sayi : 0;
}

// Assigns over the same object, so references taken from inst() stay valid.
void CihazData::sifirla() { *this = CihazData(); }
