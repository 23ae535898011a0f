/*
 * Stores a tutorial picture's bytes as the single field 0 and reads them back as optional bytes.
 */
#include "foundation/store/OgreticiResim.h"

OgreticiResim::OgreticiResim(std::optional<QByteArray> veri)
    : veri(std::move(veri))
{
}

void OgreticiResim::yaz(KayitYazici& yazici) const
{
    yazici.alan(0, veri);
}

std::shared_ptr<OgreticiResim> OgreticiResim::oku(const KayitOkuyucu& okuyucu)
{
    return std::make_shared<OgreticiResim>(okuyucu.baytlarYoksa(0));
}
