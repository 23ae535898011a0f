#pragma once

#include "foundation/store/KutuAnahtari.h"

#include <memory>
#include <optional>

class Kutu;

// Base of every stored record type. A record that was added to or read from a
// box knows its box and key; saving it stores it again under that key. A copy
// of a record is a new, unattached record with the same fields. Records are
// always held by std::shared_ptr (make them with std::make_shared).
class KutuKaydi : public std::enable_shared_from_this<KutuKaydi>
{
public:
    virtual ~KutuKaydi() = default;

    // The record type id (0..223) its adapter is registered under.
    virtual int tipId() const = 0;

    bool isBagli() const { return _anahtar.has_value() && !_kutu.expired(); }
    std::shared_ptr<Kutu> kutu() const { return _kutu.lock(); }
    const std::optional<KutuAnahtari>& kutuAnahtari() const { return _anahtar; }

    // Stores the record again under its own key in its own box; fails when the
    // record belongs to no open box.
    void kaydet();
    // Removes the record's key from its box.
    void sil();

protected:
    KutuKaydi() = default;
    KutuKaydi(const KutuKaydi&) : std::enable_shared_from_this<KutuKaydi>() {}
    KutuKaydi& operator=(const KutuKaydi&) { return *this; }

private:
    friend class Kutu;
    std::weak_ptr<Kutu> _kutu;
    std::optional<KutuAnahtari> _anahtar;
};
