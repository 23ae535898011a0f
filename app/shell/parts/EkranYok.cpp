/*
 * Shows an information toast whose text comes from the Dil language object.
 */
#include "shell/parts/EkranYok.h"

#include "foundation/ui/Bildirim.h"
#include "languages/Dil.h"

namespace EkranYok {

void bildir()
{
    Bildirim::bilgi(Dil::inst().ekranHenuzHazirDegil());
}

} // namespace EkranYok
