#pragma once

#include <stdexcept>
#include <QString>

// A file, folder or archive operation that failed; the text says what and
// where, so callers can show it in a toast and log it.
class DosyaHatasi : public std::runtime_error
{
public:
    explicit DosyaHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()) {}
    QString mesaj() const { return QString::fromStdString(what()); }
};
