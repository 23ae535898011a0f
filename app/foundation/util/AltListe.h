#pragma once

#include <QList>

#include <utility>

// A list given either whole or as places in a whole list it shares: a
// search through a long list keeps the places of its matches, not a copy of
// each one. Reading a place costs nothing; the list itself is made the
// first time it is asked for (`liste()`, a loop over it) and kept. Copies
// share the whole list and the places.
template <class T>
class AltListe
{
public:
    AltListe() = default;
    AltListe(QList<T> liste) : _liste(std::move(liste)), _yapildi(true) {} // NOLINT: a plain list is one
    AltListe(QList<T> butun, QList<int> siralar)
        : _butun(std::move(butun)), _siralar(std::move(siralar)), _yapildi(false)
    {
    }

    qsizetype size() const { return _yapildi ? _liste.size() : _siralar.size(); }
    bool isEmpty() const { return size() == 0; }
    const T& at(qsizetype i) const { return _yapildi ? _liste.at(i) : _butun.at(_siralar.at(i)); }
    const T& first() const { return at(0); }
    const T& last() const { return at(size() - 1); }

    const QList<T>& liste() const
    {
        if (!_yapildi) {
            _liste.reserve(_siralar.size());
            for (const int i : _siralar)
                _liste.append(_butun.at(i));
            _yapildi = true;
            // The whole list stays: a record read through a place before
            // is still there.
        }
        return _liste;
    }
    operator const QList<T>&() const { return liste(); } // NOLINT: read where a list is asked for
    auto begin() const { return liste().begin(); }
    auto end() const { return liste().end(); }
    bool contains(const T& t) const { return liste().contains(t); }
    QList<T> mid(qsizetype bas, qsizetype adet = -1) const { return liste().mid(bas, adet); }

    void prepend(const T& t) { _degisecek().prepend(t); }
    void removeAt(qsizetype i) { _degisecek().removeAt(i); }
    bool removeOne(const T& t) { return _degisecek().removeOne(t); }
    void clear() { *this = AltListe(); }

private:
    QList<T>& _degisecek()
    {
        liste();
        return _liste;
    }

    mutable QList<T> _liste;
    mutable QList<T> _butun;
    mutable QList<int> _siralar;
    mutable bool _yapildi = true;
};
