/*
 * Names the three column alignments and gives each a fixed text, such as "HizalamaType.sol".
 */
#pragma once

#include <QString>

// Alignment of one table column.
enum class HizalamaType { orta, sol, sag };

inline QString hizalamaTypeText(HizalamaType h)
{
    switch (h) {
    case HizalamaType::orta: return QStringLiteral("HizalamaType.orta");
    case HizalamaType::sol: return QStringLiteral("HizalamaType.sol");
    case HizalamaType::sag: return QStringLiteral("HizalamaType.sag");
    }
    // Reached only by a value cast from outside the three; it gives a null string.
    return {};
}
