#pragma once

#include "foundation/settings/ListeAyarBase.h"

// Student list settings (group 6): sorted by number unless chosen otherwise.
class OgrenciAyar : public SinifFiltreliListeAyar
{
public:
    int ayarGrupId() const override { return AyarGrup::ogrenci; }

protected:
    int varsayilanSiralamaType() const override { return 1; }
};
