#include "languages/DilGenel.h"

#include "foundation/settings/GenelAyar.h"

DilGenel& DilGenel::inst()
{
    static DilGenel tablo;
    return tablo;
}

DilGenel::DilGenel()
{
    _metinler.fill(DilBase::tanimsiz());
    // The settings object loads the shared table before the app table.
    GenelAyar::inst().setGenelDilTablosu(this);
}
