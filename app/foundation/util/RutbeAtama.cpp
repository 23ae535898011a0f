#include "foundation/util/RutbeAtama.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <unordered_map>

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


namespace {

// The best pairing's items in the order of the lists: each first-side item
// in turn takes the earliest second-side item that a best pairing still
// allows. With potentials that leave every residual arc a non-negative
// reduced cost, the best pairings are the flows over arcs of reduced cost 0
// ("tight"): a unit moves to another tight route without losing worth
// exactly where a cycle of tight residual arcs closes it.
class Sirayla
{
public:
    Sirayla(::Ag& ag, const RutbeAtama::Ag& girdi, std::vector<Deger>& pot, int kaynak, int hedef, int n1, int nm,
            int n2)
        : _ag(ag), _girdi(girdi), _pot(pot), _kaynak(kaynak), _hedef(hedef), _n1(n1), _nm(nm), _n2(n2)
    {
    }

    template <class EnKisalar>
    std::vector<std::pair<qint64, qint64>> ciftler(const EnKisalar& enKisalar, const std::vector<Deger>& uzaklik,
                                                   const std::vector<char>& ulasildi)
    {
        _akis = 0;
        for (const Yay& y : _ag.yaylar(_kaynak))
            _akis += _akisi(y);
        _potansiyelleriBitir(enKisalar, uzaklik, ulasildi);
        _hazirla();
        std::vector<std::pair<qint64, int>> sira1;
        for (int a = 0; a < _n1; ++a)
            for (const qint64 yer : _girdi.ogeler1[std::size_t(a)])
                sira1.push_back({yer, a});
        std::sort(sira1.begin(), sira1.end());
        std::vector<std::pair<qint64, qint64>> sonuc;
        for (const auto& [yer, a] : sira1)
            if (const int b = _birimEsle(a); b >= 0)
                sonuc.push_back({yer, _sonrakiAl(b)});
        return sonuc;
    }

private:
    int _ilk(int a) const { return 1 + a; }
    int _merkez(int h) const { return 1 + _n1 + h; }
    int _ikinci(int b) const { return 1 + _n1 + _nm + b; }
    bool _ikinciMi(int v) const { return v >= _ikinci(0) && v < _hedef; }
    bool _merkezMi(int v) const { return v >= _merkez(0) && v < _ikinci(0); }

    bool _siki(int u, const Yay& y) const { return y.kapasite > 0 && sifir(_ag.indirgenmis(_pot, u, y)); }
    bool _geriSiki() const { return sifir(cikar(_pot[std::size_t(_hedef)], _pot[std::size_t(_kaynak)])); }
    // The flow on an arc: its twin's residual capacity.
    qint64 _akisi(const Yay& y) { return _ag.ikizi(y).kapasite; }
    // One unit of flow on the arc leaves with its items.
    void _birimCikar(const Yay& y) { --_ag.ikizi(y).kapasite; }

    // Shortest distances once more, the flow allowed back from the source to
    // the sink: potentials under which the give-back arcs are tight too.
    template <class EnKisalar>
    void _potansiyelleriBitir(const EnKisalar& enKisalar, const std::vector<Deger>& uzaklik,
                              const std::vector<char>& ulasildi)
    {
        enKisalar(_akis > 0);
        Deger enBuyuk = cikar(_pot[std::size_t(_kaynak)], _pot[std::size_t(_hedef)]);
        for (std::size_t v = 0; v < _pot.size(); ++v)
            if (ulasildi[v] && enBuyuk < uzaklik[v])
                enBuyuk = uzaklik[v];
        for (std::size_t v = 0; v < _pot.size(); ++v)
            _pot[v] = topla(_pot[v], ulasildi[v] ? uzaklik[v] : enBuyuk);
    }

    void _hazirla()
    {
        const auto boy = std::size_t(_ag.boyut());
        _gorulen.assign(boy, 0);
        _sonraki.assign(boy, {-1, -1});
        _sonrakiYer.assign(std::size_t(_n2), 0);
        _merkezSiralari.assign(std::size_t(_nm), {});
        _merkezleri.assign(std::size_t(_n2), {});
        _hedefYayi.assign(std::size_t(_n2), -1);
        for (int b = 0; b < _n2; ++b) {
            const auto& l = _ag.yaylar(_ikinci(b));
            for (std::size_t k = 0; k < l.size(); ++k)
                if (l[k].hedef == _hedef)
                    _hedefYayi[std::size_t(b)] = int(k);
        }
        for (int h = 0; h < _nm; ++h) {
            const auto& l = _ag.yaylar(_merkez(h));
            for (std::size_t k = 0; k < l.size(); ++k) {
                if (!_ikinciMi(l[k].hedef))
                    continue;
                const int b = l[k].hedef - _ikinci(0);
                _merkezYayi[_merkezAnahtari(h, b)] = int(k);
                if (_siki(_merkez(h), l[k])) {
                    _merkezleri[std::size_t(b)].push_back(h);
                    if (!_girdi.ogeler2[std::size_t(b)].empty())
                        _merkezSiralari[std::size_t(h)].insert({_girdi.ogeler2[std::size_t(b)].front(), b});
                }
            }
        }
    }

    quint64 _merkezAnahtari(int h, int b) const { return quint64(h) * quint64(_n2) + quint64(b); }

    // The place of the next unpaired item of kind b, or -1.
    qint64 _siradaki(int b) const
    {
        const auto& l = _girdi.ogeler2[std::size_t(b)];
        const std::size_t k = _sonrakiYer[std::size_t(b)];
        return k < l.size() ? l[k] : -1;
    }

    qint64 _sonrakiAl(int b)
    {
        const qint64 yer = _siradaki(b);
        for (const int h : _merkezleri[std::size_t(b)])
            _merkezSiralari[std::size_t(h)].erase({yer, b});
        ++_sonrakiYer[std::size_t(b)];
        if (const qint64 s = _siradaki(b); s >= 0)
            for (const int h : _merkezleri[std::size_t(b)])
                _merkezSiralari[std::size_t(h)].insert({s, b});
        return yer;
    }

    // A route from a first-side kind to a second-side one: a direct arc, or
    // an arc to a hub and the hub's arc on.
    struct Yol
    {
        int b = -1;
        int yay = -1;       // in a's list
        int merkezYay = -1; // in the hub's list, or -1
        qint64 yer = -1;
        bool akisli = false;
    };

    // Each first-side item in turn: the kind of the second-side item it
    // takes, or -1 where a best pairing leaves it alone.
    int _birimEsle(int a)
    {
        const int u = _ilk(a);
        Yay& kaynakYayi = _ag.yaylar(_kaynak)[std::size_t(a)];
        std::optional<Yol> secilen = _enErken(a, false);
        if (!secilen || !secilen->akisli) {
            _geriAra(u);
            secilen = _enErken(a, true);
        }
        if (!secilen) {
            // Left alone: one unit of the kind's supply goes unused.
            if (kaynakYayi.kapasite > 0)
                --kaynakYayi.kapasite;
            return -1;
        }
        auto& l = _ag.yaylar(u);
        if (!secilen->akisli) {
            // Around the cycle: a, its route to b, and b's way back to a.
            _it(u, secilen->yay, 1);
            if (secilen->merkezYay >= 0)
                _it(l[std::size_t(secilen->yay)].hedef, secilen->merkezYay, 1);
            for (int v = _ikinci(secilen->b); v != u;) {
                const auto [w, k] = _sonraki[std::size_t(v)];
                if (k < 0)
                    _akis += v == _hedef ? 1 : -1; // the give-back arc
                else
                    _it(v, k, 1);
                v = w;
            }
        }
        // The unit leaves the flow with its items.
        _birimCikar(kaynakYayi);
        _birimCikar(l[std::size_t(secilen->yay)]);
        if (secilen->merkezYay >= 0) {
            const int h = l[std::size_t(secilen->yay)].hedef;
            _birimCikar(_ag.yaylar(h)[std::size_t(secilen->merkezYay)]);
        }
        _birimCikar(_ag.yaylar(_ikinci(secilen->b))[std::size_t(_hedefYayi[std::size_t(secilen->b)])]);
        --_akis;
        return secilen->b;
    }

    void _it(int u, int k, qint64 miktar)
    {
        Yay& y = _ag.yaylar(u)[std::size_t(k)];
        y.kapasite -= miktar;
        _ag.ikizi(y).kapasite += miktar;
    }

    // The earliest second-side item a's tight routes reach: with `gecerli`,
    // only those a best pairing allows (a unit already there, or a cycle
    // back to a found by _geriAra); without, any, telling whether a unit is
    // already there.
    std::optional<Yol> _enErken(int a, bool gecerli)
    {
        const int u = _ilk(a);
        const auto& l = _ag.yaylar(u);
        std::optional<Yol> en;
        const auto aday = [&](const Yol& y) {
            if (!en || y.yer < en->yer || (y.yer == en->yer && y.akisli && !en->akisli))
                en = y;
        };
        for (std::size_t k = 0; k < l.size(); ++k) {
            const Yay& y = l[k];
            if (y.hedef == _kaynak || !sifir(_ag.indirgenmis(_pot, u, y)))
                continue;
            const qint64 akis = _akisi(y);
            if (_ikinciMi(y.hedef)) {
                const int b = y.hedef - _ikinci(0);
                const qint64 yer = _siradaki(b);
                if (yer < 0)
                    continue;
                const bool akisli = akis > 0;
                if (!gecerli || akisli || _gorulen[std::size_t(y.hedef)])
                    aday({b, int(k), -1, yer, akisli});
                continue;
            }
            const int h = y.hedef - _merkez(0);
            for (const auto& [yer, b] : _merkezSiralari[std::size_t(h)]) {
                if (en && yer > en->yer)
                    break;
                const int mk = _merkezYayi.at(_merkezAnahtari(h, b));
                const bool akisli = akis > 0 && _akisi(_ag.yaylar(y.hedef)[std::size_t(mk)]) > 0;
                if (!gecerli) {
                    // The earliest only; whether a unit is there decides
                    // between a quick take and a search.
                    aday({b, int(k), mk, yer, akisli});
                    break;
                }
                if (akisli || _gorulen[std::size_t(_ikinci(b))]) {
                    aday({b, int(k), mk, yer, akisli});
                    break;
                }
            }
        }
        if (en && !gecerli && !en->akisli) {
            // Another route to the same item may carry a unit already.
            const int b = en->b;
            for (std::size_t k = 0; k < l.size(); ++k) {
                const Yay& y = l[k];
                if (y.hedef == _kaynak || _akisi(y) <= 0 || !sifir(_ag.indirgenmis(_pot, u, y)))
                    continue;
                if (y.hedef == _ikinci(b))
                    return Yol{b, int(k), -1, en->yer, true};
                if (_merkezMi(y.hedef)) {
                    const auto it = _merkezYayi.find(_merkezAnahtari(y.hedef - _merkez(0), b));
                    if (it != _merkezYayi.end()) {
                        const Yay& m = _ag.yaylar(y.hedef)[std::size_t(it->second)];
                        if (_siki(y.hedef, m) && _akisi(m) > 0)
                            return Yol{b, int(k), it->second, en->yer, true};
                    }
                }
            }
        }
        return en;
    }

    // Every node from which tight residual arcs lead to u, each with its next
    // step towards u.
    void _geriAra(int u)
    {
        std::fill(_gorulen.begin(), _gorulen.end(), 0);
        std::queue<int> kuyruk;
        _gorulen[std::size_t(u)] = 1;
        kuyruk.push(u);
        const auto gor = [&](int v, int w, int k) {
            if (_gorulen[std::size_t(v)])
                return;
            _gorulen[std::size_t(v)] = 1;
            _sonraki[std::size_t(v)] = {w, k};
            kuyruk.push(v);
        };
        while (!kuyruk.empty()) {
            const int w = kuyruk.front();
            kuyruk.pop();
            for (const Yay& y : _ag.yaylar(w)) {
                const Yay& geri = _ag.ikizi(y); // y.hedef -> w
                if (!_gorulen[std::size_t(y.hedef)] && _siki(y.hedef, geri))
                    gor(y.hedef, w, y.ikiz);
            }
            // The give-back arcs: sink to source always, source to sink
            // while there is flow.
            if (w == _kaynak && _geriSiki())
                gor(_hedef, _kaynak, -1);
            if (w == _hedef && _akis > 0 && _geriSiki())
                gor(_kaynak, _hedef, -1);
        }
    }

    ::Ag& _ag;
    const RutbeAtama::Ag& _girdi;
    std::vector<Deger>& _pot;
    const int _kaynak, _hedef, _n1, _nm, _n2;
    qint64 _akis = 0;
    std::vector<char> _gorulen;
    std::vector<std::pair<int, int>> _sonraki;
    std::vector<std::size_t> _sonrakiYer;
    std::vector<std::set<std::pair<qint64, int>>> _merkezSiralari;
    std::vector<std::vector<int>> _merkezleri;
    std::vector<int> _hedefYayi;
    std::unordered_map<quint64, int> _merkezYayi;
};

} // namespace

std::vector<std::pair<qint64, qint64>> RutbeAtama::coz(const Ag& girdi)
{
    const int n1 = int(girdi.ogeler1.size());
    const int n2 = int(girdi.ogeler2.size());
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
        ag.ekle(kaynak, ilk(i), qint64(girdi.ogeler1[std::size_t(i)].size()), 0);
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
        ag.ekle(ikinci(j), hedef, qint64(girdi.ogeler2[std::size_t(j)].size()), 0);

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
    // Shortest paths over reduced costs. `geriVer`: the flow may also go
    // back from the source to the sink at no cost (a pairing given up).
    const auto enKisalar = [&](bool geriVer) {
        std::fill(ulasildi.begin(), ulasildi.end(), 0);
        std::priority_queue<Kayit, std::vector<Kayit>, std::greater<>> kuyruk;
        uzaklik[kaynak] = Deger{};
        ulasildi[kaynak] = 1;
        kuyruk.push({Deger{}, kaynak});
        std::fill(bitti.begin(), bitti.end(), 0);
        const auto gevset = [&](const Deger& yeni, int v) {
            if (!ulasildi[std::size_t(v)] || yeni < uzaklik[std::size_t(v)]) {
                uzaklik[std::size_t(v)] = yeni;
                ulasildi[std::size_t(v)] = 1;
                kuyruk.push({yeni, v});
            }
        };
        while (!kuyruk.empty()) {
            const auto [d, u] = kuyruk.top();
            kuyruk.pop();
            if (bitti[std::size_t(u)])
                continue;
            bitti[std::size_t(u)] = 1;
            for (const Yay& y : ag.yaylar(u)) {
                if (y.kapasite <= 0 || bitti[std::size_t(y.hedef)])
                    continue;
                gevset(topla(d, indirgenmis(u, y)), y.hedef);
            }
            if (u == kaynak && geriVer && !bitti[std::size_t(hedef)])
                gevset(topla(d, cikar(pot[kaynak], pot[std::size_t(hedef)])), hedef);
        }
    };
    for (;;) {
        enKisalar(false);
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

    return Sirayla(ag, girdi, pot, kaynak, hedef, n1, nm, n2).ciftler(enKisalar, uzaklik, ulasildi);
}
