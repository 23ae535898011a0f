/*
 * Shows a notice that the wanted feature needs an updated program.
 */
#include "help/ekran/EkranYok.h"

#include "foundation/ui/Bildirim.h"
#include "languages/DilGenel.h"

namespace EkranYok {

void bildir()
{
    Bildirim::bilgi(DilGenel::inst().buOzellikIcinUygulamaGuncellenmeli());
}

} // namespace EkranYok
