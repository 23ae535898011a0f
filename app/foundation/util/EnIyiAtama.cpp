/*
 * Solves a worth-maximising pairing of counted kinds as a minimum-cost flow. Potentials are first
 * set so that every link starts with a non-negative reduced cost; each round then finds the
 * cheapest path from source to sink, folds the distances into the potentials and sends as much as
 * the path carries. A later path may run back over a pair already made and undo it. The rounds end
 * when the sink cannot be reached or the next path would add no worth.
 */
#include "foundation/util/EnIyiAtama.h"

#include <algorithm>
#include <limits>

std::vector<std::vector<qint64>> EnIyiAtama::coz(const std::vector<qint64>& adetler1,
                                                 const std::vector<qint64>& adetler2, const Degerler& degerler)
{
    const std::size_t n1 = adetler1.size();
    const std::size_t n2 = adetler2.size();
    std::vector<std::vector<qint64>> akis(n1, std::vector<qint64>(n2, 0));
    if (n1 == 0 || n2 == 0)
        return akis;
    // Nodes: the source, the first side's kinds, the second's, the sink. A
    // pair costs minus its worth; the flow stops where a path no longer pays.
    const std::size_t kaynak = 0;
    // With n1 = 2 and n2 = 3 the source is 0, the first side 1 and 2, the second 3 to 5, the sink
    // 6.
    const std::size_t hedef = n1 + n2 + 1;
    const std::size_t dugumler = n1 + n2 + 2;
    const auto ilk = [](std::size_t i) { return 1 + i; };
    const auto ikinci = [n1](std::size_t j) { return 1 + n1 + j; };
    std::vector<qint64> kalan1 = adetler1;
    std::vector<qint64> kalan2 = adetler2;

    // Potentials that make every cost of the first graph non-negative.
    std::vector<Deger> pot(dugumler, 0);
    bool bagVar = false;
    for (std::size_t j = 0; j < n2; ++j) {
        // Links worth 5 and 3 into one kind give it potential -5, so their reduced costs start at
        // 0 and 2.
        Deger enAz = 0;
        for (std::size_t i = 0; i < n1; ++i)
            if (degerler[i][j]) {
                enAz = std::min(enAz, -*degerler[i][j]);
                bagVar = true;
            }
        pot[ikinci(j)] = enAz;
        pot[hedef] = std::min(pot[hedef], enAz);
    }
    if (!bagVar)
        return akis;

    const Deger sonsuz = std::numeric_limits<Deger>::max() / 4;
    std::vector<Deger> uzaklik(dugumler);
    std::vector<std::size_t> onceki(dugumler);
    std::vector<char> bitti(dugumler);
    for (;;) {
        std::fill(uzaklik.begin(), uzaklik.end(), sonsuz);
        std::fill(bitti.begin(), bitti.end(), 0);
        uzaklik[kaynak] = 0;
        const auto gevset = [&](std::size_t u, std::size_t v, Deger maliyet) {
            const Deger d = uzaklik[u] + maliyet + pot[u] - pot[v];
            if (d < uzaklik[v]) {
                uzaklik[v] = d;
                onceki[v] = u;
            }
        };
        for (;;) {
            std::size_t u = dugumler;
            for (std::size_t v = 0; v < dugumler; ++v)
                if (!bitti[v] && uzaklik[v] < sonsuz && (u == dugumler || uzaklik[v] < uzaklik[u]))
                    u = v;
            if (u == dugumler || u == hedef)
                break;
            bitti[u] = 1;
            if (u == kaynak) {
                for (std::size_t i = 0; i < n1; ++i)
                    if (kalan1[i] > 0)
                        gevset(u, ilk(i), 0);
            } else if (u <= n1) {
                const std::size_t i = u - 1;
                for (std::size_t j = 0; j < n2; ++j)
                    if (degerler[i][j])
                        gevset(u, ikinci(j), -*degerler[i][j]);
            } else {
                const std::size_t j = u - 1 - n1;
                // Going back over a made pair gives its worth back as a cost; a pair is made only
                // over a link that has a worth, so the read needs no check.
                for (std::size_t i = 0; i < n1; ++i)
                    if (akis[i][j] > 0)
                        gevset(u, ilk(i), *degerler[i][j]);
                if (kalan2[j] > 0)
                    gevset(u, hedef, 0);
            }
        }
        if (uzaklik[hedef] >= sonsuz)
            break;
        // The path's own cost: a pair that adds nothing is not made.
        if (uzaklik[hedef] + pot[hedef] - pot[kaynak] >= 0)
            break;
        // The search stops at the sink, so farther nodes may hold distances that are not final;
        // capping at the sink's distance keeps reduced costs non-negative for the next round.
        for (std::size_t v = 0; v < dugumler; ++v)
            pot[v] += std::min(uzaklik[v], uzaklik[hedef]);

        // Links between kinds have no limit of their own; the path is bound by the items left at
        // both ends and by any pair it undoes.
        qint64 miktar = std::numeric_limits<qint64>::max();
        for (std::size_t v = hedef; v != kaynak; v = onceki[v]) {
            const std::size_t u = onceki[v];
            if (u == kaynak)
                miktar = std::min(miktar, kalan1[v - 1]);
            else if (v == hedef)
                miktar = std::min(miktar, kalan2[u - 1 - n1]);
            else if (u > n1) // back along a pair already made
                miktar = std::min(miktar, akis[v - 1][u - 1 - n1]);
        }
        for (std::size_t v = hedef; v != kaynak; v = onceki[v]) {
            const std::size_t u = onceki[v];
            if (u == kaynak)
                kalan1[v - 1] -= miktar;
            else if (v == hedef)
                kalan2[u - 1 - n1] -= miktar;
            else if (u > n1)
                akis[v - 1][u - 1 - n1] -= miktar;
            else
                akis[u - 1][v - 1 - n1] += miktar;
        }
    }
    return akis;
}
