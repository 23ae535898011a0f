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
// (to remove), and for each existing item with a counterpart, that new item
// (to update). Two items match when isEsit holds, or the optional second rule.
template <class T>
class ListeKiyaslama
{
    static_assert(std::is_base_of_v<Esitlenebilir, T>, "items must be Esitlenebilir");

public:
    using EsitlikFn = std::function<bool(const T&, const T&)>;

    ListeKiyaslama(QList<T> mevcutlar, QList<T> yeniler, EsitlikFn isEsitAltarnatif = {})
        : _mevcutlar(std::move(mevcutlar)), _yeniler(std::move(yeniler)), _isEsitAltarnatif(std::move(isEsitAltarnatif))
    {
        _hesapla([this](const QList<T>& liste, const T& item, qsizetype sinir) -> qsizetype {
            if (!_isEsitAltarnatif)
                return -1;
            for (qsizetype i = 0; i < sinir; ++i)
                if (_isEsitAltarnatif(liste.at(i), item))
                    return i;
            return -1;
        });
    }

    // The second rule given as a key: two items match when both have a key
    // and the keys are equal. The results are those of the same rule given as
    // a test, found through an index of each list instead of a search of the
    // other list for every item, so that lists of thousands stay quick.
    template <class K>
    static ListeKiyaslama anahtarIle(QList<T> mevcutlar, QList<T> yeniler,
                                     const std::function<std::optional<K>(const T&)>& anahtar)
    {
        ListeKiyaslama k(std::move(mevcutlar), std::move(yeniler), [anahtar](const T& a, const T& b) {
            const std::optional<K> ka = anahtar(a);
            return ka.has_value() && ka == anahtar(b);
        }, Ertele{});
        const auto dizinle = [&anahtar](const QList<T>& liste) {
            QHash<K, qsizetype> dizin;
            dizin.reserve(liste.size());
            for (qsizetype i = 0; i < liste.size(); ++i)
                if (std::optional<K> a = anahtar(liste.at(i)); a && !dizin.contains(*a))
                    dizin.insert(std::move(*a), i);
            return dizin;
        };
        const QHash<K, qsizetype> mevcutDizin = dizinle(k._mevcutlar);
        const QHash<K, qsizetype> yeniDizin = dizinle(k._yeniler);
        k._hesapla([&](const QList<T>& liste, const T& item, qsizetype sinir) -> qsizetype {
            const std::optional<K> a = anahtar(item);
            if (!a)
                return -1;
            const QHash<K, qsizetype>& dizin = &liste == &k._mevcutlar ? mevcutDizin : yeniDizin;
            const qsizetype i = dizin.value(*a, -1);
            return i < sinir ? i : -1;
        });
        return k;
    }

    // The first existing / new item that matches the given one.
    std::optional<T> getMevcut(const T& item) const { return _bul(_mevcutlar, item); }
    std::optional<T> getYeni(const T& item) const { return _bul(_yeniler, item); }

    const QList<T>& mevcutlar() const { return _mevcutlar; }
    const QList<T>& yeniler() const { return _yeniler; }

    QList<T> eklenecekler;
    QList<T> silinecekler;
    QList<T> guncellenecekler;
    // For every entry of guncellenecekler: (index in the existing list, index in the new list).
    QList<std::pair<qsizetype, qsizetype>> eslesmeler;
    // For every entry of eklenecekler: its index in the new list.
    QList<qsizetype> eklenecekIndeksler;

private:
    struct Ertele
    {};
    ListeKiyaslama(QList<T> mevcutlar, QList<T> yeniler, EsitlikFn isEsitAltarnatif, Ertele)
        : _mevcutlar(std::move(mevcutlar)), _yeniler(std::move(yeniler)), _isEsitAltarnatif(std::move(isEsitAltarnatif))
    {
    }

    // Records that keep the record base's isEsit are the same when their
    // uids are: those are looked up by uid instead of compared one by one.
    static constexpr bool _uidIleEsit = [] {
        if constexpr (std::is_base_of_v<UniqEntity, T>)
            return std::is_same_v<decltype(&T::isEsit), bool (UniqEntity::*)(const Esitlenebilir&) const>;
        else
            return false;
    }();
    using UidDizini = QHash<qint64, qsizetype>;

    static UidDizini _uidDizini(const QList<T>& liste)
    {
        UidDizini dizin;
        if constexpr (_uidIleEsit) {
            dizin.reserve(liste.size());
            for (qsizetype i = 0; i < liste.size(); ++i)
                if (!dizin.contains(liste.at(i).uid))
                    dizin.insert(liste.at(i).uid, i);
        }
        return dizin;
    }

    // `ikinciIlk` (list, item, bound) answers the first index below the bound
    // at which the second rule matches the item, or -1.
    template <class IkinciIlk>
    void _hesapla(IkinciIlk&& ikinciIlk)
    {
        const UidDizini mevcutUid = _uidDizini(_mevcutlar);
        const UidDizini yeniUid = _uidDizini(_yeniler);
        for (qsizetype e = 0; e < _mevcutlar.size(); ++e) {
            const qsizetype n = _ilkEslesen(_yeniler, yeniUid, _mevcutlar.at(e), ikinciIlk);
            if (n < 0) {
                silinecekler.append(_mevcutlar.at(e));
            } else {
                guncellenecekler.append(_yeniler.at(n));
                eslesmeler.append({e, n});
            }
        }
        for (qsizetype n = 0; n < _yeniler.size(); ++n)
            if (_ilkEslesen(_mevcutlar, mevcutUid, _yeniler.at(n), ikinciIlk) < 0) {
                eklenecekler.append(_yeniler.at(n));
                eklenecekIndeksler.append(n);
            }
    }

    // The first index at which either rule matches: the earlier of the two.
    template <class IkinciIlk>
    qsizetype _ilkEslesen(const QList<T>& liste, const UidDizini& uidler, const T& item, IkinciIlk& ikinciIlk) const
    {
        qsizetype i = -1;
        if constexpr (_uidIleEsit)
            i = uidler.value(item.uid, -1);
        else
            for (qsizetype k = 0; k < liste.size() && i < 0; ++k)
                if (liste.at(k).isEsit(item))
                    i = k;
        const qsizetype j = ikinciIlk(liste, item, i < 0 ? liste.size() : i);
        return j >= 0 ? j : i;
    }

    // The item of the searched list is the first argument of either comparison.
    bool _eslesir(const T& aranan, const T& item) const
    {
        return aranan.isEsit(item) || (_isEsitAltarnatif && _isEsitAltarnatif(aranan, item));
    }

    int _ilkEslesen(const QList<T>& liste, const T& item) const
    {
        for (qsizetype i = 0; i < liste.size(); ++i)
            if (_eslesir(liste.at(i), item))
                return int(i);
        return -1;
    }

    std::optional<T> _bul(const QList<T>& liste, const T& item) const
    {
        const int i = _ilkEslesen(liste, item);
        if (i < 0)
            return std::nullopt;
        return liste.at(i);
    }

    QList<T> _mevcutlar;
    QList<T> _yeniler;
    EsitlikFn _isEsitAltarnatif;
};
