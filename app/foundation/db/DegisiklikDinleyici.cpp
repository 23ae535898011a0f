/*
 * Keeps one process-wide listener pointer, null until kur sets it, without owning it.
 */
#include "foundation/db/DegisiklikDinleyici.h"

namespace {
DegisiklikDinleyici* kurulu = nullptr;
}

namespace DegisiklikKaydi {

void kur(DegisiklikDinleyici* dinleyici)
{
    kurulu = dinleyici;
}

DegisiklikDinleyici* dinleyici()
{
    return kurulu;
}

} // namespace DegisiklikKaydi
