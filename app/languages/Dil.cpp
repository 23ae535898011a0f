#include "languages/Dil.h"

#include "languages/DilGenel.h"

Dil& Dil::inst()
{
    static Dil tablo;
    return tablo;
}

Dil::Dil()
{
    _metinler.fill(DilBase::tanimsiz());
    // Whoever hands this table to the settings object gets the shared one
    // registered with it too.
    DilGenel::inst();
}
