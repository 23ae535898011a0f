#pragma once

#include "foundation/entities/Esitlenebilir.h"
#include "foundation/entities/UniqEntity.h"

#include <QHash>
#include <QList>
#include <functional>
#include <optional>
#include <type_traits>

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
        for (const AnahtarFn<K>& anahtar : anahtarlar) {
            QHash<K, Kuyruk> dizin;
            for (qsizetype n = 0; n < k._yeniler.size(); ++n)
                if (k._yeniEsi.at(n) < 0)
                    if (std::optional<K> a = anahtar(k._yeniler.at(n)))
                        dizin[std::move(*a)].indeksler.append(n);
            for (qsizetype e = 0; e < k._mevcutlar.size(); ++e) {
                if (k._mevcutEsi.at(e) >= 0)
                    continue;
                const T& mevcut = k._mevcutlar.at(e);
                qsizetype n = k._ilkEsit(uidler, mevcut);
                if (const std::optional<K> a = anahtar(mevcut)) {
                    const auto it = dizin.find(*a);
                    const qsizetype i = it == dizin.end() ? -1 : it->ilkBos(k._yeniEsi);
                    if (i >= 0 && (n < 0 || i < n))
                        n = i;
                }
                if (n >= 0)
                    k._eslestir(e, n);
            }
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
