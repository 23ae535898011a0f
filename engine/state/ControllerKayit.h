#pragma once

#include "engine/state/Controller.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <typeinfo>

// The registry of live controllers by type (and an optional tag), so that a
// screen part or a dialog finds the controller of its screen without being
// handed it:
//
//   auto* c = ControllerKayit::inst().find<PlanListeController>();
//
// A page registers the controllers it owns (Sayfa::controllerEkle) and removes
// them when it is disposed. When two live pages hold the same type, `find`
// answers the newest; once that one is disposed, the earlier one again.
// The registry never owns a controller.
class ControllerKayit
{
public:
    static ControllerKayit& inst();

    template <class T>
    T* put(T* controller, const QString& etiket = {})
    {
        _ekle(_anahtar(typeid(T).name(), etiket), controller);
        return controller;
    }

    // The newest live controller of type T with that tag, or nullptr.
    template <class T>
    T* find(const QString& etiket = {}) const
    {
        return static_cast<T*>(_bul(_anahtar(typeid(T).name(), etiket)));
    }

    template <class T>
    bool varMi(const QString& etiket = {}) const
    {
        return find<T>(etiket) != nullptr;
    }

    // Removes the newest entry of type T with that tag (the controller lives on).
    template <class T>
    void sil(const QString& etiket = {})
    {
        _sil(_anahtar(typeid(T).name(), etiket));
    }

    // Removes every entry that points at this controller.
    void kaldir(const Controller* controller);

    // Number of registered controllers (tests).
    int sayi() const;

private:
    ControllerKayit() = default;
    static QString _anahtar(const char* tip, const QString& etiket);
    void _ekle(const QString& anahtar, Controller* c);
    Controller* _bul(const QString& anahtar) const;
    void _sil(const QString& anahtar);

    QHash<QString, QList<QPointer<Controller>>> _kayitlar;
};
