#pragma once

#include <QtGlobal>
#include <optional>
#include <vector>

// The pairing of two sides' kinds of items that is worth the most in all:
// kind i of the first side has adetler1[i] items, kind j of the second
// adetler2[j]; degerler[i][j] is what one pair of those kinds is worth, or
// nothing where they may not pair. A pair is made only where it adds worth.
// Minimum-cost flow by shortest paths (Dijkstra over reduced costs), so the
// answer is exact; its cost grows with the square of the kinds for every
// path, so callers keep it to groups of a few hundred kinds.
class EnIyiAtama
{
public:
    __extension__ typedef __int128 Deger;
    using Degerler = std::vector<std::vector<std::optional<Deger>>>;

    // How many items of kind i pair with kind j.
    static std::vector<std::vector<qint64>> coz(const std::vector<qint64>& adetler1,
                                                const std::vector<qint64>& adetler2, const Degerler& degerler);
};
