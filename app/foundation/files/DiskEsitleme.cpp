#include "foundation/files/DiskEsitleme.h"

#include "foundation/log/LogHelper.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

const QString yer = QStringLiteral("DiskEsitleme->");

void hataYaz(QString* hata, const QString& metin)
{
    if (hata)
        *hata = metin;
}

#ifndef Q_OS_WIN
// Opens the path read-only (a folder too) and syncs it.
bool fdEsitle(const QString& yol, int bayraklar, QString* hata)
{
    const int fd = ::open(QFile::encodeName(yol).constData(), O_RDONLY | O_CLOEXEC | bayraklar);
    if (fd < 0) {
        hataYaz(hata, QStringLiteral("cannot open %1 to sync it: %2").arg(yol, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    const bool tamam = ::fsync(fd) == 0;
    if (!tamam)
        hataYaz(hata, QStringLiteral("cannot sync %1: %2").arg(yol, QString::fromLocal8Bit(std::strerror(errno))));
    ::close(fd);
    return tamam;
}
#endif

bool sistemDosyaEsitle(const QString& yol, QString* hata)
{
#ifdef Q_OS_WIN
    QFile f(yol);
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        hataYaz(hata, QStringLiteral("cannot open %1 to sync it: %2").arg(yol, f.errorString()));
        return false;
    }
    if (::_commit(f.handle()) != 0) {
        hataYaz(hata, QStringLiteral("cannot sync %1").arg(yol));
        return false;
    }
    return true;
#else
    return fdEsitle(yol, 0, hata);
#endif
}

bool sistemKlasorEsitle(const QString& klasor, QString* hata)
{
#ifdef Q_OS_WIN
    // A folder cannot be opened for a flush there; the rename is written
    // through by the file system's own log.
    if (!QFileInfo(klasor).isDir()) {
        hataYaz(hata, QStringLiteral("no folder %1").arg(klasor));
        return false;
    }
    return true;
#else
    return fdEsitle(klasor, O_DIRECTORY, hata);
#endif
}

bool sistemYenidenAdlandir(const QString& kaynak, const QString& hedef, QString* hata)
{
    std::error_code kod;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(kaynak).toStdString()),
                            std::filesystem::path(QFile::encodeName(hedef).toStdString()), kod);
    if (kod) {
        hataYaz(hata, QStringLiteral("cannot replace %1: %2").arg(hedef, QString::fromStdString(kod.message())));
        return false;
    }
    return true;
}

// After the rename the new file is in place whatever happens here: a folder
// that will not sync (a file system without it) is told to the log only.
void klasoruEsitleVeGunlugeYaz(const QString& dosya, const QString& konum)
{
    QString hata;
    if (!DiskEsitleme::adimlar().klasorEsitle(QFileInfo(dosya).absolutePath(), &hata))
        LogHelper::inst().ekle(hata, yer + konum);
}

} // namespace

namespace DiskEsitleme {

DiskAdimlari sistemAdimlari()
{
    return {&sistemDosyaEsitle, &sistemYenidenAdlandir, &sistemKlasorEsitle};
}

DiskAdimlari& adimlar()
{
    static DiskAdimlari a = sistemAdimlari();
    return a;
}

bool dosyayiEsitle(const QString& yol, QString* hata)
{
    return adimlar().dosyaEsitle(yol, hata);
}

bool klasoruEsitle(const QString& klasor, QString* hata)
{
    return adimlar().klasorEsitle(klasor, hata);
}

bool yerineKoy(const QString& kaynak, const QString& hedef, QString* hata)
{
    if (!adimlar().dosyaEsitle(kaynak, hata) || !adimlar().yenidenAdlandir(kaynak, hedef, hata))
        return false;
    klasoruEsitleVeGunlugeYaz(hedef, QStringLiteral("yerineKoy"));
    return true;
}

bool kaydet(QSaveFile& dosya)
{
    if (!dosya.commit())
        return false;
    klasoruEsitleVeGunlugeYaz(dosya.fileName(), QStringLiteral("kaydet"));
    return true;
}

} // namespace DiskEsitleme
