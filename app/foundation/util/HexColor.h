#pragma once

#include <QString>
#include <QtGlobal>

namespace HexColor {
// "#aarrggbb" in lower case from an ARGB value (QColor::rgba()).
inline QString toHex(quint32 argb)
{
    return QStringLiteral("#%1").arg(argb, 8, 16, QLatin1Char('0'));
}
} // namespace HexColor
