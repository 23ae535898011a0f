#pragma once

#include "foundation/db/SqlBaglanti.h"

#include <optional>

// Reading columns of a result row the way the records expect them.
namespace SqlSatirOku {
// NULL or missing reads as 0.
inline qint64 tamsayi(const SqlSatir& satir, const QString& kolon)
{
    return satir.value(kolon).toLongLong();
}
// NULL or missing reads as none.
inline std::optional<qint64> tamsayiYaDaYok(const SqlSatir& satir, const QString& kolon)
{
    const QVariant v = satir.value(kolon);
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}
// NULL or missing reads as the empty text.
inline QString metin(const SqlSatir& satir, const QString& kolon)
{
    return satir.value(kolon).toString();
}
} // namespace SqlSatirOku
