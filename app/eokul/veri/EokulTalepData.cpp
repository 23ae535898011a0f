#include "eokul/veri/EokulTalepData.h"

#include "foundation/settings/GenelAyar.h"

namespace {

// This program's app id: it may fetch photos, genders and courses, never
// the parents' phone numbers.
constexpr int sinavUygulamaId = 6;

} // namespace

EokulTalepData EokulTalepData::uygulamaIcin(int uygulamaId)
{
    EokulTalepData t;
    if (uygulamaId == sinavUygulamaId) {
        t.isFotograf = true;
        t.isCinsiyet = true;
        t.isDers = true;
    }
    return t;
}

EokulTalepData EokulTalepData::getEokulTalepData(const OgrenciDataListe& ogrenciler)
{
    EokulTalepData t = uygulamaIcin(GenelAyar::inst().uygulamaId());
    t.ogrenciler = ogrenciler;
    return t;
}
