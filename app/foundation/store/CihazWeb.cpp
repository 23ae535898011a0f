/*
 * Stores the record's single text as field 0 and reads it back.
 */
#include "foundation/store/CihazWeb.h"

CihazWeb::CihazWeb(QString veri)
    : veri(std::move(veri))
{
}

void CihazWeb::yaz(KayitYazici& yazici) const
{
    yazici.alan(0, veri);
}

std::shared_ptr<CihazWeb> CihazWeb::oku(const KayitOkuyucu& okuyucu)
{
    return std::make_shared<CihazWeb>(okuyucu.metin(0));
}
