#pragma once

#include "foundation/entities/Esitlenebilir.h"
#include "foundation/entities/UniqEntity.h"

#include <QHash>
#include <QList>
#include <algorithm>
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

    template <class O>
    using OzellikFn = std::function<QList<O>(const T&)>;

    // The keys as in anahtarlarIle, then, for the items still unpaired, a
    // group key: within a group (two teachers of one name), each stored item
    // pairs with the new item it shares the most features with (its lessons
    // at one day and hour); only items that share equally many pair in the
    // order of both lists, those that share none the same way. A group costs
    // the features its items share, not every pair of them: the new items
    // are found through an index of their features, and the pairs sorted by
    // counting (a score is a small number).
    template <class K, class O>
    static ListeKiyaslama anahtarlarVeUyumIle(QList<T> mevcutlar, QList<T> yeniler,
                                              const QList<AnahtarFn<K>>& anahtarlar,
                                              const QList<AnahtarFn<K>>& gruplar, const OzellikFn<O>& ozellikler)
    {
        ListeKiyaslama k(std::move(mevcutlar), std::move(yeniler), Ertele{});
        UidDizini uidler = k._uidDizini();
        for (const AnahtarFn<K>& anahtar : anahtarlar)
            k._anahtarla(uidler, anahtar);
        for (const AnahtarFn<K>& grup : gruplar)
            k._uyumla(uidler, grup, ozellikler);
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

    template <class K>
    void _anahtarla(UidDizini& uidler, const AnahtarFn<K>& anahtar)
    {
        QHash<K, Kuyruk> dizin;
        for (qsizetype n = 0; n < _yeniler.size(); ++n)
            if (_yeniEsi.at(n) < 0)
                if (std::optional<K> a = anahtar(_yeniler.at(n)))
                    dizin[std::move(*a)].indeksler.append(n);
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

    template <class K, class O>
    void _uyumla(UidDizini& uidler, const AnahtarFn<K>& grup, const OzellikFn<O>& ozellikler)
    {
        // The same item (its uid) before any group.
        for (qsizetype e = 0; e < _mevcutlar.size(); ++e)
            if (_mevcutEsi.at(e) < 0)
                if (const qsizetype n = _ilkEsit(uidler, _mevcutlar.at(e)); n >= 0)
                    _eslestir(e, n);
        struct Grup
        {
            QList<qsizetype> mevcut;
            QList<qsizetype> yeni;
        };
        QHash<K, Grup> gruplar;
        QList<K> sira;
        for (qsizetype n = 0; n < _yeniler.size(); ++n)
            if (_yeniEsi.at(n) < 0)
                if (std::optional<K> a = grup(_yeniler.at(n))) {
                    auto it = gruplar.find(*a);
                    if (it == gruplar.end()) {
                        sira.append(*a);
                        it = gruplar.insert(std::move(*a), {});
                    }
                    it->yeni.append(n);
                }
        for (qsizetype e = 0; e < _mevcutlar.size(); ++e)
            if (_mevcutEsi.at(e) < 0)
                if (const std::optional<K> a = grup(_mevcutlar.at(e)))
                    if (const auto it = gruplar.find(*a); it != gruplar.end())
                        it->mevcut.append(e);
        for (const K& a : sira) {
            const Grup& g = gruplar[a];
            if (!g.mevcut.isEmpty())
                _grubuEsle(g.mevcut, g.yeni, ozellikler);
        }
    }

    // One group: pairs by shared features, most first; ties in list order.
    template <class O>
    void _grubuEsle(const QList<qsizetype>& mevcut, const QList<qsizetype>& yeni, const OzellikFn<O>& ozellikler)
    {
        // Each feature once per item.
        const auto tekler = [&ozellikler](const T& oge) {
            QList<O> l = ozellikler(oge);
            std::sort(l.begin(), l.end());
            l.erase(std::unique(l.begin(), l.end()), l.end());
            return l;
        };
        // The new items (their places in `yeni`) of each feature, in order.
        QHash<O, QList<qsizetype>> dizin;
        for (qsizetype j = 0; j < yeni.size(); ++j)
            for (O& o : tekler(_yeniler.at(yeni.at(j))))
                dizin[std::move(o)].append(j);
        // The best score of the stored item at place i against the new
        // items still unpaired, and those that reach it, in order.
        std::vector<quint32> puan(yeni.size(), 0);
        std::vector<quint32> degen;
        const auto enIyiler = [&](qsizetype i, std::vector<quint32>& adaylar) {
            for (const O& o : tekler(_mevcutlar.at(mevcut.at(i)))) {
                const auto it = dizin.constFind(o);
                if (it == dizin.constEnd())
                    continue;
                for (const qsizetype j : *it)
                    if (puan[j]++ == 0)
                        degen.push_back(quint32(j));
            }
            quint32 enIyi = 0;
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
        // The stored items by their best score; greedy from the highest, each
        // score's items in order. An item whose best new items were taken
        // meanwhile has its score worked out again among those left and
        // waits at that lower score, so that only the best candidates of
        // each item are ever held, not every pair.
        std::vector<std::vector<quint32>> adaylar(mevcut.size());
        std::vector<std::vector<quint32>> kovalar;
        for (qsizetype i = 0; i < mevcut.size(); ++i) {
            const quint32 p = enIyiler(i, adaylar[i]);
            if (p == 0)
                continue;
            if (kovalar.size() <= p)
                kovalar.resize(p + 1);
            kovalar[p].push_back(quint32(i));
        }
        for (qsizetype p = qsizetype(kovalar.size()) - 1; p > 0; --p) {
            std::sort(kovalar[p].begin(), kovalar[p].end());
            for (std::size_t k = 0; k < kovalar[p].size(); ++k) {
                const quint32 i = kovalar[p][k];
                const auto j = std::find_if(adaylar[i].cbegin(), adaylar[i].cend(),
                                            [&](quint32 j) { return _yeniEsi.at(yeni.at(j)) < 0; });
                if (j != adaylar[i].cend()) {
                    _eslestir(mevcut.at(i), yeni.at(*j));
                } else if (const quint32 yeniPuan = enIyiler(i, adaylar[i]); yeniPuan > 0) {
                    kovalar[yeniPuan].push_back(i);
                }
            }
            kovalar[p] = {};
        }
        // Those that share nothing: in order.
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
