#pragma once

#include "foundation/settings/ListeAyarBase.h"

// Course list settings (group 2): sorted by name unless chosen otherwise.
class DersAyar : public SinifFiltreliListeAyar
{
public:
    int ayarGrupId() const override { return AyarGrup::ders; }
};
