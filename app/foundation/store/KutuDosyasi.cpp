/*
 * Gives a box its positioned reads and writes on one data file, and the file system operations
 * around it: locking, syncing and renaming. Reads and writes seek to an explicit offset first, so
 * callers need not track the file position. Failures come back as return values; writing, cutting
 * and syncing also record errno in `_hataKodu`. To replace a file durably, sync the new file,
 * rename it over the old one, then sync the folder.
 */
#include "foundation/store/KutuDosyasi.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

// ReadWrite creates a missing file and keeps existing content. Unbuffered hands each write
// straight to the system, so a failure shows up in that call.
bool KutuDosyasi::ac(const QString& yol)
{
    _dosya.setFileName(yol);
    return _dosya.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void KutuDosyasi::kapat() { _dosya.close(); }

qint64 KutuDosyasi::boyut() const { return _dosya.size(); }

// Answers the number of bytes read, which is less than `n` only when the file ends first, or -1 on
// an error. With 10 bytes left, asking for 16 gives 10.
qint64 KutuDosyasi::oku(qint64 ofset, char* hedef, qint64 n)
{
    if (!_dosya.seek(ofset))
        return -1;
    qint64 toplam = 0;
    while (toplam < n) {
        const qint64 r = _dosya.read(hedef + toplam, n - toplam);
        if (r < 0)
            return -1;
        if (r == 0)
            break;
        toplam += r;
    }
    return toplam;
}

bool KutuDosyasi::yaz(qint64 ofset, const char* veri, qint64 n)
{
    if (!_dosya.seek(ofset)) {
        _hataKodu = errno;
        return false;
    }
    qint64 toplam = 0;
    while (toplam < n) {
        // Cleared so that a write that fails without setting errno does not report a leftover
        // code. Bytes written by earlier rounds stay in the file.
        errno = 0;
        const qint64 w = _dosya.write(veri + toplam, n - toplam);
        if (w <= 0) {
            _hataKodu = errno;
            return false;
        }
        toplam += w;
    }
    return true;
}

bool KutuDosyasi::kes(qint64 boy)
{
    const bool tamam = _dosya.resize(boy);
    if (!tamam)
        _hataKodu = errno;
    return tamam;
}

bool KutuDosyasi::esitle()
{
    const bool tamam = KutuDosyaIslem::esitle(_dosya);
    if (!tamam)
        _hataKodu = errno;
    return tamam;
}

QString KutuDosyasi::hata() const { return _dosya.errorString(); }

bool KutuDosyasi::kopyala(const QString& hedef)
{
    QFile kopya(hedef);
    // NewOnly refuses an existing target, and returning here without `remove` leaves that file
    // alone.
    if (!kopya.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const qint64 boy = boyut();
    QByteArray tampon;
    for (qint64 ofset = 0; ofset < boy;) {
        tampon.resize(qMin<qint64>(1 << 20, boy - ofset));
        const qint64 okunan = oku(ofset, tampon.data(), tampon.size());
        // A read of 0 bytes means the file became shorter than `boy`; treating it as failure also
        // keeps the loop from running forever.
        if (okunan <= 0 || kopya.write(tampon.constData(), okunan) != okunan) {
            kopya.remove();
            return false;
        }
        ofset += okunan;
    }
    if (!KutuDosyaIslem::esitle(kopya)) {
        kopya.remove();
        return false;
    }
    return true;
}

namespace KutuDosyaIslem {

// Never waits: a lock held elsewhere gives false at once. The file must be open already, and
// closing it gives the lock up.
bool kilitle(QFile& dosya)
{
#ifdef Q_OS_WIN
    HANDLE h = HANDLE(_get_osfhandle(dosya.handle()));
    OVERLAPPED ov = {};
    return LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov);
#else
    return ::flock(dosya.handle(), LOCK_EX | LOCK_NB) == 0;
#endif
}

bool esitle(QFile& dosya)
{
    // `flush` comes first, since the system can sync only what has left QFile's own buffer.
    return dosya.flush() && tutamaciEsitle(dosya.handle());
}

bool tutamaciEsitle(int tutamac)
{
#ifdef Q_OS_WIN
    return _commit(tutamac) == 0;
#else
    return ::fdatasync(tutamac) == 0;
#endif
}

bool klasoruEsitle(const QString& klasor, QString* hata)
{
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(klasor).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (hata)
            *hata = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Syncing a file does not cover its name; a rename is sure to survive a power cut only once
    // the folder is synced.
    const bool tamam = ::fsync(fd) == 0;
    // The message is taken before `close`, which may change errno.
    if (!tamam && hata)
        *hata = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return tamam;
#else
    // A folder cannot be opened for a flush there; the rename is written
    // through by the file system's own log.
    const bool tamam = QFileInfo(klasor).isDir();
    if (!tamam && hata)
        *hata = QStringLiteral("no such folder");
    return tamam;
#endif
}

bool yenidenAdlandir(const QString& kaynak, const QString& hedef, QString* hata)
{
    std::error_code ec;
    // Replaces an existing target, which QFile::rename refuses to do. Source and target have to be
    // on the same file system.
    std::filesystem::rename(std::filesystem::path(kaynak.toStdU16String()),
                            std::filesystem::path(hedef.toStdU16String()), ec);
    if (ec && hata)
        *hata = QString::fromStdString(ec.message());
    return !ec;
}

} // namespace KutuDosyaIslem
