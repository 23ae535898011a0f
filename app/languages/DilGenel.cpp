#include "languages/DilGenel.h"

DilGenel& DilGenel::inst()
{
    static DilGenel tablo;
    return tablo;
}

DilGenel::DilGenel()
{
    _metinler.fill(DilBase::tanimsiz());
}
