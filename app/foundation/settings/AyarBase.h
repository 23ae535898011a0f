#pragma once

#include <QtGlobal>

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
