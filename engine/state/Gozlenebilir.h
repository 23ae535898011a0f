#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <type_traits>
#include <utility>

// Observable values: busy flags, the current record and other screen state
// that the widgets reading them must redraw on change.
//
//   Gozlenebilir<bool> yukleniyor{false};
//   yukleniyor.set(true);                 // tells every reader
//   yukleniyor.deger();                   // read (and subscribe when inside a Gozlemci)
//   liste.guncelle([](auto& l){ l << x; }); // change in place, then tell readers
//
// Only readers that subscribed are told: a Gozlemci subscribes to exactly the
// values its draw function read on its last run, and `dinle` subscribes one
// callback explicitly. Everything runs on the interface thread.

// The non-template half, so that the change signal and the read tracking live
// once in the engine library.
class GozlenebilirTemel : public QObject
{
    Q_OBJECT
public:
    explicit GozlenebilirTemel(QObject* parent = nullptr);

    // Tells the readers even though the value compares equal (e.g. after an
    // item inside a list was changed through a pointer).
    void yenile();

signals:
    void degisti();

protected:
    // Records this value as read by the Gozlemci that is drawing right now.
    void _okundu() const;
};

template <class T>
class Gozlenebilir : public GozlenebilirTemel
{
public:
    explicit Gozlenebilir(T ilk = T{}, QObject* parent = nullptr)
        : GozlenebilirTemel(parent), _deger(std::move(ilk))
    {
    }

    // The value; inside a Gozlemci's draw function this also subscribes it.
    const T& deger() const
    {
        _okundu();
        return _deger;
    }
    const T& operator()() const { return deger(); }

    // The value without subscribing (logic code, tests).
    const T& sessizDeger() const { return _deger; }

    // Sets the value; readers are told only when it really changed (for types
    // without ==, always).
    void set(T yeni)
    {
        if constexpr (std::equality_comparable<T>) {
            if (_deger == yeni)
                return;
        }
        _deger = std::move(yeni);
        emit degisti();
    }

    // Changes the value in place and tells the readers.
    template <class F>
    void guncelle(F&& degistir)
    {
        std::forward<F>(degistir)(_deger);
        emit degisti();
    }

    // Calls `f` with the new value on every change while `baglam` lives.
    QMetaObject::Connection dinle(QObject* baglam, std::function<void(const T&)> f)
    {
        return QObject::connect(this, &GozlenebilirTemel::degisti, baglam,
                                [this, f = std::move(f)] { f(_deger); });
    }

private:
    T _deger;
};
