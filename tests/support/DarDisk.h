#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

// A real full disk: a small memory file system mounted over a temporary
// folder, filled up by `doldur`. Mounting needs the right to; `kuruldu`
// says whether it was given, and the test skips without it.
class KucukDisk
{
public:
    explicit KucukDisk(const char* boyut = "size=64k")
    {
        _kuruldu = _klasor.isValid()
                   && ::mount("tmpfs", QFile::encodeName(_klasor.path()).constData(), "tmpfs", 0, boyut) == 0;
    }
    ~KucukDisk()
    {
        if (_kuruldu)
            ::umount2(QFile::encodeName(_klasor.path()).constData(), MNT_DETACH);
    }
    KucukDisk(const KucukDisk&) = delete;
    KucukDisk& operator=(const KucukDisk&) = delete;

    bool kuruldu() const { return _kuruldu; }
    QString yol() const { return _klasor.path(); }
    QString dosya(const QString& ad) const { return QDir(_klasor.path()).filePath(ad); }
    // Takes every free byte with a file of its own, then gives back
    // `bosBirak` of them (whole pages: a write then stops part-way); true
    // when the disk refused a byte.
    bool doldur(qint64 bosBirak = 0) const
    {
        QFile dolgu(dosya(QStringLiteral(".dolgu")));
        if (!dolgu.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray blok(4096, 'd');
        while (dolgu.write(blok) == blok.size()) {
        }
        while (dolgu.write("d", 1) == 1) {
        }
        return bosBirak == 0 || (dolgu.size() > bosBirak && dolgu.resize(dolgu.size() - bosBirak));
    }

private:
    QTemporaryDir _klasor;
    bool _kuruldu = false;
};

// While it lives, the folder at `yol` is a link to `hedef` (a small disk):
// a folder the program finds by name, such as its scratch folder, then lies
// on that disk. What was there before is put back afterwards.
class KlasorBagi
{
public:
    KlasorBagi(const QString& yol, const QString& hedef) : _yol(QDir::cleanPath(yol)), _kenar(_yol + QStringLiteral(".kenar"))
    {
        _tasindi = QFileInfo::exists(_yol) && QDir().rename(_yol, _kenar);
        _kuruldu = QFile::link(hedef, _yol);
    }
    ~KlasorBagi()
    {
        QFile::remove(_yol);
        if (_tasindi)
            QDir().rename(_kenar, _yol);
    }
    KlasorBagi(const KlasorBagi&) = delete;
    KlasorBagi& operator=(const KlasorBagi&) = delete;

    bool kuruldu() const { return _kuruldu; }

private:
    QString _yol;
    QString _kenar;
    bool _tasindi = false;
    bool _kuruldu = false;
};

// While it lives, no file of this process may grow past `bayt` bytes: a
// write beyond fails with EFBIG (the signal the system would send is
// ignored). Limits what every file of the process takes, so keep it short.
class DosyaBoyuSiniri
{
public:
    explicit DosyaBoyuSiniri(rlim_t bayt)
    {
        _kuruldu = ::getrlimit(RLIMIT_FSIZE, &_eski) == 0;
        _eskiSinyal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit dar = _eski;
        dar.rlim_cur = bayt;
        _kuruldu = _kuruldu && ::setrlimit(RLIMIT_FSIZE, &dar) == 0;
    }
    ~DosyaBoyuSiniri()
    {
        if (_kuruldu)
            ::setrlimit(RLIMIT_FSIZE, &_eski);
        std::signal(SIGXFSZ, _eskiSinyal);
    }
    DosyaBoyuSiniri(const DosyaBoyuSiniri&) = delete;
    DosyaBoyuSiniri& operator=(const DosyaBoyuSiniri&) = delete;

    bool kuruldu() const { return _kuruldu; }

private:
    rlimit _eski{};
    void (*_eskiSinyal)(int) = SIG_DFL;
    bool _kuruldu = false;
};
