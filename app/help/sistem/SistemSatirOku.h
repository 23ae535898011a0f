#pragma once

#include "foundation/db/SqlSatirOku.h"

namespace SistemSatirOku {
// NULL or missing reads as "" (rows written before the upgrade hold no search words):
// no text of a tutorial record is null in memory.
inline QString metin(const SqlSatir& satir, const QString& kolon)
{
    const QString m = SqlSatirOku::metin(satir, kolon);
    return m.isNull() ? QStringLiteral("") : m;
}
} // namespace SistemSatirOku
