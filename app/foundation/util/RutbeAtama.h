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
// whatever the size.
class RutbeAtama
{
public:
    static constexpr std::size_t olcutSayisi = 24;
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
        std::vector<qint64> adetler1; // items of each first-side kind
        std::vector<qint64> adetler2; // of each second-side kind
        int merkezSayisi = 0;
        std::vector<Bag> baglar;
        // (hub, second-side kind): the hub reaches the kind.
        std::vector<std::pair<int, int>> merkezBaglari;
    };

    struct Cift
    {
        int ilk = 0;
        int ikinci = 0;
        qint64 adet = 0;
    };

    // How many items of each first-side kind pair with each second-side kind.
    // A hub's pairs join its first-side kinds in their order with its
    // second-side kinds in theirs. Pairs in the order of the first side's
    // kinds, then the second's.
    static std::vector<Cift> coz(const Ag& ag);
};
