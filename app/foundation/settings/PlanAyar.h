#pragma once

#include "foundation/settings/ListeAyarBase.h"

// Plan list settings (group 4): sorted by date unless chosen otherwise
// (0 name, 1 date, 2 lesson hour).
class PlanAyar : public ListeAyarBase
{
public:
    int ayarGrupId() const override { return AyarGrup::plan; }

protected:
    int varsayilanSiralamaType() const override { return 1; }
};
