/*
 * Stores optional bytes as field 0 and reads them back, absent ones included.
 */
#include "foundation/store/GenelDosya.h"

GenelDosya::GenelDosya(std::optional<QByteArray> veri)
    : veri(std::move(veri))
{
}

void GenelDosya::yaz(KayitYazici& yazici) const
{
    yazici.alan(0, veri);
}

std::shared_ptr<GenelDosya> GenelDosya::oku(const KayitOkuyucu& okuyucu)
{
    return std::make_shared<GenelDosya>(okuyucu.baytlarYoksa(0));
}
