#pragma once

#include "foundation/entities/Esitlenebilir.h"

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
        for (qsizetype e = 0; e < _mevcutlar.size(); ++e) {
            const int n = _ilkEslesen(_yeniler, _mevcutlar.at(e));
            if (n < 0) {
                silinecekler.append(_mevcutlar.at(e));
            } else {
                guncellenecekler.append(_yeniler.at(n));
                eslesmeler.append({e, n});
            }
        }
        for (qsizetype n = 0; n < _yeniler.size(); ++n)
            if (_ilkEslesen(_mevcutlar, _yeniler.at(n)) < 0) {
                eklenecekler.append(_yeniler.at(n));
                eklenecekIndeksler.append(n);
            }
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
