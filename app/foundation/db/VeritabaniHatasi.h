#pragma once

#include "foundation/util/KullaniciHatasi.h"

#include <QString>
#include <stdexcept>

// A failure of the SQL engine (constraint, damaged file, full disk, no data
// base open). The message names what failed and the engine's reason.
class VeritabaniHatasi : public std::runtime_error, public SistemHatasiBilgisi
{
public:
    // `hataKodu`: the system's error number where the engine's code tells it
    // (a full disk), so that the user reads what to do.
    explicit VeritabaniHatasi(const QString& mesaj, int hataKodu = 0, bool yazma = false)
        : std::runtime_error(mesaj.toStdString()), SistemHatasiBilgisi(hataKodu, yazma) {}
    QString mesaj() const { return QString::fromStdString(what()); }
};
