#pragma once

#include <QJsonValue>
#include <QMetaType>
#include <QVariant>

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <utility>

// The one checked way a number from outside (a reply, a page, a file we did
// not write) becomes an integer: none when it is not a whole number or does
// not fit the target type. A cast would overflow on 1e19, and narrowing a
// result code would read 4294967297 as 1.
namespace DisSayi {

template <std::integral T>
std::optional<T> tamSayi(double x)
{
    if (!std::isfinite(x) || std::trunc(x) != x)
        return std::nullopt;
    // -2^63 and 2^63 are exact doubles; a double at or above 2^63 fits no
    // 64-bit integer, and every whole double below it converts exactly.
    constexpr double ust = 9223372036854775808.0;
    if (x < -ust || x >= ust)
        return std::nullopt;
    if constexpr (std::is_unsigned_v<T>) {
        if (x < 0)
            return std::nullopt;
    }
    const long long ll = static_cast<long long>(x);
    if (!std::in_range<T>(ll))
        return std::nullopt;
    return static_cast<T>(ll);
}

template <std::integral T, std::integral U>
std::optional<T> tamSayi(U x)
{
    if (!std::in_range<T>(x))
        return std::nullopt;
    return static_cast<T>(x);
}

// A JSON number: read exactly when the text held an integer (past 2^53 a
// double would have lost digits), checked like a double otherwise. Not a
// number at all gives none too.
template <std::integral T>
std::optional<T> tamSayi(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    const QVariant d = v.toVariant();
    if (d.typeId() == QMetaType::LongLong)
        return tamSayi<T>(d.toLongLong());
    return tamSayi<T>(v.toDouble());
}

} // namespace DisSayi
