#include "shell/parts/SecimGrup.h"

int SecimGrup::secilenAded() const
{
    int n = 0;
    for (const SecimItem& i : itemler)
        n += i.secili ? 1 : 0;
    return n;
}

bool SecimGrup::isHepsiSecili() const
{
    return !itemler.isEmpty() && secilenAded() == itemler.size();
}

void SecimGrup::hepsiniSec(bool secili)
{
    for (SecimItem& i : itemler)
        i.secili = secili;
}

int SecimGrup2::secilenGrupAded() const
{
    int n = 0;
    for (const SecimGrupPtr& g : gruplar)
        n += g->isHepsiSecili() ? 1 : 0;
    return n;
}

bool SecimGrup2::isHepsiSecili() const
{
    return !gruplar.isEmpty() && secilenGrupAded() == gruplar.size();
}

void SecimGrup2::hepsiniSec(bool secili)
{
    for (const SecimGrupPtr& g : gruplar)
        g->hepsiniSec(secili);
}
