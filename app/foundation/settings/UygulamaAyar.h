#pragma once

#include "foundation/settings/AyarBase.h"

// The app's own settings group (group 1) that the main screen keeps: install
// time and the first-run prompts already shown. The flags only ever go from
// false to true, so their setters take nothing and store true.
class UygulamaAyar : public AyarBase
{
public:
    int ayarGrupId() const override { return AyarGrup::uygulama; }

    enum class Anahtar : int {
        kurulumTarihi = 1,
        isKullanimOgreticisiGosterildi = 3,
        isOgretmenlerIcinUyariGosterildi = 4,
        isYardimUyari = 6,
    };

    qint64 kurulumTarihi() const { return getAyarInt(Anahtar::kurulumTarihi, 0); }
    void setKurulumTarihi(qint64 deger) const { setAyarInt(Anahtar::kurulumTarihi, deger); }
    bool isKullanimOgreticisiGosterildi() const { return getAyarBool(Anahtar::isKullanimOgreticisiGosterildi, false); }
    void setIsKullanimOgreticisiGosterildi() const { setAyarBool(Anahtar::isKullanimOgreticisiGosterildi, true); }
    bool isOgretmenlerIcinUyariGosterildi() const { return getAyarBool(Anahtar::isOgretmenlerIcinUyariGosterildi, false); }
    void setIsOgretmenlerIcinUyariGosterildi() const { setAyarBool(Anahtar::isOgretmenlerIcinUyariGosterildi, true); }
    bool isYardimUyari() const { return getAyarBool(Anahtar::isYardimUyari, false); }
    void setIsYardimUyari() const { setAyarBool(Anahtar::isYardimUyari, true); }
};
