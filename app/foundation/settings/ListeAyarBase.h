#pragma once

#include "foundation/settings/AyarBase.h"

// The display settings every record list keeps: record count in the title,
// sort type and sort direction.
class ListeAyarBase : public AyarBase
{
public:
    // Keys every record list's group has; a list's own keys start at 4.
    enum class Anahtar : int {
        kayitSayisiniGoster = 1,
        siralamaType = 2,
        siralamaYonType = 3,
    };

    int kayitSayisiniGoster() const { return int(getAyarInt(Anahtar::kayitSayisiniGoster, 0)); }
    void setKayitSayisiniGoster(int deger) const { setAyarInt(Anahtar::kayitSayisiniGoster, deger); }
    bool isKayitSayisiniGoster() const { return kayitSayisiniGoster() == 0; }
    int siralamaType() const { return int(getAyarInt(Anahtar::siralamaType, varsayilanSiralamaType())); }
    void setSiralamaType(int deger) const { setAyarInt(Anahtar::siralamaType, deger); }
    int siralamaYonType() const { return int(getAyarInt(Anahtar::siralamaYonType, 0)); }
    void setSiralamaYonType(int deger) const { setAyarInt(Anahtar::siralamaYonType, deger); }
    bool isArtan() const { return siralamaYonType() == 0; }

protected:
    virtual int varsayilanSiralamaType() const { return 0; }
};

// A record list with a class filter bar (0 shown, any other hidden).
class SinifFiltreliListeAyar : public ListeAyarBase
{
public:
    enum class Anahtar : int {
        sinifFiltre = 4,
    };

    int sinifFiltre() const { return int(getAyarInt(Anahtar::sinifFiltre, 0)); }
    void setSinifFiltre(int deger) const { setAyarInt(Anahtar::sinifFiltre, deger); }
    bool isSinifFiltre() const { return sinifFiltre() == 0; }
};
