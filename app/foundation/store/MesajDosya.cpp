/*
 * Stores an attachment's bytes as the single field 0 and reads them back; the bytes may be absent.
 */
#include "foundation/store/MesajDosya.h"

MesajDosya::MesajDosya(std::optional<QByteArray> veri)
    : veri(std::move(veri))
{
}

void MesajDosya::yaz(KayitYazici& yazici) const
{
    yazici.alan(0, veri);
}

std::shared_ptr<MesajDosya> MesajDosya::oku(const KayitOkuyucu& okuyucu)
{
    return std::make_shared<MesajDosya>(okuyucu.baytlarYoksa(0));
}
