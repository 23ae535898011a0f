#pragma once

#include "foundation/settings/ListeAyarBase.h"

// Hall list settings (group 5), with the desks a new block of a hall gets.
class SalonAyar : public ListeAyarBase
{
public:
    int ayarGrupId() const override { return AyarGrup::salon; }

    enum class Anahtar : int {
        varsayilanSiraAdedi = 4,
    };

    int varsayilanSiraAdedi() const { return int(getAyarInt(Anahtar::varsayilanSiraAdedi, 6)); }
    void setVarsayilanSiraAdedi(int deger) const { setAyarInt(Anahtar::varsayilanSiraAdedi, deger); }
};
