/*
 * Switches account screens on the active navigator, and deletes a new screen when there is no
 * navigator to take it, since callers keep no pointer to it.
 */
#include "cloud/kullanici_ekran/HesapGezinti.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "foundation/ui/Bildirim.h"

namespace HesapGezinti {

void yerineAc(Sayfa* yeni)
{
    Bildirim::hepsiniKapat();
    if (Gezgin* g = Gezgin::aktif())
        g->replace(yeni);
    else
        delete yeni;
}

void ac(Sayfa* yeni)
{
    if (Gezgin* g = Gezgin::aktif())
        g->push(yeni);
    else
        delete yeni;
}

void kapat()
{
    Bildirim::hepsiniKapat();
    if (Gezgin* g = Gezgin::aktif())
        g->pop();
}

} // namespace HesapGezinti
