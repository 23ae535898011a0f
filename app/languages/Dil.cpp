#include "languages/Dil.h"

Dil& Dil::inst()
{
    static Dil tablo;
    return tablo;
}

Dil::Dil()
{
    _metinler.fill(DilBase::tanimsiz());
}
