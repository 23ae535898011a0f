/*
 * Writes the name as field 0 and the time as field 1, and reads both back as required fields.
 */
#include "foundation/store/Gosterim.h"

Gosterim::Gosterim(QString ad, qint64 zaman)
    : ad(std::move(ad)), zaman(std::move(zaman))
{
}

void Gosterim::yaz(KayitYazici& yazici) const
{
    yazici.alan(0, ad);
    yazici.alan(1, zaman);
}

std::shared_ptr<Gosterim> Gosterim::oku(const KayitOkuyucu& okuyucu)
{
    return std::make_shared<Gosterim>(okuyucu.metin(0), okuyucu.tamsayi(1));
}
