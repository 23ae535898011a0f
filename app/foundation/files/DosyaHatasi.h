#pragma once

#include "foundation/util/KullaniciHatasi.h"

#include <QString>
#include <stdexcept>

// A file, folder or archive operation that failed; the text says what and
// where, so callers can show it in a toast and log it.
class DosyaHatasi : public std::runtime_error, public SistemHatasiBilgisi
{
public:
    // `hataKodu`: the system's error number of a failed write, when known.
    explicit DosyaHatasi(const QString& mesaj, int hataKodu = 0, bool yazma = false)
        : std::runtime_error(mesaj.toStdString()), SistemHatasiBilgisi(hataKodu, yazma) {}
    QString mesaj() const { return QString::fromStdString(what()); }
};
