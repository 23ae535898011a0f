#pragma once

#include <QtGlobal>

#include <type_traits>

// A settings group names its keys once, in an enum of its own; the accessors
// below take such a key, so no key is written as a bare number.
template <typename E>
concept AyarAnahtari = std::is_enum_v<E>;

// Base of the settings groups of single features. A subclass names its group
// id; its values live in box "ay" under that group. Holds no state: usable
// only after GenelAyar::init.
class AyarBase
{
public:
    virtual ~AyarBase() = default;
    virtual int ayarGrupId() const = 0;

    qint64 getAyarInt(int anahtar, qint64 varsayilan) const;
    void setAyarInt(int anahtar, qint64 deger) const;
    bool getAyarBool(int anahtar, bool varsayilan) const;
    void setAyarBool(int anahtar, bool deger) const;

    template <AyarAnahtari E>
    qint64 getAyarInt(E anahtar, qint64 varsayilan) const { return getAyarInt(int(anahtar), varsayilan); }
    template <AyarAnahtari E>
    void setAyarInt(E anahtar, qint64 deger) const { setAyarInt(int(anahtar), deger); }
    template <AyarAnahtari E>
    bool getAyarBool(E anahtar, bool varsayilan) const { return getAyarBool(int(anahtar), varsayilan); }
    template <AyarAnahtari E>
    void setAyarBool(E anahtar, bool deger) const { setAyarBool(int(anahtar), deger); }
};

// The group ids of the settings groups.
namespace AyarGrup {
constexpr int genel = -1;
constexpr int uygulama = 1; // the main screen's own group
constexpr int ders = 2;
constexpr int ogretmen = 3;
constexpr int plan = 4;
constexpr int salon = 5;
constexpr int ogrenci = 6;
constexpr int rapor = 7;
} // namespace AyarGrup
