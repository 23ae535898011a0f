#include "foundation/util/RutbeAtama.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <queue>

namespace {

using Deger = RutbeAtama::Deger;

Deger topla(const Deger& a, const Deger& b)
{
    Deger c;
    for (std::size_t k = 0; k < c.size(); ++k)
        c[k] = a[k] + b[k];
    return c;
}

Deger cikar(const Deger& a, const Deger& b)
{
    Deger c;
    for (std::size_t k = 0; k < c.size(); ++k)
        c[k] = a[k] - b[k];
    return c;
}

Deger eksi(const Deger& a)
{
    return cikar(Deger{}, a);
}

bool sifir(const Deger& a)
{
    return std::all_of(a.cbegin(), a.cend(), [](qint32 x) { return x == 0; });
}

bool negatif(const Deger& a)
{
    return a < Deger{};
}

// One arc of the residual network and its twin in the other direction. Its
// cost is one of the network's few costs, by number: minus for the twin's.
struct Yay
{
    int hedef;
    int ikiz;
    qint64 kapasite;
    int maliyet;
};

class Ag
{
public:
    explicit Ag(int dugumler) : _yaylar(std::size_t(dugumler)), _maliyetler(1) {}

    // The number of a cost, the same for equal costs.
    int maliyetNo(const Deger& maliyet)
    {
        if (sifir(maliyet))
            return 0;
        const auto [it, yeni] = _numaralar.try_emplace(maliyet, int(_maliyetler.size()));
        if (yeni)
            _maliyetler.push_back(maliyet);
        return it->second;
    }

    // The index of the arc in u's list.
    int ekle(int u, int v, qint64 kapasite, int maliyet)
    {
        auto& a = _yaylar[std::size_t(u)];
        auto& b = _yaylar[std::size_t(v)];
        a.push_back({v, int(b.size()), kapasite, maliyet});
        b.push_back({u, int(a.size()) - 1, 0, -maliyet});
        return int(a.size()) - 1;
    }

    Deger maliyet(const Yay& y) const
    {
        const Deger& c = _maliyetler[std::size_t(std::abs(y.maliyet))];
        return y.maliyet >= 0 ? c : eksi(c);
    }

    // pot(u) + cost - pot(v) for the arc y out of u.
    Deger indirgenmis(const std::vector<Deger>& pot, int u, const Yay& y) const
    {
        const Deger& p = pot[std::size_t(u)];
        const Deger& q = pot[std::size_t(y.hedef)];
        const Deger& c = _maliyetler[std::size_t(std::abs(y.maliyet))];
        Deger d;
        if (y.maliyet >= 0)
            for (std::size_t k = 0; k < d.size(); ++k)
                d[k] = p[k] + c[k] - q[k];
        else
            for (std::size_t k = 0; k < d.size(); ++k)
                d[k] = p[k] - c[k] - q[k];
        return d;
    }

    std::vector<Yay>& yaylar(int u) { return _yaylar[std::size_t(u)]; }
    const Yay& yay(int u, int i) const { return _yaylar[std::size_t(u)][std::size_t(i)]; }
    Yay& ikizi(const Yay& y) { return _yaylar[std::size_t(y.hedef)][std::size_t(y.ikiz)]; }
    int boyut() const { return int(_yaylar.size()); }

private:
    std::vector<std::vector<Yay>> _yaylar;
    std::vector<Deger> _maliyetler;
    std::map<Deger, int> _numaralar;
};

constexpr qint64 sinirsiz = std::numeric_limits<qint64>::max() / 4;

} // namespace

std::vector<RutbeAtama::Cift> RutbeAtama::coz(const Ag& girdi)
{
    const int n1 = int(girdi.adetler1.size());
    const int n2 = int(girdi.adetler2.size());
    const int nm = girdi.merkezSayisi;
    // Nodes: the source, the first side's kinds, the hubs, the second
    // side's kinds, the sink. A pair costs minus its worth.
    const int kaynak = 0;
    const auto ilk = [](int i) { return 1 + i; };
    const auto merkez = [n1](int h) { return 1 + n1 + h; };
    const auto ikinci = [n1, nm](int j) { return 1 + n1 + nm + j; };
    const int hedef = 1 + n1 + nm + n2;
    ::Ag ag(hedef + 1);

    for (int i = 0; i < n1; ++i)
        ag.ekle(kaynak, ilk(i), girdi.adetler1[std::size_t(i)], 0);
    std::vector<std::pair<int, int>> bagYeri; // (node, arc) of each given link
    bagYeri.reserve(girdi.baglar.size());
    for (const Bag& b : girdi.baglar) {
        const int v = b.merkez ? merkez(b.hedef) : ikinci(b.hedef);
        bagYeri.push_back({ilk(b.ilk), ag.ekle(ilk(b.ilk), v, sinirsiz, ag.maliyetNo(eksi(b.deger)))});
    }
    std::vector<std::pair<int, int>> merkezYeri;
    merkezYeri.reserve(girdi.merkezBaglari.size());
    for (const auto& [h, j] : girdi.merkezBaglari)
        merkezYeri.push_back({merkez(h), ag.ekle(merkez(h), ikinci(j), sinirsiz, 0)});
    for (int j = 0; j < n2; ++j)
        ag.ekle(ikinci(j), hedef, girdi.adetler2[std::size_t(j)], 0);

    // Potentials that make every cost of the first network non-negative:
    // its arcs only go forward (source, kinds, hubs, kinds, sink), so one
    // pass in that order finds the shortest distances.
    const int dugumler = ag.boyut();
    std::vector<Deger> pot(std::size_t(dugumler), Deger{});
    std::vector<char> bilinen(std::size_t(dugumler), 0);
    const auto indir = [&](int v, const Deger& d) {
        if (!bilinen[std::size_t(v)] || d < pot[std::size_t(v)]) {
            pot[std::size_t(v)] = d;
            bilinen[std::size_t(v)] = 1;
        }
    };
    for (int u = 0; u < dugumler; ++u) {
        if (!bilinen[std::size_t(u)]) {
            pot[std::size_t(u)] = Deger{};
            bilinen[std::size_t(u)] = 1;
        }
        for (const Yay& y : ag.yaylar(u))
            if (y.kapasite > 0)
                indir(y.hedef, topla(pot[std::size_t(u)], ag.maliyet(y)));
    }

    const auto indirgenmis = [&](int u, const Yay& y) { return ag.indirgenmis(pot, u, y); };

    const auto boy = static_cast<std::size_t>(dugumler);
    std::vector<Deger> uzaklik(boy);
    std::vector<char> ulasildi(boy);
    std::vector<char> bitti(boy);
    std::vector<int> seviye(boy);
    std::vector<std::size_t> sira(boy);
    using Kayit = std::pair<Deger, int>;
    for (;;) {
        // Shortest paths over reduced costs.
        std::fill(ulasildi.begin(), ulasildi.end(), 0);
        std::priority_queue<Kayit, std::vector<Kayit>, std::greater<>> kuyruk;
        uzaklik[kaynak] = Deger{};
        ulasildi[kaynak] = 1;
        kuyruk.push({Deger{}, kaynak});
        std::fill(bitti.begin(), bitti.end(), 0);
        while (!kuyruk.empty()) {
            const auto [d, u] = kuyruk.top();
            kuyruk.pop();
            if (bitti[std::size_t(u)])
                continue;
            bitti[std::size_t(u)] = 1;
            for (const Yay& y : ag.yaylar(u)) {
                if (y.kapasite <= 0 || bitti[std::size_t(y.hedef)])
                    continue;
                const Deger yeni = topla(d, indirgenmis(u, y));
                if (!ulasildi[std::size_t(y.hedef)] || yeni < uzaklik[std::size_t(y.hedef)]) {
                    uzaklik[std::size_t(y.hedef)] = yeni;
                    ulasildi[std::size_t(y.hedef)] = 1;
                    kuyruk.push({yeni, y.hedef});
                }
            }
        }
        if (!ulasildi[std::size_t(hedef)])
            break;
        // The path's own cost: a pair that adds nothing is not made.
        const Deger enKisa = uzaklik[std::size_t(hedef)];
        if (!negatif(cikar(topla(enKisa, pot[std::size_t(hedef)]), pot[kaynak])))
            break;
        for (int v = 0; v < dugumler; ++v) {
            const bool yakin = ulasildi[std::size_t(v)] && uzaklik[std::size_t(v)] < enKisa;
            pot[std::size_t(v)] = topla(pot[std::size_t(v)], yakin ? uzaklik[std::size_t(v)] : enKisa);
        }

        // Every path of reduced cost 0 is a shortest one: as many as fit,
        // by levels so that no cycle of such arcs is walked.
        const auto uygun = [&](int u, const Yay& y) { return y.kapasite > 0 && sifir(indirgenmis(u, y)); };
        for (;;) {
            std::fill(seviye.begin(), seviye.end(), -1);
            std::queue<int> bfs;
            seviye[kaynak] = 0;
            bfs.push(kaynak);
            while (!bfs.empty()) {
                const int u = bfs.front();
                bfs.pop();
                for (const Yay& y : ag.yaylar(u))
                    if (seviye[std::size_t(y.hedef)] < 0 && uygun(u, y)) {
                        seviye[std::size_t(y.hedef)] = seviye[std::size_t(u)] + 1;
                        bfs.push(y.hedef);
                    }
            }
            if (seviye[std::size_t(hedef)] < 0)
                break;
            // Depth first along the levels, with a stack of our own: a path
            // may run through thousands of kinds.
            std::fill(sira.begin(), sira.end(), 0);
            std::vector<std::pair<int, std::size_t>> yol;
            int u = kaynak;
            for (;;) {
                if (u == hedef) {
                    qint64 miktar = sinirsiz;
                    for (const auto& [x, k] : yol)
                        miktar = std::min(miktar, ag.yaylar(x)[k].kapasite);
                    for (const auto& [x, k] : yol) {
                        Yay& y = ag.yaylar(x)[k];
                        y.kapasite -= miktar;
                        ag.ikizi(y).kapasite += miktar;
                    }
                    yol.clear();
                    u = kaynak;
                    continue;
                }
                auto& liste = ag.yaylar(u);
                std::size_t& k = sira[std::size_t(u)];
                while (k < liste.size()
                       && (seviye[std::size_t(liste[k].hedef)] != seviye[std::size_t(u)] + 1 || !uygun(u, liste[k])))
                    ++k;
                if (k < liste.size()) {
                    yol.push_back({u, k});
                    u = liste[k].hedef;
                    continue;
                }
                if (u == kaynak)
                    break;
                // A dead end: no path goes on from here in this round.
                seviye[std::size_t(u)] = -1;
                u = yol.back().first;
                yol.pop_back();
                ++sira[std::size_t(u)];
            }
        }
    }

    // The pairs: direct links as they are, a hub's in the order of both sides.
    std::map<std::pair<int, int>, qint64> ciftler;
    std::vector<std::vector<std::pair<int, qint64>>> girenler(static_cast<std::size_t>(nm));
    std::vector<std::vector<std::pair<int, qint64>>> cikanlar(static_cast<std::size_t>(nm));
    for (std::size_t b = 0; b < girdi.baglar.size(); ++b) {
        const Yay& y = ag.yay(bagYeri[b].first, bagYeri[b].second);
        const qint64 akis = ag.yay(y.hedef, y.ikiz).kapasite;
        if (akis <= 0)
            continue;
        const Bag& bag = girdi.baglar[b];
        if (bag.merkez)
            girenler[std::size_t(bag.hedef)].push_back({bag.ilk, akis});
        else
            ciftler[{bag.ilk, bag.hedef}] += akis;
    }
    for (std::size_t b = 0; b < girdi.merkezBaglari.size(); ++b) {
        const Yay& y = ag.yay(merkezYeri[b].first, merkezYeri[b].second);
        const qint64 akis = ag.yay(y.hedef, y.ikiz).kapasite;
        if (akis > 0)
            cikanlar[std::size_t(girdi.merkezBaglari[b].first)].push_back({girdi.merkezBaglari[b].second, akis});
    }
    for (int h = 0; h < nm; ++h) {
        auto& g = girenler[std::size_t(h)];
        auto& c = cikanlar[std::size_t(h)];
        std::sort(g.begin(), g.end());
        std::sort(c.begin(), c.end());
        std::size_t a = 0, b = 0;
        while (a < g.size() && b < c.size()) {
            const qint64 m = std::min(g[a].second, c[b].second);
            ciftler[{g[a].first, c[b].first}] += m;
            if ((g[a].second -= m) == 0)
                ++a;
            if ((c[b].second -= m) == 0)
                ++b;
        }
    }
    std::vector<Cift> sonuc;
    sonuc.reserve(ciftler.size());
    for (const auto& [k, adet] : ciftler)
        sonuc.push_back({k.first, k.second, adet});
    return sonuc;
}
