#pragma once

#include "foundation/entities/Esitlenebilir.h"
#include "foundation/entities/UniqEntity.h"
#include "foundation/util/EnIyiAtama.h"
#include "foundation/util/RutbeAtama.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <ranges>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

// Three-way comparison of an existing and a new list: which new items have no
// existing counterpart (to add), which existing ones have no new counterpart
// (to remove), and for each existing item its new counterpart (to update).
// Two items match when isEsit holds, or the optional second rule.
//
// The pairing is one to one: an existing item takes at most one new item and
// a new item updates at most one existing item. Existing items are taken in
// their order, each pairing with the first new item that matches it and is
// not yet taken, so items that match alike (two teachers of one name) pair
// in the order of the two lists; a new item left over is added, never
// dropped because an earlier one took its match.
template <class T>
class ListeKiyaslama
{
    static_assert(std::is_base_of_v<Esitlenebilir, T>, "items must be Esitlenebilir");

public:
    using EsitlikFn = std::function<bool(const T&, const T&)>;
    template <class K>
    using AnahtarFn = std::function<std::optional<K>(const T&)>;

    // `ikinciKural` is called as (new item, existing item).
    ListeKiyaslama(QList<T> mevcutlar, QList<T> yeniler, const EsitlikFn& ikinciKural = {})
        : ListeKiyaslama(std::move(mevcutlar), std::move(yeniler), Ertele{})
    {
        UidDizini uidler = _uidDizini();
        for (qsizetype e = 0; e < _mevcutlar.size(); ++e) {
            const T& mevcut = _mevcutlar.at(e);
            qsizetype n = _ilkEsit(uidler, mevcut);
            if (ikinciKural) {
                const qsizetype sinir = n < 0 ? _yeniler.size() : n;
                for (qsizetype k = 0; k < sinir; ++k)
                    if (_yeniEsi.at(k) < 0 && ikinciKural(_yeniler.at(k), mevcut)) {
                        n = k;
                        break;
                    }
            }
            if (n >= 0)
                _eslestir(e, n);
        }
        _bitir();
    }

    // The second rule given as a key: two items match when both have a key
    // and the keys are equal. The results are those of the same rule given as
    // a test, found through an index of the new list instead of a search of
    // it for every existing item, so that lists of thousands stay quick.
    template <class K>
    static ListeKiyaslama anahtarIle(QList<T> mevcutlar, QList<T> yeniler, const AnahtarFn<K>& anahtar)
    {
        return anahtarlarIle<K>(std::move(mevcutlar), std::move(yeniler), {anahtar});
    }

    // Keys from the finest to the coarsest: the first key pairs what it can,
    // each next key pairs only items the keys before it left unpaired. So an
    // item that is exactly a new one (the same name and timetable) takes that
    // one even where a coarser key (the name in capitals) would have given it
    // an earlier new item.
    template <class K>
    static ListeKiyaslama anahtarlarIle(QList<T> mevcutlar, QList<T> yeniler, const QList<AnahtarFn<K>>& anahtarlar)
    {
        ListeKiyaslama k(std::move(mevcutlar), std::move(yeniler), Ertele{});
        UidDizini uidler = k._uidDizini();
        for (const AnahtarFn<K>& anahtar : anahtarlar)
            k._anahtarla(uidler, anahtar);
        k._bitir();
        return k;
    }

    // The score of a pair: its criteria, the most important first; each one
    // decides before any later one counts.
    using UyumPuani = std::array<qint32, 5>;

    // The rules of enCokUyumIle.
    template <class K, class O = int>
    struct EnCokUyum
    {
        // Keys that pair first, one after the other, as in anahtarlarIle
        // (the exact match).
        QList<AnahtarFn<K>> anahtarlar;
        // A stored and a new item may pair only where they share one of these.
        std::function<QList<K>(const T&)> baglar;
        // Items of one kind score alike against any other item.
        std::function<K(const T&)> tur;
        // (stored, new): the pair's score, or nothing where the two may not pair.
        std::function<std::optional<UyumPuani>(const T&, const T&)> puan;
        // A group of more kinds than can be weighed exactly goes best first:
        // by the features the two share, each worth its weight; then those
        // left pair in list order.
        std::function<QList<std::pair<O, quint64>>(const T&)> ozellikler;
    };

    // The keys first; then the same item (its uid); then, among the items
    // that may pair, the pairing as a whole that agrees most: the most pairs
    // agreeing in the first criterion, then in the second, and so on. Only
    // pairings of equal totals go by the order of both lists: the first
    // stored items with the first new ones. A group is solved exactly up to
    // tamCozumSiniri kinds of items on each side (a school's namesakes are
    // far fewer); a larger one goes best first.
    template <class K, class O = int>
    static ListeKiyaslama enCokUyumIle(QList<T> mevcutlar, QList<T> yeniler, const EnCokUyum<K, O>& kurallar)
    {
        ListeKiyaslama k(std::move(mevcutlar), std::move(yeniler), Ertele{});
        UidDizini uidler = k._uidDizini();
        for (const AnahtarFn<K>& anahtar : kurallar.anahtarlar)
            k._anahtarla(uidler, anahtar);
        for (qsizetype e = 0; e < k._mevcutlar.size(); ++e)
            if (k._mevcutEsi.at(e) < 0)
                if (const qsizetype n = k._ilkEsit(uidler, k._mevcutlar.at(e)); n >= 0)
                    k._eslestir(e, n);
        for (const auto& [mevcut, yeni] : k._gruplar(kurallar.baglar))
            if (!k._tamEsle(mevcut, yeni, kurallar))
                if (kurallar.ozellikler)
                    k._ozellikleEsle(mevcut, yeni, kurallar.ozellikler);
        k._bitir();
        return k;
    }

    static constexpr qsizetype tamCozumSiniri = 160;

    // The rules of enGucluIle.
    template <class K>
    struct EnGuclu
    {
        // A stored and a new item may pair only where they share one of these.
        std::function<QList<K>(const T&)> baglar;
        // (stored, new): the pair's worth, or nothing where the two may not pair.
        std::function<std::optional<RutbeAtama::Deger>(const T&, const T&)> deger;
        // Items of one kind are worth alike against any other item.
        std::function<K(const T&)> tur;
        // A family of hubs: a stored and a new item whose keys in it are
        // equal may pair, worth at least the family's worth; every pair the
        // rules allow meets in a family of its own worth.
        struct Aile
        {
            RutbeAtama::Deger deger{};
            AnahtarFn<K> mevcut;
            AnahtarFn<K> yeni;
        };
        QList<Aile> aileler;
        // The most items a side of a group weighed item by item.
        qsizetype tekTekSiniri = tamCozumSiniri;
    };

    // The same item (its uid) first; then, among the items that may pair,
    // the pairing whose pairs' worths add up to the most, the first criterion
    // deciding first (RutbeAtama). Ties go by the order of both lists: each
    // existing item in turn takes the earliest new item it can, the same
    // whether a group is weighed item by item (up to tamCozumSiniri a side)
    // or kind by kind through hubs.
    template <class K>
    static ListeKiyaslama enGucluIle(QList<T> mevcutlar, QList<T> yeniler, const EnGuclu<K>& kurallar)
    {
        ListeKiyaslama k(std::move(mevcutlar), std::move(yeniler), Ertele{});
        UidDizini uidler = k._uidDizini();
        for (qsizetype e = 0; e < k._mevcutlar.size(); ++e)
            if (const qsizetype n = k._ilkEsit(uidler, k._mevcutlar.at(e)); n >= 0)
                k._eslestir(e, n);
        for (const auto& [mevcut, yeni] : k._gruplar(kurallar.baglar)) {
            if (yeni.isEmpty())
                continue;
            if (mevcut.size() <= kurallar.tekTekSiniri && yeni.size() <= kurallar.tekTekSiniri)
                k._tekTekEsle(mevcut, yeni, kurallar);
            else
                k._merkezleEsle(mevcut, yeni, kurallar);
        }
        k._bitir();
        return k;
    }

    const QList<T>& mevcutlar() const { return _mevcutlar; }
    const QList<T>& yeniler() const { return _yeniler; }

    QList<T> eklenecekler;
    QList<T> silinecekler;
    QList<T> guncellenecekler;
    // For every entry of guncellenecekler: (index in the existing list, index
    // in the new list), in the order of the existing list.
    QList<std::pair<qsizetype, qsizetype>> eslesmeler;
    // For every entry of eklenecekler: its index in the new list.
    QList<qsizetype> eklenecekIndeksler;

private:
    struct Ertele
    {};
    ListeKiyaslama(QList<T> mevcutlar, QList<T> yeniler, Ertele)
        : _mevcutlar(std::move(mevcutlar)), _yeniler(std::move(yeniler)), _mevcutEsi(_mevcutlar.size(), -1),
          _yeniEsi(_yeniler.size(), -1)
    {
    }

    // Indices of the new list that share a value, in order; those already
    // paired are passed over as the search reaches them.
    struct Kuyruk
    {
        QList<qsizetype> indeksler;
        qsizetype bas = 0;

        qsizetype ilkBos(const QList<qsizetype>& yeniEsi)
        {
            while (bas < indeksler.size() && yeniEsi.at(indeksler.at(bas)) >= 0)
                ++bas;
            return bas < indeksler.size() ? indeksler.at(bas) : -1;
        }
    };

    // Records that keep the record base's isEsit are the same when their
    // uids are: those are looked up by uid instead of compared one by one.
    static constexpr bool _uidIleEsit = [] {
        if constexpr (std::is_base_of_v<UniqEntity, T>)
            return std::is_same_v<decltype(&T::isEsit), bool (UniqEntity::*)(const Esitlenebilir&) const>;
        else
            return false;
    }();
    using UidDizini = QHash<qint64, Kuyruk>;

    UidDizini _uidDizini() const
    {
        UidDizini dizin;
        if constexpr (_uidIleEsit) {
            dizin.reserve(_yeniler.size());
            for (qsizetype n = 0; n < _yeniler.size(); ++n)
                dizin[_yeniler.at(n).uid].indeksler.append(n);
        }
        return dizin;
    }

    // The first new item not yet paired that isEsit to the existing one, or -1.
    qsizetype _ilkEsit(UidDizini& uidler, const T& mevcut) const
    {
        if constexpr (_uidIleEsit) {
            const auto it = uidler.find(mevcut.uid);
            return it == uidler.end() ? -1 : it->ilkBos(_yeniEsi);
        } else {
            for (qsizetype n = 0; n < _yeniler.size(); ++n)
                if (_yeniEsi.at(n) < 0 && _yeniler.at(n).isEsit(mevcut))
                    return n;
            return -1;
        }
    }

    // The unpaired new items among `yeni` by their key, in order.
    template <class K, class Indeksler>
    QHash<K, Kuyruk> _dizin(const AnahtarFn<K>& anahtar, const Indeksler& yeni) const
    {
        QHash<K, Kuyruk> dizin;
        for (const qsizetype n : yeni)
            if (_yeniEsi.at(n) < 0)
                if (std::optional<K> a = anahtar(_yeniler.at(n)))
                    dizin[std::move(*a)].indeksler.append(n);
        return dizin;
    }

    template <class K>
    void _anahtarla(UidDizini& uidler, const AnahtarFn<K>& anahtar)
    {
        QHash<K, Kuyruk> dizin = _dizin(anahtar, std::views::iota(qsizetype(0), _yeniler.size()));
        for (qsizetype e = 0; e < _mevcutlar.size(); ++e) {
            if (_mevcutEsi.at(e) >= 0)
                continue;
            const T& mevcut = _mevcutlar.at(e);
            qsizetype n = _ilkEsit(uidler, mevcut);
            if (const std::optional<K> a = anahtar(mevcut)) {
                const auto it = dizin.find(*a);
                const qsizetype i = it == dizin.end() ? -1 : it->ilkBos(_yeniEsi);
                if (i >= 0 && (n < 0 || i < n))
                    n = i;
            }
            if (n >= 0)
                _eslestir(e, n);
        }
    }

    // The unpaired items that may pair, in groups: a stored and a new item
    // share a group when a chain of shared links joins them. Each group's
    // stored and new items in list order; groups in the order of their
    // first stored item.
    template <class K>
    QList<std::pair<QList<qsizetype>, QList<qsizetype>>> _gruplar(const std::function<QList<K>(const T&)>& baglar)
    {
        const qsizetype m = _mevcutlar.size();
        std::vector<qsizetype> ata(std::size_t(m + _yeniler.size()));
        std::iota(ata.begin(), ata.end(), qsizetype(0));
        const auto kok = [&ata](qsizetype x) {
            while (ata[std::size_t(x)] != x)
                x = ata[std::size_t(x)] = ata[std::size_t(ata[std::size_t(x)])];
            return x;
        };
        QHash<K, qsizetype> ilkler;
        const auto bagla = [&](qsizetype kimlik, const T& oge) {
            for (const K& b : baglar(oge)) {
                const auto it = ilkler.constFind(b);
                if (it == ilkler.constEnd()) {
                    ilkler.insert(b, kimlik);
                    continue;
                }
                const qsizetype x = kok(kimlik), y = kok(*it);
                if (x != y)
                    ata[std::size_t(std::max(x, y))] = std::min(x, y);
            }
        };
        for (qsizetype e = 0; e < m; ++e)
            if (_mevcutEsi.at(e) < 0)
                bagla(e, _mevcutlar.at(e));
        for (qsizetype n = 0; n < _yeniler.size(); ++n)
            if (_yeniEsi.at(n) < 0)
                bagla(m + n, _yeniler.at(n));
        QHash<qsizetype, qsizetype> yeri;
        QList<std::pair<QList<qsizetype>, QList<qsizetype>>> gruplar;
        for (qsizetype e = 0; e < m; ++e)
            if (_mevcutEsi.at(e) < 0) {
                const qsizetype r = kok(e);
                if (!yeri.contains(r)) {
                    yeri.insert(r, gruplar.size());
                    gruplar.emplace_back();
                }
                gruplar[yeri.value(r)].first.append(e);
            }
        for (qsizetype n = 0; n < _yeniler.size(); ++n)
            if (_yeniEsi.at(n) < 0)
                if (const auto it = yeri.constFind(kok(m + n)); it != yeri.constEnd())
                    gruplar[*it].second.append(n);
        return gruplar;
    }

    // Items of one kind, in list order; kinds in the order of their first item.
    template <class K>
    static QList<QList<qsizetype>> _turler(const QList<T>& liste, const QList<qsizetype>& indeksler,
                                           const std::function<K(const T&)>& tur)
    {
        QHash<K, qsizetype> yeri;
        QList<QList<qsizetype>> turler;
        for (const qsizetype i : indeksler) {
            K t = tur(liste.at(i));
            auto it = yeri.find(t);
            if (it == yeri.end()) {
                it = yeri.insert(std::move(t), turler.size());
                turler.emplace_back();
            }
            turler[*it].append(i);
        }
        return turler;
    }

    static QList<QList<qsizetype>> _tekler(const QList<qsizetype>& indeksler)
    {
        QList<QList<qsizetype>> l;
        l.reserve(indeksler.size());
        for (const qsizetype i : indeksler)
            l.append(QList<qsizetype>{i});
        return l;
    }

    // One group solved exactly; false where it has too many kinds.
    template <class K, class O>
    bool _tamEsle(const QList<qsizetype>& mevcut, const QList<qsizetype>& yeni, const EnCokUyum<K, O>& kurallar)
    {
        if (yeni.isEmpty())
            return true;
        // Each item its own kind where the group is small enough, so that
        // ties go by the items' own places; alike items as one kind beyond.
        const bool tekTek = mevcut.size() <= tamCozumSiniri && yeni.size() <= tamCozumSiniri;
        const QList<QList<qsizetype>> turler1 = tekTek ? _tekler(mevcut) : _turler(_mevcutlar, mevcut, kurallar.tur);
        const QList<QList<qsizetype>> turler2 = tekTek ? _tekler(yeni) : _turler(_yeniler, yeni, kurallar.tur);
        const std::size_t n1 = std::size_t(turler1.size());
        const std::size_t n2 = std::size_t(turler2.size());
        if (n1 > std::size_t(tamCozumSiniri) || n2 > std::size_t(tamCozumSiniri))
            return false;
        std::vector<std::vector<std::optional<UyumPuani>>> puanlar(n1, std::vector<std::optional<UyumPuani>>(n2));
        UyumPuani enBuyuk{};
        for (std::size_t i = 0; i < n1; ++i)
            for (std::size_t j = 0; j < n2; ++j) {
                auto& p = puanlar[i][j];
                p = kurallar.puan(_mevcutlar.at(turler1[qsizetype(i)].first()),
                                  _yeniler.at(turler2[qsizetype(j)].first()));
                if (p)
                    for (std::size_t c = 0; c < p->size(); ++c)
                        enBuyuk[c] = std::max(enBuyuk[c], std::max((*p)[c], 0));
            }
        // Each criterion weighs more than every later one, the order of the
        // lists included, can add up to over all pairs: the order counts
        // as how near a pair's kinds stand in their lists.
        using Deger = EnIyiAtama::Deger;
        const Deger ciftler = Deger(std::min(mevcut.size(), yeni.size()));
        const Deger n = Deger(std::max(n1, n2));
        const Deger siraTavani = n * n + 1;
        std::array<Deger, std::tuple_size_v<UyumPuani>> birim{};
        Deger toplam = ciftler * siraTavani; // the most the later criteria can add up to
        const Deger sinir = Deger(1) << 100;
        for (std::size_t c = birim.size(); c-- > 0;) {
            birim[c] = toplam + 1;
            toplam = birim[c] * (ciftler * enBuyuk[c] + 1) - 1;
            if (toplam > sinir)
                return false;
        }
        EnIyiAtama::Degerler degerler(n1, std::vector<std::optional<Deger>>(n2));
        for (std::size_t i = 0; i < n1; ++i)
            for (std::size_t j = 0; j < n2; ++j)
                if (const auto& p = puanlar[i][j]) {
                    const Deger fark = Deger(i) - Deger(j);
                    Deger d = siraTavani - fark * fark;
                    for (std::size_t c = 0; c < birim.size(); ++c)
                        d += birim[c] * std::max((*p)[c], 0);
                    degerler[i][j] = d;
                }
        std::vector<qint64> adetler1, adetler2;
        for (const auto& t : turler1)
            adetler1.push_back(t.size());
        for (const auto& t : turler2)
            adetler2.push_back(t.size());
        const auto akis = EnIyiAtama::coz(adetler1, adetler2, degerler);
        // Within two kinds, items pair in list order.
        std::vector<qsizetype> sira2(n2, 0);
        for (std::size_t i = 0; i < n1; ++i) {
            qsizetype s1 = 0;
            for (std::size_t j = 0; j < n2; ++j)
                for (qint64 a = 0; a < akis[i][j]; ++a)
                    _eslestir(turler1[qsizetype(i)].at(s1++), turler2[qsizetype(j)].at(sira2[j]++));
        }
        return true;
    }

    // A group weighed item by item: each item its own kind, every pair that
    // may pair linked directly.
    template <class K>
    void _tekTekEsle(const QList<qsizetype>& mevcut, const QList<qsizetype>& yeni, const EnGuclu<K>& kurallar)
    {
        RutbeAtama::Ag ag;
        for (const qsizetype e : mevcut)
            ag.ogeler1.push_back({e});
        for (const qsizetype n : yeni)
            ag.ogeler2.push_back({n});
        for (qsizetype i = 0; i < mevcut.size(); ++i)
            for (qsizetype j = 0; j < yeni.size(); ++j)
                if (std::optional<RutbeAtama::Deger> d = kurallar.deger(_mevcutlar.at(mevcut.at(i)), _yeniler.at(yeni.at(j))))
                    ag.baglar.push_back({int(i), int(j), false, *d});
        for (const auto& [e, n] : RutbeAtama::coz(ag))
            _eslestir(e, n);
    }

    // A larger group by kinds, meeting through hubs so that its cost follows
    // the items, not their pairs.
    template <class K>
    void _merkezleEsle(const QList<qsizetype>& mevcut, const QList<qsizetype>& yeni, const EnGuclu<K>& kurallar)
    {
        const QList<QList<qsizetype>> turler1 = _turler(_mevcutlar, mevcut, kurallar.tur);
        const QList<QList<qsizetype>> turler2 = _turler(_yeniler, yeni, kurallar.tur);
        RutbeAtama::Ag ag;
        for (const auto& t : turler1)
            ag.ogeler1.emplace_back(t.cbegin(), t.cend());
        for (const auto& t : turler2)
            ag.ogeler2.emplace_back(t.cbegin(), t.cend());
        // A hub that one side reaches with a single kind is as good as direct
        // links, and costs less: the best worth of each such pair is kept.
        std::map<std::pair<int, int>, RutbeAtama::Deger> dogrudan;
        for (const auto& aile : kurallar.aileler) {
            QHash<K, int> yer;
            std::vector<std::pair<std::vector<int>, std::vector<int>>> merkezler;
            for (qsizetype i = 0; i < turler1.size(); ++i)
                if (std::optional<K> anahtar = aile.mevcut(_mevcutlar.at(turler1.at(i).first()))) {
                    auto it = yer.find(*anahtar);
                    if (it == yer.end()) {
                        it = yer.insert(std::move(*anahtar), int(merkezler.size()));
                        merkezler.emplace_back();
                    }
                    merkezler[std::size_t(*it)].first.push_back(int(i));
                }
            for (qsizetype j = 0; j < turler2.size(); ++j)
                if (const std::optional<K> anahtar = aile.yeni(_yeniler.at(turler2.at(j).first())))
                    if (const auto it = yer.constFind(*anahtar); it != yer.constEnd())
                        merkezler[std::size_t(*it)].second.push_back(int(j));
            for (const auto& [birinci, ikinci] : merkezler) {
                if (ikinci.empty())
                    continue;
                if (birinci.size() == 1 || ikinci.size() == 1) {
                    for (const int i : birinci)
                        for (const int j : ikinci) {
                            const auto [it, yeniCift] = dogrudan.try_emplace({i, j}, aile.deger);
                            if (!yeniCift && it->second < aile.deger)
                                it->second = aile.deger;
                        }
                    continue;
                }
                const int h = ag.merkezSayisi++;
                for (const int i : birinci)
                    ag.baglar.push_back({i, h, true, aile.deger});
                for (const int j : ikinci)
                    ag.merkezBaglari.push_back({h, j});
            }
        }
        for (const auto& [cift, deger] : dogrudan)
            ag.baglar.push_back({cift.first, cift.second, false, deger});
        for (const auto& [e, n] : RutbeAtama::coz(ag))
            _eslestir(e, n);
    }

    // By shared features, the most worth first; equal worth in list order;
    // then those left in list order. A group costs the features its items
    // share, not every pair of them: the new items are found through an
    // index of their features.
    template <class O>
    void _ozellikleEsle(const QList<qsizetype>& mevcut, const QList<qsizetype>& yeni,
                        const std::function<QList<std::pair<O, quint64>>(const T&)>& ozellikler)
    {
        // Each feature once per item.
        const auto tekler = [&ozellikler](const T& oge) {
            QList<std::pair<O, quint64>> l = ozellikler(oge);
            std::sort(l.begin(), l.end());
            l.erase(std::unique(l.begin(), l.end(),
                                [](const auto& a, const auto& b) { return a.first == b.first; }),
                    l.end());
            return l;
        };
        QHash<O, QList<qsizetype>> dizin;
        for (qsizetype j = 0; j < yeni.size(); ++j)
            for (auto& [o, agirlik] : tekler(_yeniler.at(yeni.at(j))))
                dizin[std::move(o)].append(j);
        // The best worth of the stored item at place i against the new items
        // still unpaired, and those that reach it, in order.
        std::vector<quint64> puan(std::size_t(yeni.size()), 0);
        std::vector<quint32> degen;
        const auto enIyiler = [&](qsizetype i, std::vector<quint32>& adaylar) {
            for (const auto& [o, agirlik] : tekler(_mevcutlar.at(mevcut.at(i)))) {
                const auto it = dizin.constFind(o);
                if (it == dizin.constEnd())
                    continue;
                for (const qsizetype j : *it) {
                    if (puan[std::size_t(j)] == 0)
                        degen.push_back(quint32(j));
                    puan[std::size_t(j)] += agirlik;
                }
            }
            quint64 enIyi = 0;
            adaylar.clear();
            for (const quint32 j : degen) {
                if (_yeniEsi.at(yeni.at(j)) < 0 && puan[j] >= enIyi) {
                    if (puan[j] > enIyi)
                        adaylar.clear();
                    enIyi = puan[j];
                    adaylar.push_back(j);
                }
                puan[j] = 0;
            }
            degen.clear();
            std::sort(adaylar.begin(), adaylar.end());
            return enIyi;
        };
        // Greedy from the highest worth, each worth's items in order. An item
        // whose best new items were taken meanwhile has its worth worked out
        // again among those left and waits at that lower worth, so that only
        // the best candidates of each item are ever held.
        std::vector<std::vector<quint32>> adaylar(std::size_t(mevcut.size()));
        std::map<quint64, std::vector<quint32>, std::greater<>> kovalar;
        for (qsizetype i = 0; i < mevcut.size(); ++i)
            if (_mevcutEsi.at(mevcut.at(i)) < 0)
                if (const quint64 p = enIyiler(i, adaylar[std::size_t(i)]); p > 0)
                    kovalar[p].push_back(quint32(i));
        while (!kovalar.empty()) {
            std::vector<quint32> kova = std::move(kovalar.begin()->second);
            kovalar.erase(kovalar.begin());
            std::sort(kova.begin(), kova.end());
            for (const quint32 i : kova) {
                const auto j = std::find_if(adaylar[i].cbegin(), adaylar[i].cend(),
                                            [&](quint32 j) { return _yeniEsi.at(yeni.at(j)) < 0; });
                if (j != adaylar[i].cend())
                    _eslestir(mevcut.at(i), yeni.at(*j));
                else if (const quint64 yeniPuan = enIyiler(i, adaylar[i]); yeniPuan > 0)
                    kovalar[yeniPuan].push_back(i);
            }
        }
        qsizetype j = 0;
        for (const qsizetype e : mevcut) {
            if (_mevcutEsi.at(e) >= 0)
                continue;
            while (j < yeni.size() && _yeniEsi.at(yeni.at(j)) >= 0)
                ++j;
            if (j == yeni.size())
                break;
            _eslestir(e, yeni.at(j));
        }
    }

    void _eslestir(qsizetype e, qsizetype n)
    {
        _mevcutEsi[e] = n;
        _yeniEsi[n] = e;
    }

    void _bitir()
    {
        for (qsizetype e = 0; e < _mevcutlar.size(); ++e) {
            const qsizetype n = _mevcutEsi.at(e);
            if (n < 0) {
                silinecekler.append(_mevcutlar.at(e));
            } else {
                guncellenecekler.append(_yeniler.at(n));
                eslesmeler.append({e, n});
            }
        }
        for (qsizetype n = 0; n < _yeniler.size(); ++n)
            if (_yeniEsi.at(n) < 0) {
                eklenecekler.append(_yeniler.at(n));
                eklenecekIndeksler.append(n);
            }
    }

    QList<T> _mevcutlar;
    QList<T> _yeniler;
    // The pair of each item, -1 while it has none.
    QList<qsizetype> _mevcutEsi;
    QList<qsizetype> _yeniEsi;
};
