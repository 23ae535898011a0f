#pragma once

#include "foundation/settings/AyarBase.h"

// The display settings every record list keeps: record count in the title
// (key 1), sort type (key 2) and sort direction (key 3).
class ListeAyarBase : public AyarBase
{
public:
    int kayitSayisiniGoster() const { return int(getAyarInt(1, 0)); }
    void setKayitSayisiniGoster(int deger) const { setAyarInt(1, deger); }
    bool isKayitSayisiniGoster() const { return kayitSayisiniGoster() == 0; }
    int siralamaType() const { return int(getAyarInt(2, varsayilanSiralamaType())); }
    void setSiralamaType(int deger) const { setAyarInt(2, deger); }
    int siralamaYonType() const { return int(getAyarInt(3, 0)); }
    void setSiralamaYonType(int deger) const { setAyarInt(3, deger); }
    bool isArtan() const { return siralamaYonType() == 0; }

protected:
    virtual int varsayilanSiralamaType() const { return 0; }
};

// A record list with a class filter bar (key 4: 0 shown, any other hidden).
class SinifFiltreliListeAyar : public ListeAyarBase
{
public:
    int sinifFiltre() const { return int(getAyarInt(4, 0)); }
    void setSinifFiltre(int deger) const { setAyarInt(4, deger); }
    bool isSinifFiltre() const { return sinifFiltre() == 0; }
};
