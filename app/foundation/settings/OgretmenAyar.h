#pragma once

#include "foundation/settings/ListeAyarBase.h"

// Teacher list settings (group 3).
class OgretmenAyar : public ListeAyarBase
{
public:
    int ayarGrupId() const override { return AyarGrup::ogretmen; }
};
