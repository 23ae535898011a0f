#pragma once

#include <QString>
#include <stdexcept>

// A failure of the SQL engine (constraint, damaged file, full disk, no data
// base open). The message names what failed and the engine's reason.
class VeritabaniHatasi : public std::runtime_error
{
public:
    explicit VeritabaniHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()) {}
    QString mesaj() const { return QString::fromStdString(what()); }
};
