#pragma once

#include <QtGlobal>
#include <array>
#include <vector>

// The pairing of two sides' kinds of items where the strongest evidence
// decides first: each pair is worth a vector of criteria, the first the most
// important, and the pairing's worth is the sum of its pairs' vectors
// compared criterion by criterion. With one criterion for each pattern of
// agreement, from the best pattern down, this is the rank-maximal pairing:
// the most pairs of the best pattern, then of the next, and so on, so one
// pair that agrees more outweighs any number of pairs that agree less.
//
// A pair is made only where it adds worth. Kinds may meet directly or
// through a hub: a first-side kind reaches a hub at a worth and the hub
// reaches second-side kinds at no cost, so that thousands of items that may
// all pair with each other (one school number shared by a whole year) cost
// their links to a few hubs, not every pair.
//
// Minimum-cost flow by the primal-dual method: shortest paths (Dijkstra
// over reduced costs), then as many paths as the shortest ones allow. Exact
// whatever the size. The order of the lists then decides among the best
// pairings: the potentials of the optimum tell the arcs every best pairing
// may use, and cycles of such arcs move the flow without losing worth.
class RutbeAtama
{
public:
    // One criterion for each pattern of agreement, and one for pairs alike
    // in every field as written.
    static constexpr std::size_t olcutSayisi = 25;
    // The worth of a pair: criteria first to last, each deciding before any
    // later one counts.
    using Deger = std::array<qint32, olcutSayisi>;

    struct Bag
    {
        int ilk = 0;        // a first-side kind
        int hedef = 0;      // a second-side kind, or a hub
        bool merkez = false; // hedef names a hub
        Deger deger{};
    };

    struct Ag
    {
        // The items of each kind, by their places in their list, in order;
        // places of both sides' lists are compared only within a side.
        std::vector<std::vector<qint64>> ogeler1;
        std::vector<std::vector<qint64>> ogeler2;
        int merkezSayisi = 0;
        std::vector<Bag> baglar;
        // (hub, second-side kind): the hub reaches the kind.
        std::vector<std::pair<int, int>> merkezBaglari;
    };

    // The pairs of items (their places) of the best pairing. Among pairings
    // of equal worth, the first side's items in their order each take the
    // earliest second-side item they can: the same pairs whether the kinds
    // meet directly or through hubs, and whatever items share a kind.
    static std::vector<std::pair<qint64, qint64>> coz(const Ag& ag);
};
