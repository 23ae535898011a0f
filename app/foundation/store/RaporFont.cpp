/*
 * Stores the report font as family name in field 0 and optional bytes in field 1, and reads both
 * back by these numbers.
 */
#include "foundation/store/RaporFont.h"

RaporFont::RaporFont(QString aile, std::optional<QByteArray> veri)
    : aile(std::move(aile)), veri(std::move(veri))
{
}

void RaporFont::yaz(KayitYazici& yazici) const
{
    yazici.alan(0, aile);
    yazici.alan(1, veri);
}

std::shared_ptr<RaporFont> RaporFont::oku(const KayitOkuyucu& okuyucu)
{
    return std::make_shared<RaporFont>(okuyucu.metin(0), okuyucu.baytlarYoksa(1));
}
