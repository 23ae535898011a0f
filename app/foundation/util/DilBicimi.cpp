#include "foundation/util/DilBicimi.h"

namespace {
SayiSistemi gecerliSistem = SayiSistemi::latin;
bool gecerliSagdanSola = false;
} // namespace

void DilBicimi::ayarla(SayiSistemi sayiSistemi, bool sagdanSola)
{
    gecerliSistem = sayiSistemi;
    gecerliSagdanSola = sagdanSola;
}

SayiSistemi DilBicimi::sayiSistemi()
{
    return gecerliSistem;
}

bool DilBicimi::isSagdanSola()
{
    return gecerliSagdanSola;
}
