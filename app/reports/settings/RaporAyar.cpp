/*
 * Gathers the current report settings, the report font and the language's page word and direction
 * into one document record, read anew on each call.
 */
#include "reports/settings/RaporAyar.h"

#include "foundation/util/DilBicimi.h"
#include "languages/DilGenel.h"
#include "reports/fonts/FontServis.h"

DokumanData RaporAyar::getDokumanData() const
{
    const std::optional<QByteArray> font = FontServis::inst().getByteData();
    // Bound by reference to avoid a copy; the choice follows isKoyuTema().
    const DokumanTema& tema = isKoyuTema() ? TemaSabitleri::koyuTema() : TemaSabitleri::acikTema();
    return DokumanData(DilGenel::inst().sayfa(), static_cast<int>(fontSizeType()),
                       static_cast<int>(dokumanYonType()), font, DilBicimi::isSagdanSola(),
                       static_cast<int>(marginType()), std::nullopt, tema);
}
