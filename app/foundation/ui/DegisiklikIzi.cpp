#include "foundation/ui/DegisiklikIzi.h"

#include "foundation/ui/Dialoglar.h"
#include "languages/DilGenel.h"

void DegisiklikIzi::kaydedildi()
{
    if (!_izAl)
        return;
    _kayitli = _izAl();
    _alindi = true;
}

bool DegisiklikIzi::isDegisti() const
{
    // Before the form was loaded there is nothing of the user's in it.
    return _izAl && _alindi && _izAl() != _kayitli;
}

bool DegisiklikIzi::birakilabilir() const
{
    return !isDegisti() || atilsinMi();
}

bool DegisiklikIzi::atilsinMi()
{
    const DilGenel& g = DilGenel::inst();
    // Keeping the work is the default: a reflex Enter never throws it away.
    return Dialoglar::goster({.baslik = g.uyari(), .mesaj = g.degisikliklerAtilsinMi(),
                              .olumluYazi = g.degisiklikleriAt(), .olumsuzYazi = g.iptal(),
                              .olumsuzVarsayilan = true});
}
