/*
 * Narrows access through the process umask for what is yet to be created and through explicit
 * permissions for what already exists; outside Unix both calls do nothing.
 */
#include "foundation/platform/DosyaIzinleri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace DosyaIzinleri {

void sahibeOzelBaslat()
{
#ifdef Q_OS_UNIX
    ::umask(077);
#endif
}

void sahibeOzelYap(const QString& klasor)
{
#ifdef Q_OS_UNIX
    const QFileInfo bilgi(klasor);
    // isDir() follows a link to its target, so the link itself needs its own test.
    if (!bilgi.isDir() || bilgi.isSymLink())
        return;
    QFile::setPermissions(klasor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QDir dir(klasor);
    for (const QFileInfo& dosya : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        QFile::setPermissions(dosya.filePath(), QFile::ReadOwner | QFile::WriteOwner);
#else
    Q_UNUSED(klasor);
#endif
}

} // namespace DosyaIzinleri
