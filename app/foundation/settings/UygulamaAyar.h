#pragma once

#include "foundation/settings/AyarBase.h"

// The app's own settings group (group 1) that the main screen keeps: install
// time and the first-run prompts already shown. The flags only ever go from
// false to true, so their setters always store true.
class UygulamaAyar : public AyarBase
{
public:
    int ayarGrupId() const override { return AyarGrup::uygulama; }

    qint64 kurulumTarihi() const { return getAyarInt(1, 0); }
    void setKurulumTarihi(qint64 deger) const { setAyarInt(1, deger); }
    bool isKullanimOgreticisiGosterildi() const { return getAyarBool(3, false); }
    void setIsKullanimOgreticisiGosterildi(bool = true) const { setAyarBool(3, true); }
    bool isOgretmenlerIcinUyariGosterildi() const { return getAyarBool(4, false); }
    void setIsOgretmenlerIcinUyariGosterildi(bool = true) const { setAyarBool(4, true); }
    bool isYardimUyari() const { return getAyarBool(6, false); }
    void setIsYardimUyari(bool = true) const { setAyarBool(6, true); }
};
