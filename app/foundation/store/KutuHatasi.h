#pragma once

#include "foundation/util/KullaniciHatasi.h"

#include <QString>
#include <stdexcept>

// Failures of the record boxes. Callers that must tell the user something
// specific (another copy holds the lock) catch the matching subclass.
class KutuHatasi : public std::runtime_error
{
public:
    explicit KutuHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()), _mesaj(mesaj) {}
    const QString& mesaj() const { return _mesaj; }

private:
    QString _mesaj;
};

// Another running copy of the program holds the box's lock file.
class KutuKilitliHatasi : public KutuHatasi
{
public:
    explicit KutuKilitliHatasi(const QString& kutuAdi)
        : KutuHatasi(QStringLiteral("The program is already running: its record box \"%1\" is in use by another copy").arg(kutuAdi)),
          _kutuAdi(kutuAdi) {}
    const QString& kutuAdi() const { return _kutuAdi; }

private:
    QString _kutuAdi;
};

// A frame or record that cannot be decoded, or a field of the wrong kind.
class KutuBicimHatasi : public KutuHatasi
{
public:
    using KutuHatasi::KutuHatasi;
};

// Writing, truncating or syncing a box file failed (full disk, removed folder).
// Carries the system's error number, which tells a full disk from the rest.
class KutuYazmaHatasi : public KutuHatasi, public SistemHatasiBilgisi
{
public:
    explicit KutuYazmaHatasi(const QString& mesaj, int hataKodu = 0)
        : KutuHatasi(mesaj), SistemHatasiBilgisi(hataKodu, true) {}
};
