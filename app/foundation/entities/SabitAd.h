#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>

// A stored name (a table, a column, a JSON key) written once as a constant.
// It becomes a QString that points at the constant's characters, so reading
// a row by it copies nothing.
class SabitAd
{
public:
    template <std::size_t N>
    constexpr SabitAd(const char16_t (&ad)[N]) : _ad(ad), _uzunluk(N - 1)
    {
    }

    operator QString() const { return QString::fromRawData(reinterpret_cast<const QChar*>(_ad), qsizetype(_uzunluk)); }
    constexpr QStringView gorunum() const { return QStringView(_ad, qsizetype(_uzunluk)); }

private:
    const char16_t* _ad;
    std::size_t _uzunluk;
};
