/*
 * Stores a setting as fields 0 to 3 and rebuilds it from them; yaz and oku must agree on each
 * field's number and type.
 */
#include "foundation/store/Ayar.h"

Ayar::Ayar(qint64 grupId, qint64 anahtar, qint64 zaman, KutuDeger deger)
    : grupId(std::move(grupId)), anahtar(std::move(anahtar)), zaman(std::move(zaman)), deger(std::move(deger))
{
}

void Ayar::yaz(KayitYazici& yazici) const
{
    yazici.alan(0, grupId);
    yazici.alan(1, anahtar);
    yazici.alan(2, zaman);
    yazici.alan(3, deger);
}

std::shared_ptr<Ayar> Ayar::oku(const KayitOkuyucu& okuyucu)
{
    return std::make_shared<Ayar>(okuyucu.tamsayi(0), okuyucu.tamsayi(1), okuyucu.tamsayi(2), okuyucu.deger(3));
}
