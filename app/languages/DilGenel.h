#pragma once

#include "languages/DilBase.h"
#include "languages/DilGenelAnahtarlari.h"
#include "languages/DilTabloMakrolari.h"

// The shared string table: common words, buttons, dialogs, settings, account,
// help and the message templates every subsystem uses. One object for the
// whole run; every getter answers "UNDEFINED" until a load supplies its key.
//   DilGenel::inst().tamam()
//   DilGenel::inst().itemSec(Dil::inst().salon())   // template filled in
//   DilGenel::inst().adetItemSilinecek(3, name)
class DilGenel : public DilBase
{
    VIRELSA_DIL_TABLOSU(VIRELSA_DILGENEL_ANAHTARLARI)

public:
    static DilGenel& inst();
    DilType dilType() const override { return DilType::genel; }

private:
    DilGenel();
};
